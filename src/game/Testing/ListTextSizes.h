#pragma once
// The text check's rule for lists: in the cells of one list, texts of one kind (the same
// element inside each cell: every row's description, every cell's price) are drawn at one
// size, so the list reads as one list and not as cells sized one by one.

#include <map>
#include <string>
#include <vector>

#include "engine/Element.h"

namespace bellacove::game::qa {

class ListTextSizes {
public:
    /// The list's path, "*" for the cell, then the text's path inside the cell
    /// ("Canvas/Panel_Shopping/Card/List/Items/*/Text_Price"); empty for a text in no list.
    static std::string kindOf(const engine::Element& text);

    /// Notes `text` drawn at `px`; a text in no list is ignored.
    void add(const engine::Element& text, int px);

    struct Mismatch {
        std::string kind;
        int smallest;
        std::string smallElement;  ///< a text drawn at the smallest size
        int largest;
        std::string largeElement;
    };
    /// The kinds drawn at more than one size, by kind.
    std::vector<Mismatch> mismatches() const;

private:
    std::map<std::string, std::map<int, std::string>> sizes_;  // kind: size, an element
};

}  // namespace bellacove::game::qa
