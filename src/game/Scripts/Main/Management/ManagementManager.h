#pragma once
// The shop's improvements bought with cash: the list of the current shop's steps not yet
// done, and the badge on the hub button that says one of them is affordable now.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class ManagementManager : public engine::Component {
public:
    static ManagementManager* instance;

    engine::Element* panel_Management = nullptr;
    engine::Element* textTitle = nullptr;
    engine::Element* textDescription = nullptr;
    engine::Element* icon_Alarm = nullptr;
    /// The list's content rectangle; it goes back to the start when the panel opens.
    engine::Element* ScrollContent = nullptr;
    /// Says that every step of the shop is done, shown when no row is left.
    engine::Element* textEmpty = nullptr;
    /// Sizes the card to the rows shown (the scene's layout), after every refresh.
    std::function<void(size_t shown)> fitCard;

    // The current shop's steps in table order, read by the entry views.
    static std::vector<int> intList_Id;
    static std::vector<std::string> strList_Description;
    static std::vector<std::string> strList_Image;
    static std::vector<std::string> strList_SaveCode;
    static std::vector<int> intList_Price;

    /// Entry view i shows step i and carries a ManagementList.
    std::vector<engine::Element*> imageList_Management;

    ManagementManager();
    ~ManagementManager() override;
    std::string_view typeName() const override { return "ManagementManager"; }
    void onCreate() override;
    void onStart() override;

    void Btn_OpenManagement();
    void Btn_CloseManagement();
    void SetShowManagement();
    void ShowManagementList();
    void CheckAlarm();

private:
    void DataManagement();
    void SetTag();
};

}  // namespace bellacove::game
