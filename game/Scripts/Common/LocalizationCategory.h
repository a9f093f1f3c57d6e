/*
 * Pairs each category with the text that names it, so that LingoLocalizationManager can turn a
 * category into the part of a term before the slash. The enumeration and the name list below must
 * stay in step: a new category needs an entry in both.
 */
#pragma once
// LocalizationCategory: the groups of translated terms; a member's name is its terms' prefix
// ("SceneMenu/txtPlay"). NONE has no prefix: its terms are bare keys.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

// The values are written out and leave gaps, so a category can be added within a group without
// shifting the numbers of the others.
enum class LocalizationCategory {
    // Term and GetAllTerm test for this value before they ask for a name, so "NONE/" is never put
    // in front of a key.
    NONE = 0,
    Default = 1,
    Tutorial = 2,
    Notification = 3,
    SceneLogin = 100,
    SceneMenu = 101,
    SceneRoom = 102,
    SceneTheme = 103,
    SettingPopup = 1000,
    RewardPopup = 1001,
    RoomResultPopup = 1002,
    MessagePopup = 1003,
    Shop = 2000,
    Tip = 2001,
    ConfigRoomName = 10001,
    ConfigRoomThemeName = 10002,
    ConfigRoomTypeName = 10003,
    ConfigWonderName = 10004,
    ConfigDecoName = 10010,
    ConfigDecoThemeName = 10011,
    Friend = 20000,
    Findout = 30000,
};

// The parameter has no name because only its type matters: it selects this overload among those of
// other enumerations, and the whole list comes back whatever value is passed.
constexpr auto ConfigEnumNames(LocalizationCategory) {
    using C = LocalizationCategory;
    using N = EnumValueName<C>;
    // The strings must match the table's prefixes exactly. If one differed, GetString would find
    // no term and show bare keys for that category. The array takes its length from the entries,
    // so there is no count to update.
    return std::array{N{"NONE", C::NONE},
                      N{"Default", C::Default},
                      N{"Tutorial", C::Tutorial},
                      N{"Notification", C::Notification},
                      N{"SceneLogin", C::SceneLogin},
                      N{"SceneMenu", C::SceneMenu},
                      N{"SceneRoom", C::SceneRoom},
                      N{"SceneTheme", C::SceneTheme},
                      N{"SettingPopup", C::SettingPopup},
                      N{"RewardPopup", C::RewardPopup},
                      N{"RoomResultPopup", C::RoomResultPopup},
                      N{"MessagePopup", C::MessagePopup},
                      N{"Shop", C::Shop},
                      N{"Tip", C::Tip},
                      N{"ConfigRoomName", C::ConfigRoomName},
                      N{"ConfigRoomThemeName", C::ConfigRoomThemeName},
                      N{"ConfigRoomTypeName", C::ConfigRoomTypeName},
                      N{"ConfigWonderName", C::ConfigWonderName},
                      N{"ConfigDecoName", C::ConfigDecoName},
                      N{"ConfigDecoThemeName", C::ConfigDecoThemeName},
                      N{"Friend", C::Friend},
                      N{"Findout", C::Findout}};
}

}  // namespace velmo
