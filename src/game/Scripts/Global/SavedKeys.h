#pragma once
// Every key the game keeps in the preferences store, listed once with its kind and meaning,
// behind typed accessors: `saved::myCoin.get()`, `saved::myDress(image).set(1)`,
// `saved::guestSpot(5).erase()`. A composed key is a literal prefix followed directly by its
// suffix, with no separator: an index in plain decimal (saveGuestSpot5), a name from the data
// as the data writes it (saveMyDress101_Body01), or both (closet slot 12: saveDress12101_Body01).
// These names and formats are what existing players have stored: never change one.
//
// Index: kCatalogue (the list) - Key and ComposedKey (one key) - Indexed, Named, SlotNamed
// (the composed families) - the accessors - find (which entry a stored key belongs to).
//
// An accessor can only be declared for a catalogue entry of its kind and form: the check runs
// at compile time, so a key the list does not hold does not build.

#include <string>
#include <string_view>
#include <type_traits>

#include "game/Platform/Services.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::saved {

using Kind = platform::PreferencesStore::Kind;

/// How a key's name is formed from its catalogue name.
enum class Form {
    Plain,      ///< the name itself
    Index,      ///< name + an index in plain decimal
    Name,       ///< name + a name from the data
    IndexName,  ///< name + an index + a name from the data
    Code,       ///< "save" + a management step's save code: the data names a key of its own
};

struct KeyInfo {
    std::string_view name;  ///< the whole key, or a composed key's prefix
    Kind kind;
    Form form;
    std::string_view meaning;  ///< what the value says, and what its absence means
};

inline constexpr KeyInfo kCatalogue[] = {
    // Start-up and settings
    {"saveLanguage", Kind::Text, Form::Plain,
     "interface language: the code cell of a CSV/Language row, appended to every localised "
     "column's base name; absent only before the first title start"},
    {"saveSound", Kind::Int, Form::Plain, "1 = sound effects and music off; 0 or absent = on"},
    {"saveIntro", Kind::Int, Form::Plain,
     "1 = the first-run set-up has run; absent sends the title to the intro"},

    // Wallet and shop balance
    {"saveMyCoin", Kind::Int, Form::Plain, "coins in the wallet"},
    {"saveMyCash", Kind::Int, Form::Plain, "cash in the wallet"},
    {"saveShopMoneyCoin", Kind::Int, Form::Plain,
     "coins the current shop has earned (less its buy-alls): the goals compare it with the "
     "stock's total price"},
    {"saveShopMoneyCash", Kind::Int, Form::Plain,
     "cash the current shop has earned (less cash-shop and furniture purchases): the goals "
     "compare it with the management steps' total price"},

    // Shop progression
    {"saveMyLevel", Kind::Int, Form::Plain, "shop level: row index of the current CSV/Shop row"},
    {"saveMyShop", Kind::Int, Form::Plain, "id cell of the current CSV/Shop row"},
    {"saveGuestCash", Kind::Int, Form::Plain,
     "guestCash cell of the current shop: the cash each served guest pays"},
    {"saveGuestMaxTime", Kind::Int, Form::Plain, "maxTime cell of the current shop; stored only"},
    {"savePlayerRate", Kind::Int, Form::Plain, "playerRate cell of the current shop; stored only"},
    {"saveAdsRate", Kind::Int, Form::Plain, "adsRate cell of the current shop; stored only"},
    {"saveClearShop", Kind::Int, Form::Plain, "1 = the current shop's goals are met"},
    {"saveGoals", Kind::Int, Form::Plain,
     "1 = the goals panel was closed and does not open by itself at the next main start"},
    {"saveGageCount", Kind::Int, Form::Plain, "last computed gauge count; stored only"},
    {"saveGageMaxCount", Kind::Int, Form::Plain, "gauge maximum of the current shop; stored only"},
    {"saveReadyForUpgrade", Kind::Int, Form::Plain,
     "1 = the gauge is full and the shop can be upgraded"},
    {"saveUpgradeBtnAlarm", Kind::Int, Form::Plain,
     "1 = an upgrade button of the upgrade list was pressed in the current shop"},
    {"saveChangeSkin", Kind::Text, Form::Plain,
     "shop skin shown in the main scene: a shop id in decimal; absent = the current level's"},
    {"saveTutorialClear", Kind::Int, Form::Plain,
     "1 = the first shop's goals were met: no guests come until the next shop"},
    {"saveMoveToLevel", Kind::Int, Form::Plain,
     "level of the next shop while the move there is under way: a relaunch finishes the move"},

    // Tutorials
    {"saveTutorial_DressUp", Kind::Int, Form::Plain, "1 = the dress-up scene has been opened"},
    {"saveTutorial_DesignBag", Kind::Int, Form::Plain, "1 = the bag-design hint was closed"},
    {"saveTutorial_PlayInfo_Play", Kind::Int, Form::Plain,
     "1 = the hint about a missing stock item in an order has been shown"},
    {"saveTutorial_PlayInfo_FreePlay", Kind::Int, Form::Plain,
     "1 = the free-play hint has been shown"},

    // Dress items, outfit and closet
    {"saveMyDress", Kind::Int, Form::Name,
     "+ image of a CSV/Dress row: above 0 = the item is owned (shop stock and wardrobe)"},
    {"saveDress", Kind::Int, Form::Name, "+ image: 1 = the player's character wears the item"},
    {"saveDressColor", Kind::Text, Form::Name, "+ image: the item's tint, RRGGBB without #"},
    {"saveClosetSlot", Kind::Int, Form::Index, "+ slot (1 to 50): 1 = the slot holds an outfit"},
    {"saveDress", Kind::Int, Form::IndexName,
     "+ slot + image: 1 = the item is worn in the slot's outfit"},
    {"saveDressColor", Kind::Text, Form::IndexName,
     "+ slot + image: the item's tint in the slot's outfit"},

    // Guests and play
    {"saveGuestSpot", Kind::Int, Form::Index, "+ spot (0 to 7): 1 = a guest waits there"},
    {"saveGuestId", Kind::Int, Form::Index,
     "+ spot: id of the guest waiting there (a CSV/GuestDress id); 0 or absent = none drawn"},
    {"saveGuestResetTime", Kind::Text, Form::Plain,
     "moment of the last guest wave, local time in the culture's general date-time form"},
    {"savePriceUpgrade", Kind::Int, Form::Name,
     "+ dress category: non-zero = its items fetch a raised price in play"},

    // Management and shop interior
    {"saveManagement", Kind::Int, Form::Index,
     "+ id of a CSV/Management row: non-zero = the step is done"},
    {"saveFurniture", Kind::Int, Form::Name,
     "+ image of a management step: 1 = its interior piece stands in the shop"},
    {"saveFurnitureEffect", Kind::Int, Form::Name,
     "+ image: 1 = the piece's unlock effect has played"},
    {"save", Kind::Int, Form::Code,
     "+ saveCode of a done management step: 1; the data makes it savePriceUpgrade + category"},

    // Room
    {"saveDefaultRoom", Kind::Int, Form::Plain, "1 = the starting furniture has been granted"},
    {"saveRoomFurniture", Kind::Int, Form::Name,
     "+ image of a CSV/Furniture row: exactly 1 = the piece is owned for the room"},
    {"saveFurnitureRoom", Kind::Text, Form::Index,
     "+ room slot (from 0): sprite name of the piece placed there; present = slot taken"},
    {"saveFurnitureRoomPos", Kind::Text, Form::Index,
     "+ room slot: placement class (pos cell) of that piece"},
    {"saveFurniturePosX", Kind::Float, Form::Index, "+ room slot: x position of that piece"},
    {"saveFurniturePosY", Kind::Float, Form::Index, "+ room slot: y position of that piece"},
    {"saveFurniturePosZ", Kind::Float, Form::Index, "+ room slot: z position of that piece"},
    {"saveRoomWall", Kind::Text, Form::Plain, "sprite name of the room's wall"},
    {"saveRoomFloor", Kind::Text, Form::Plain, "sprite name of the room's floor"},

    // Shopping bag and shop name
    {"saveDesignBagBody", Kind::Text, Form::Plain, "image name of the shopping bag's body"},
    {"saveDesignBagHandle", Kind::Text, Form::Plain, "image name of the shopping bag's handle"},
    {"saveDesignBagPattern", Kind::Text, Form::Plain, "image name of the shopping bag's pattern"},
    {"saveDesignBag", Kind::Text, Form::Name,
     "+ any other CSV/DesignBag category: the image name chosen for it"},
    {"saveShopName", Kind::Text, Form::Plain, "shop name typed by the player"},

    // Advertising
    {"saveTodayAdsCount", Kind::Int, Form::Plain, "rewarded ads granted on the current day"},
    {"saveYesterday", Kind::Int, Form::Plain,
     "day of the month (1 to 31) the daily ad count was last checked"},
};

template <Kind K>
using ValueOf = std::conditional_t<K == Kind::Int, int,
                                   std::conditional_t<K == Kind::Float, float, std::string>>;
/// What a set takes: a text as a view, numbers by value.
template <Kind K>
using SetArg = std::conditional_t<K == Kind::Text, std::string_view, ValueOf<K>>;

/// The catalogue entry of that name, kind and form; not a constant (so no build) without one.
consteval const KeyInfo* listed(std::string_view name, Kind kind, Form form) {
    for (const KeyInfo& k : kCatalogue)
        if (k.name == name && k.kind == kind && k.form == form) return &k;
    throw "a saved key that kCatalogue does not list with this kind and form";
}

/// The store operations of one key, given its name.
template <class Self, Kind K>
class Access {
public:
    using Value = ValueOf<K>;

    Value get(const platform::PreferencesStore& s = store()) const {
        if constexpr (K == Kind::Int)
            return s.getInt(self().name());
        else if constexpr (K == Kind::Float)
            return s.getFloat(self().name());
        else
            return s.getString(self().name());
    }
    void set(SetArg<K> value, platform::PreferencesStore& s = store()) const {
        if constexpr (K == Kind::Int)
            s.setInt(self().name(), value);
        else if constexpr (K == Kind::Float)
            s.setFloat(self().name(), value);
        else
            s.setString(self().name(), value);
    }
    bool has(const platform::PreferencesStore& s = store()) const {
        return s.hasKey(self().name());
    }
    /// Makes the key absent; erasing an absent key does nothing.
    void erase(platform::PreferencesStore& s = store()) const { s.deleteKey(self().name()); }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

/// A plain key of the catalogue.
template <Kind K>
class Key : public Access<Key<K>, K> {
public:
    consteval explicit Key(std::string_view name) : info_(listed(name, K, Form::Plain)) {}
    constexpr std::string_view name() const { return info_->name; }
    constexpr const KeyInfo& info() const { return *info_; }

private:
    const KeyInfo* info_;
};

/// One key of a composed family: the family's prefix and a suffix. Only the families below
/// form one, so every key the game touches comes from the catalogue.
template <Kind K>
class ComposedKey : public Access<ComposedKey<K>, K> {
public:
    const std::string& name() const { return name_; }

private:
    template <Kind, Form>
    friend class Family;
    friend ComposedKey<Kind::Int> myMoney(std::string_view moneyType);
    friend ComposedKey<Kind::Int> shopMoney(std::string_view moneyType);
    friend ComposedKey<Kind::Int> managementFlag(std::string_view saveCode);

    ComposedKey(std::string_view prefix, std::string_view suffix) : name_(prefix) {
        name_ += suffix;
    }

    std::string name_;
};

/// A composed family: its catalogue entry and how its suffixes are written.
template <Kind K, Form F>
class Family {
public:
    constexpr explicit Family(const KeyInfo* info) : info_(info) {}
    constexpr std::string_view prefix() const { return info_->name; }
    constexpr const KeyInfo& info() const { return *info_; }

protected:
    ComposedKey<K> compose(std::string_view suffix) const { return {prefix(), suffix}; }

private:
    const KeyInfo* info_;
};

/// prefix + an index in plain decimal.
template <Kind K>
class Indexed : public Family<K, Form::Index> {
public:
    consteval explicit Indexed(std::string_view prefix)
        : Family<K, Form::Index>(listed(prefix, K, Form::Index)) {}
    ComposedKey<K> operator()(int index) const { return this->compose(std::to_string(index)); }
    /// An index the caller holds written already, such as a cell's tag.
    ComposedKey<K> operator()(std::string_view decimal) const { return this->compose(decimal); }
};

/// prefix + a name from the data, as the data writes it.
template <Kind K>
class Named : public Family<K, Form::Name> {
public:
    consteval explicit Named(std::string_view prefix)
        : Family<K, Form::Name>(listed(prefix, K, Form::Name)) {}
    ComposedKey<K> operator()(std::string_view name) const { return this->compose(name); }
};

/// prefix + a slot in plain decimal + a name from the data.
template <Kind K>
class SlotNamed : public Family<K, Form::IndexName> {
public:
    consteval explicit SlotNamed(std::string_view prefix)
        : Family<K, Form::IndexName>(listed(prefix, K, Form::IndexName)) {}
    ComposedKey<K> operator()(int slot, std::string_view name) const {
        std::string suffix = std::to_string(slot);
        suffix += name;
        return this->compose(suffix);
    }
};

// Start-up and settings
inline constexpr Key<Kind::Text> language{"saveLanguage"};
inline constexpr Key<Kind::Int> sound{"saveSound"};
inline constexpr Key<Kind::Int> intro{"saveIntro"};

// Wallet and shop balance
inline constexpr Key<Kind::Int> myCoin{"saveMyCoin"};
inline constexpr Key<Kind::Int> myCash{"saveMyCash"};
inline constexpr Key<Kind::Int> shopMoneyCoin{"saveShopMoneyCoin"};
inline constexpr Key<Kind::Int> shopMoneyCash{"saveShopMoneyCash"};
/// The wallet key of a money type ("Coin": saveMyCoin, "Cash": saveMyCash). Any other type
/// forms a key of its own name, as the wallet has always done; the game passes none.
ComposedKey<Kind::Int> myMoney(std::string_view moneyType);
/// The current shop's balance of a money type (saveShopMoneyCoin, saveShopMoneyCash).
ComposedKey<Kind::Int> shopMoney(std::string_view moneyType);

// Shop progression
inline constexpr Key<Kind::Int> myLevel{"saveMyLevel"};
inline constexpr Key<Kind::Int> myShop{"saveMyShop"};
inline constexpr Key<Kind::Int> guestCash{"saveGuestCash"};
inline constexpr Key<Kind::Int> guestMaxTime{"saveGuestMaxTime"};
inline constexpr Key<Kind::Int> playerRate{"savePlayerRate"};
inline constexpr Key<Kind::Int> adsRate{"saveAdsRate"};
inline constexpr Key<Kind::Int> clearShop{"saveClearShop"};
inline constexpr Key<Kind::Int> goals{"saveGoals"};
inline constexpr Key<Kind::Int> gageCount{"saveGageCount"};
inline constexpr Key<Kind::Int> gageMaxCount{"saveGageMaxCount"};
inline constexpr Key<Kind::Int> readyForUpgrade{"saveReadyForUpgrade"};
inline constexpr Key<Kind::Int> upgradeBtnAlarm{"saveUpgradeBtnAlarm"};
inline constexpr Key<Kind::Text> changeSkin{"saveChangeSkin"};
inline constexpr Key<Kind::Int> tutorialClear{"saveTutorialClear"};
inline constexpr Key<Kind::Int> moveToLevel{"saveMoveToLevel"};

// Tutorials
inline constexpr Key<Kind::Int> tutorialDressUp{"saveTutorial_DressUp"};
inline constexpr Key<Kind::Int> tutorialDesignBag{"saveTutorial_DesignBag"};
inline constexpr Key<Kind::Int> tutorialPlayInfoPlay{"saveTutorial_PlayInfo_Play"};
inline constexpr Key<Kind::Int> tutorialPlayInfoFreePlay{"saveTutorial_PlayInfo_FreePlay"};

// Dress items, outfit and closet
inline constexpr Named<Kind::Int> myDress{"saveMyDress"};
inline constexpr Named<Kind::Int> dress{"saveDress"};
inline constexpr Named<Kind::Text> dressColor{"saveDressColor"};
inline constexpr Indexed<Kind::Int> closetSlot{"saveClosetSlot"};
inline constexpr SlotNamed<Kind::Int> closetDress{"saveDress"};
inline constexpr SlotNamed<Kind::Text> closetDressColor{"saveDressColor"};

// Guests and play
inline constexpr Indexed<Kind::Int> guestSpot{"saveGuestSpot"};
inline constexpr Indexed<Kind::Int> guestId{"saveGuestId"};
inline constexpr Key<Kind::Text> guestResetTime{"saveGuestResetTime"};
inline constexpr Named<Kind::Int> priceUpgrade{"savePriceUpgrade"};

// Management and shop interior
inline constexpr Indexed<Kind::Int> management{"saveManagement"};
inline constexpr Named<Kind::Int> furniture{"saveFurniture"};
inline constexpr Named<Kind::Int> furnitureEffect{"saveFurnitureEffect"};
/// "save" + a management step's saveCode cell.
ComposedKey<Kind::Int> managementFlag(std::string_view saveCode);

// Room
inline constexpr Key<Kind::Int> defaultRoom{"saveDefaultRoom"};
inline constexpr Named<Kind::Int> roomFurniture{"saveRoomFurniture"};
inline constexpr Indexed<Kind::Text> furnitureRoom{"saveFurnitureRoom"};
inline constexpr Indexed<Kind::Text> furnitureRoomPos{"saveFurnitureRoomPos"};
inline constexpr Indexed<Kind::Float> furniturePosX{"saveFurniturePosX"};
inline constexpr Indexed<Kind::Float> furniturePosY{"saveFurniturePosY"};
inline constexpr Indexed<Kind::Float> furniturePosZ{"saveFurniturePosZ"};
inline constexpr Key<Kind::Text> roomWall{"saveRoomWall"};
inline constexpr Key<Kind::Text> roomFloor{"saveRoomFloor"};

// Shopping bag and shop name
inline constexpr Key<Kind::Text> designBagBody{"saveDesignBagBody"};
inline constexpr Key<Kind::Text> designBagHandle{"saveDesignBagHandle"};
inline constexpr Key<Kind::Text> designBagPattern{"saveDesignBagPattern"};
inline constexpr Named<Kind::Text> designBag{"saveDesignBag"};
inline constexpr Key<Kind::Text> shopName{"saveShopName"};

// Advertising
inline constexpr Key<Kind::Int> todayAdsCount{"saveTodayAdsCount"};
inline constexpr Key<Kind::Int> yesterday{"saveYesterday"};

/// Which catalogue entry a stored key belongs to.
struct Match {
    const KeyInfo* info = nullptr;  ///< null: the game keeps no such key
    std::string_view suffix;        ///< what follows a composed key's prefix
    explicit operator bool() const { return info != nullptr; }
};

/// The entry whose whole name is `key`, else the composed family with the longest prefix of
/// `key` whose suffix has that family's form (an index is plain decimal: "0" or no leading
/// zero). "save" + a save code is never matched: the key it forms is checked as itself.
Match find(std::string_view key);

/// The most of a stored text the game draws: a text typed in the game is far shorter, and a
/// store changed from outside can hold megabytes that would cost as much again per glyph.
inline constexpr size_t kShownCodePoints = 10000;
/// text cut after kShownCodePoints code points (whole UTF-8 sequences).
std::string shownText(std::string text);

}  // namespace bellacove::game::saved
