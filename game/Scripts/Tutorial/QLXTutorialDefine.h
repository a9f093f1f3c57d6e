#pragma once
// QLXTutorialDefine: the tutorial's constants.

#include <array>

#include "game/Scripts/Tutorial/TutorialBigStepType.h"

namespace velmo {

class QLXTutorialDefine {
public:
    // The rooms of the first and second big steps.
    static constexpr int FirstRoomId = 101000;
    static constexpr int SecondRoomId = 101001;
    // The big steps the game drives by itself, in the order they are played. The find-out room is not one:
    // it is recorded and asked about on its own.
    static constexpr std::array<TutorialBigStepType, 2> ListBigStepSorting{TutorialBigStepType::FirstRoom,
                                                                           TutorialBigStepType::SecondRoom};
};

}  // namespace velmo
