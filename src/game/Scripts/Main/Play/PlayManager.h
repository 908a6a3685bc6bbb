#pragma once
// One order: the guest's request panel, dressing her part by part with hearts for matching
// properties, her reply, packing into the shop's bag and the checkout that pays the shop.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class PlayManager : public engine::Component {
public:
    static PlayManager* instance;

    // Handed over by the tapped guest figure (ShowGuest) before Btn_ShowPlayInfo.
    static std::vector<std::string> strList_GuestDress;  ///< ten part names, body first
    static std::string guestBodyColor;                   ///< six hex digits
    static std::string guestEyeColor;
    static std::string guestCheekColor;
    static std::string guestHairColor;
    static int guestIndex;  ///< the guest's spot
    static int playId;      ///< the guest's id, which selects her request
    static bool booFreePlay;
    static std::vector<std::string> strList_SelectedPlayPartsImage;

    static constexpr int kGuestTip = 30;

    PlayManager();
    ~PlayManager() override;
    std::string_view typeName() const override { return "PlayManager"; }
    void onCreate() override;
    void onStart() override;

    // Request panel.
    void Btn_ShowPlayInfo();
    void Btn_ClosePlayInfo();
    void Btn_PlayItemBuy();
    void Btn_StartPlay();
    void SetPlayClose();

    // Dressing.
    void SetTabGuestDress();
    /// The items a part offers: what the shop owns of its category, less what she wears.
    size_t offered(const std::string& part) const;
    void SetHeart();
    void Btn_ChangeDress();
    void Btn_Next();

    // Packing and checkout.
    engine::Sequence WaitBtn_DoPacking();
    void Btn_Confirm_DoPacking();
    engine::Sequence WaitBtn_PackingEnd();
    void Btn_PackingEnd();
    engine::Sequence WaitPackingEnd();
    void Btn_ClosePlay();

    // View elements, set by the scene.
    engine::Element* mainCam = nullptr;
    engine::Element* characterCam = nullptr;
    engine::Element* ui_Main = nullptr;
    engine::Element* panel_PlayInfo = nullptr;
    std::vector<engine::Element*> iconList_PlayInfo;
    std::vector<engine::Element*> imageList_PlayInfoActive;
    std::vector<engine::Element*> iconList_Check;
    std::vector<engine::Element*> btnList_PlayItemBuy;
    /// Lays the request out for the guest's number of parts (the scene's layout): only the
    /// places she fills, centred, so no empty place reads as a part she wants.
    std::function<void(size_t parts)> fitRequest;
    /// The name of a one-part request's part, shown beside it.
    engine::Element* textRequestPartName = nullptr;
    /// Sizes the inventory for the most items any part of this order offers (the scene's
    /// layout), the guest standing just above it; without a count, the stage's resting place.
    std::function<void(std::optional<size_t> mostOffered)> fitDressing;
    /// Stands the guest aside for the receipt, or back in the middle of the stage (the scene's
    /// layout).
    std::function<void(bool atCheckout)> fitCheckout;
    engine::Element* textTitle = nullptr;
    engine::Element* panel_Play = nullptr;
    std::vector<engine::Element*> iconList_Heart;
    std::vector<engine::Element*> iconList_Dress;
    engine::Element* image_PlayInventory = nullptr;
    engine::Element* image_Perfect = nullptr;
    engine::Element* image_ScoreMessage = nullptr;
    engine::Element* textScoreMessage = nullptr;
    engine::Element* btn_Confirm_DoPacking = nullptr;
    engine::Element* btn_Next = nullptr;
    engine::Element* textPlayPartsName = nullptr;
    engine::Element* panel_Packing = nullptr;
    std::vector<engine::Element*> imageList_PackingItem;
    std::vector<engine::Element*> iconList_PackingItem;
    engine::Element* btn_PackingEnd = nullptr;
    engine::Element* panel_PlayEnd = nullptr;
    engine::Element* btn_PlayEnd = nullptr;
    engine::Element* textClothes = nullptr;
    engine::Element* textTip = nullptr;
    engine::Element* textTotal = nullptr;
    engine::Element* textClothesPrice = nullptr;
    engine::Element* textTipPrice = nullptr;
    engine::Element* textTotalPrice = nullptr;
    engine::Element* textShopName = nullptr;
    engine::Element* textCashCount = nullptr;
    engine::Element* textCash = nullptr;     ///< the receipt's name of the cash row
    engine::Element* textPerfect = nullptr;  ///< the word on the match stamp
    engine::Element* image_SmallDesignBag = nullptr;
    engine::Element* image_bgPlay = nullptr;
    engine::Element* character = nullptr;
    std::vector<engine::Element*> imageList_Dress;

    // Tables.
    std::vector<std::string> strList_DressCategory;
    std::vector<std::string> strList_DressImage;
    std::vector<std::string> strList_DressProperty;
    std::vector<int> intList_DressPrice;
    std::vector<int> intList_PlayId;
    std::vector<int> intList_PlayFree;
    std::vector<std::string> strList_PlayParts01, strList_PlayParts02, strList_PlayParts03,
        strList_PlayParts04;
    std::vector<std::string> strList_PlayParts01_Image, strList_PlayParts02_Image,
        strList_PlayParts03_Image, strList_PlayParts04_Image;
    std::vector<std::string> strList_DressTab;
    std::vector<std::string> strList_PlayPartsName;
    std::vector<std::string> strList_GuestMessage_Fail;
    std::vector<std::string> strList_GuestMessage_Success;

    // The current request and order.
    std::vector<std::string> strList_PlayParts;
    std::vector<std::string> strList_PlayPartsImage;
    std::vector<std::string> strList_SelectedPlayParts;
    std::vector<std::string> strList_UserSelectedImage;
    std::string strUserSelectedImage;
    std::string strGuestWantsDressProperty;
    std::string strGuestMessage;
    int playPartsNum = 0;
    int playScore = 0;
    bool boolMatch = false;
    int userDressPrice = 0;
    int userDressTotalPrice = 0;
    int guestCash = 0;
    int guestTip = kGuestTip;

    // Loading and the steps above, public for the scene's tests.
    void DataDressTab();
    void DataDress();
    void DataPlay();
    void DataGuestMessage();
    void SetTag();
    void SetPlayParts();
    void SetPlayPartsFree();
    void ShowGuestDress();
    void SetGuestDressColor();
    void SetColor(int index, int dressNum, const std::string& colorName);
    void SetAddHeart();
    void ShowScore();
    void ShowGuestSmile();
    void ShowGuestMessage(const std::vector<std::string>& listName);

    // The inventory's cells lie in a list that scrolls sideways; each offered part starts at its
    // beginning. The frame of the item on display is the chosen cell's own, so it scrolls and
    // is clipped with it; hidden while nothing of the part is chosen.
    engine::Element* list_PlayInventory = nullptr;
    engine::Element* image_SelectedCell = nullptr;

    // The shop's bag in its saved design, at packing (large, with the shop's name) and in the
    // guest's hand at checkout (small); their ShowDesignBag views draw them.
    engine::Element* textBagName = nullptr;
    engine::Element* image_BagBody = nullptr;
    engine::Element* image_BagPattern = nullptr;
    engine::Element* image_BagHandle = nullptr;
    engine::Element* image_SmallBagBody = nullptr;
    engine::Element* image_SmallBagPattern = nullptr;
    engine::Element* image_SmallBagHandle = nullptr;
};

}  // namespace bellacove::game
