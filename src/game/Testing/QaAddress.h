#pragma once
// How a QA script names an element:
//   Component.field      the element bound to that field of the live component
//   Component.field[i]   position i (from 0) of a list field
//   @Component.Handler   the visible pressable element whose press runs that handler
//   @Component.Handler[i] the i-th such element in tree order
//   A/B/C                an element path, as Host::find takes it
//   Name                 an element whose name is unique in the scene and the kept elements

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bellacove::game::qa {

class QaAddress {
public:
    enum class Form { Field, Handler, Path, Name };

    /// Nullopt, with the reason in *error, for a malformed address ("@Foo", "A.b[x]", "").
    static std::optional<QaAddress> parse(std::string_view text, std::string* error = nullptr);

    Form form = Form::Name;
    std::string text;       ///< as written
    std::string component;  ///< Field and Handler
    std::string member;     ///< the field or the handler
    std::optional<size_t> index;
};

}  // namespace bellacove::game::qa
