#pragma once
// UIPopupName: the names of the game's popups. Popups are opened by text, so callers pass ToString; the
// numbers are never used as keys.

#include <string>

namespace tarn::ui {

enum class UIPopupName {
    None = 0,
    MessageBox = 1,
    Setting = 2,
    Reward = 3,
    Shop = 5,
    Social = 6,
    WonderMessage = 7,
    WonderResult = 8,
    GachaItemList = 9,
    GachaResult = 10,
    GachaLock = 11,
    MoreGame = 12,
    VoucherGachaResult = 13,
    Cheat = 100,
    RoomResult = 1001,
    ThemePreview = 1010,
    ThemeClaim = 1011,
    HiveEditSubmit = 2000,
    HiveUnlockRoom = 2001,
    FriendReward = 3000,
    WonderRewardReview = 4000,
    WonderReward = 4001,
    Login = 5000,
    RateUs = 6000,
    SpecialEnergyPack = 7001,
    WelcomePopup = 7002,
    ReturnPack = 7003,
    SpecialHintPack = 7004,
    SpecialHivePack = 7006,
    SpecialHivePackUpSale = 7007,
    VoucherPopup = 7008,
};

// The value's name ("Shop"), the key of its popup link; the number for a value outside the enumeration.
std::string ToString(UIPopupName name);

}  // namespace tarn::ui
