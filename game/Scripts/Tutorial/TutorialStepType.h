/*
 * Pairs each named tutorial step with a fixed number and with its name as text. The enum gives
 * code a checked name, and ConfigEnumNames supplies the table for converting between value and
 * text. The second room's builder writes its keys as plain strings, so a rename here has to be
 * repeated there.
 */
#pragma once
// TutorialStepType: the step keys the game's code names. A step's key is the value's name as text
// (QLXUtil::EnumName(TutorialStepType::SecondRoomEnergy) is "SecondRoomEnergy").

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

// Numbers are explicit and grouped by stage: 1 to 11, 50 to 53 and 100 to 103. The gaps let a
// stage gain steps without renumbering the others.
enum class TutorialStepType {
    None = 0,
    FirstRoomMoveBed = 1,
    FirstRoomRotate = 2,
    FirstRoomMoveBookCase = 3,
    FirstRoomScroll = 4,
    FirstRoomMovePicture = 5,
    FirstRoomPreview = 6,
    FirstRoomClosePreview = 7,
    FirstRoomHint = 8,
    FirstRoomWaitComplete = 9,
    FirstRoomTapContinue = 10,
    FirstRoomTapReward = 11,
    SecondRoomEnergy = 50,
    SecondRoomJoin = 51,
    SecondRoomTimer = 52,
    SecondRoomWaitComplete = 53,
    FindoutRoomBedTap = 100,
    FindoutRoomHint = 101,
    FindoutRoomTime = 102,
    FindoutRoomWaitComplete = 103,
};

// The argument serves just to pick the overload by type; its value is not read.
constexpr auto ConfigEnumNames(TutorialStepType) {
    using T = TutorialStepType;
    using N = EnumValueName<T>;
    // The array's size is deduced, so a forgotten entry still compiles. Add a line here with each
    // new enumerator; the table now has 20, None included.
    return std::array{N{"None", T::None},
                      N{"FirstRoomMoveBed", T::FirstRoomMoveBed},
                      N{"FirstRoomRotate", T::FirstRoomRotate},
                      N{"FirstRoomMoveBookCase", T::FirstRoomMoveBookCase},
                      N{"FirstRoomScroll", T::FirstRoomScroll},
                      N{"FirstRoomMovePicture", T::FirstRoomMovePicture},
                      N{"FirstRoomPreview", T::FirstRoomPreview},
                      N{"FirstRoomClosePreview", T::FirstRoomClosePreview},
                      N{"FirstRoomHint", T::FirstRoomHint},
                      N{"FirstRoomWaitComplete", T::FirstRoomWaitComplete},
                      N{"FirstRoomTapContinue", T::FirstRoomTapContinue},
                      N{"FirstRoomTapReward", T::FirstRoomTapReward},
                      N{"SecondRoomEnergy", T::SecondRoomEnergy},
                      N{"SecondRoomJoin", T::SecondRoomJoin},
                      N{"SecondRoomTimer", T::SecondRoomTimer},
                      N{"SecondRoomWaitComplete", T::SecondRoomWaitComplete},
                      N{"FindoutRoomBedTap", T::FindoutRoomBedTap},
                      N{"FindoutRoomHint", T::FindoutRoomHint},
                      N{"FindoutRoomTime", T::FindoutRoomTime},
                      N{"FindoutRoomWaitComplete", T::FindoutRoomWaitComplete}};
}

}  // namespace velmo
