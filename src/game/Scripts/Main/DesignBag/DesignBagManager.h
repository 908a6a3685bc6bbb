#pragma once
// The shopping-bag designer: the player picks the bag's body, handle and pattern from the
// "CSV/DesignBag" table and names the shop. Every choice and the name are saved the moment
// they are made; the other views of the bag (ShowDesignBag) read them when they show.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class DesignBagManager : public engine::Component {
public:
    static DesignBagManager* instance;

    static constexpr const char* kDefaultBody = "ShoppingBag_Body01";
    static constexpr const char* kDefaultHandle = "ShoppingBag_Handle01";
    static constexpr const char* kDefaultPattern = "ShoppingBag_Pattern01";

    engine::Element* panel_DesignBag = nullptr;
    /// Button i belongs to "CSV/DesignBag" row i.
    std::vector<engine::Element*> btnList_Item;
    engine::Element* image_BagBody = nullptr;
    engine::Element* image_BagHandle = nullptr;
    engine::Element* image_BagPattern = nullptr;
    engine::Element* textTitle = nullptr;
    engine::Element* textBagName = nullptr;
    /// The default name, printed on the plate while the shop has no name of its own.
    engine::Element* textDefaultName = nullptr;
    engine::Element* textInputName = nullptr;  ///< a single-line text field

    std::vector<std::string> strList_Category;
    std::vector<std::string> strList_Image;
    std::string strCategory;
    std::string strImage;
    int index = 0;

    DesignBagManager();
    ~DesignBagManager() override;
    std::string_view typeName() const override { return "DesignBagManager"; }
    void onCreate() override;
    void onStart() override;

    void Btn_OpenDesignBag();
    void Btn_CloseDesignBag();
    void Btn_ChangeImage();
    void Btn_SaveName();

private:
    void DataDesignBag();
    void ShowSavedBag();
    /// Frames the saved choice of each category in the list.
    void MarkChosen();
    void ClearInput();
    void ShowDefaultName(const std::string& name);
};

}  // namespace bellacove::game
