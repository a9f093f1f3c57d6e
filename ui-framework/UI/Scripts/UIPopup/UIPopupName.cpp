/*
 * Turns popup enumerators into the text keys that the manager and database search by, through one
 * table scanned in order. A value without an entry becomes its decimal number instead of failing.
 */
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

#include <array>
#include <string_view>
#include <utility>

namespace tarn::ui {

namespace {

using Entry = std::pair<UIPopupName, std::string_view>;

// The array's size is deduced from the list, so a new enumerator takes one more Entry and no
// count. The text has to equal the link's name in the database exactly, case included, or
// CreateFromDatabase finds no template.
constexpr std::array kNames{
    Entry{UIPopupName::None, "None"},
    Entry{UIPopupName::MessageBox, "MessageBox"},
    Entry{UIPopupName::Setting, "Setting"},
    Entry{UIPopupName::Reward, "Reward"},
    Entry{UIPopupName::Shop, "Shop"},
    Entry{UIPopupName::Social, "Social"},
    Entry{UIPopupName::WonderMessage, "WonderMessage"},
    Entry{UIPopupName::WonderResult, "WonderResult"},
    Entry{UIPopupName::GachaItemList, "GachaItemList"},
    Entry{UIPopupName::GachaResult, "GachaResult"},
    Entry{UIPopupName::GachaLock, "GachaLock"},
    Entry{UIPopupName::MoreGame, "MoreGame"},
    Entry{UIPopupName::VoucherGachaResult, "VoucherGachaResult"},
    Entry{UIPopupName::Cheat, "Cheat"},
    Entry{UIPopupName::RoomResult, "RoomResult"},
    Entry{UIPopupName::ThemePreview, "ThemePreview"},
    Entry{UIPopupName::ThemeClaim, "ThemeClaim"},
    Entry{UIPopupName::HiveEditSubmit, "HiveEditSubmit"},
    Entry{UIPopupName::HiveUnlockRoom, "HiveUnlockRoom"},
    Entry{UIPopupName::FriendReward, "FriendReward"},
    Entry{UIPopupName::WonderRewardReview, "WonderRewardReview"},
    Entry{UIPopupName::WonderReward, "WonderReward"},
    Entry{UIPopupName::Login, "Login"},
    Entry{UIPopupName::RateUs, "RateUs"},
    Entry{UIPopupName::SpecialEnergyPack, "SpecialEnergyPack"},
    Entry{UIPopupName::WelcomePopup, "WelcomePopup"},
    Entry{UIPopupName::ReturnPack, "ReturnPack"},
    Entry{UIPopupName::SpecialHintPack, "SpecialHintPack"},
    Entry{UIPopupName::SpecialHivePack, "SpecialHivePack"},
    Entry{UIPopupName::SpecialHivePackUpSale, "SpecialHivePackUpSale"},
    Entry{UIPopupName::VoucherPopup, "VoucherPopup"},
};

}  // namespace

// Shop (5) matches its entry and gives "Shop"; 4 has no enumerator or entry, so it gives "4",
// which builds a popup only if a link carries that name.
std::string ToString(UIPopupName name) {
    for (const auto& [value, text] : kNames)
        if (value == name) return std::string(text);
    return std::to_string(static_cast<int>(name));
}

}  // namespace tarn::ui
