/*
 * Maps ad placements to fixed numbers and to the names that stand for them in text. The enum and
 * the table are two hand-kept lists of the same 31 entries: a value is paired with its name only
 * through the array that ConfigEnumNames returns. A placement added, renamed or removed in one
 * list needs the same change in the other.
 */
#pragma once
// AdsType: the placement of an ad, passed with every ad request and sent to analytics by its name.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

// The numbers are written out and have gaps (12 to 16, 19 to 30, 32 to 113, 119 to 220), so a
// value cannot serve as an index into the name table.
enum class AdsType {
    // Zero is what AdsType{} yields, and VEYSDKHandler::adsType starts from it.
    Unknow = 0,
    Free_Coin = 1,
    Free_Gem = 2,
    Free_Energy = 3,
    Free_Hint = 4,
    Ingame_Hint = 5,
    End_Game = 6,
    Bonus_Time = 7,
    End_Game_Replay = 8,
    Wonder = 9,
    Wonder_Turn = 10,
    Wonder_End = 11,
    Wonder_End_Replay = 12,
    Free_Gacha = 16,
    Booster = 17,
    Draw_Card = 18,
    FindOut_Hint = 19,
    Free_Decor_Item = 30,
    Voucher_Reward = 31,
    Double_Voucher_Reward = 32,
    Replay = 113,
    No_Reward_Ads = 114,
    Start_Room = 115,
    Startup = 116,
    SaveHive = 117,
    Start_Challenge = 118,
    Start_Wonder = 119,
    Scene_Play = 220,
    Default = 221,
    Scene_Login = 222,
    Scene_Menu = 223,
};

// The parameter has no name because its value is not read: its type alone selects this overload.
constexpr auto ConfigEnumNames(AdsType) {
    using A = AdsType;
    using N = EnumValueName<A>;
    // The array takes its size from the entries listed, so a new row needs no count changed.
    return std::array{N{"Unknow", A::Unknow},
                      N{"Free_Coin", A::Free_Coin},
                      N{"Free_Gem", A::Free_Gem},
                      N{"Free_Energy", A::Free_Energy},
                      N{"Free_Hint", A::Free_Hint},
                      N{"Ingame_Hint", A::Ingame_Hint},
                      N{"End_Game", A::End_Game},
                      N{"Bonus_Time", A::Bonus_Time},
                      N{"End_Game_Replay", A::End_Game_Replay},
                      N{"Wonder", A::Wonder},
                      N{"Wonder_Turn", A::Wonder_Turn},
                      N{"Wonder_End", A::Wonder_End},
                      N{"Wonder_End_Replay", A::Wonder_End_Replay},
                      N{"Free_Gacha", A::Free_Gacha},
                      N{"Booster", A::Booster},
                      N{"Draw_Card", A::Draw_Card},
                      N{"FindOut_Hint", A::FindOut_Hint},
                      N{"Free_Decor_Item", A::Free_Decor_Item},
                      N{"Voucher_Reward", A::Voucher_Reward},
                      N{"Double_Voucher_Reward", A::Double_Voucher_Reward},
                      N{"Replay", A::Replay},
                      N{"No_Reward_Ads", A::No_Reward_Ads},
                      N{"Start_Room", A::Start_Room},
                      N{"Startup", A::Startup},
                      N{"SaveHive", A::SaveHive},
                      N{"Start_Challenge", A::Start_Challenge},
                      N{"Start_Wonder", A::Start_Wonder},
                      N{"Scene_Play", A::Scene_Play},
                      N{"Default", A::Default},
                      N{"Scene_Login", A::Scene_Login},
                      N{"Scene_Menu", A::Scene_Menu}};
}

}  // namespace velmo
