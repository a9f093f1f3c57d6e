/*
 * Defines the sound identifiers and a compile-time table that gives the text for each, None
 * included. A new sound needs both an enumerator and a table entry.
 */
#pragma once
// QLX::AudioName: the game's sounds and music; a member's name is the sound's name in the audio data.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo::QLX {

enum class AudioName {
    Tap = 0,
    TapButton = 1,
    PutDecor = 2,
    RoomResult = 3,
    Congratulation = 4,
    ClaimReward = 5,
    TapWrong = 6,
    Menu = 7,
    Gameplay = 8,
    Edit = 9,
    // Not zero: a zero-initialised AudioName is Tap, so "no sound" has to be set explicitly. The
    // gap from 10 to 9998 leaves room for sounds without renumbering None.
    None = 9999,
};

constexpr auto ConfigEnumNames(AudioName) {
    using A = AudioName;
    using N = EnumValueName<A>;
    return std::array{N{"Tap", A::Tap},
                      N{"TapButton", A::TapButton},
                      N{"PutDecor", A::PutDecor},
                      N{"RoomResult", A::RoomResult},
                      N{"Congratulation", A::Congratulation},
                      N{"ClaimReward", A::ClaimReward},
                      N{"TapWrong", A::TapWrong},
                      N{"Menu", A::Menu},
                      N{"Gameplay", A::Gameplay},
                      N{"Edit", A::Edit},
                      N{"None", A::None}};
}

}  // namespace velmo::QLX
