#pragma once
// QLXTutorialDefine: the tutorial's constants.

#include <array>

#include "game/Scripts/Tutorial/TutorialBigStepType.h"

namespace velmo {

class QLXTutorialDefine {
public:
    // The room of the first big step (and of the find-out one), and the tray positions of the three items
    // its drag steps teach with when the room opens.
    static constexpr int FirstRoomId = 101000;
    static constexpr int FirstRoomBedIndex = 1;
    static constexpr int FirstRoomBookcaseIndex = 2;
    static constexpr int FirstRoomPictureIndex = 9;
    // The room of the second big step.
    static constexpr int SecondRoomId = 101001;
    // The big steps the game drives by itself, in the order they are played. The find-out room is not one:
    // it is recorded and asked about on its own.
    static constexpr std::array<TutorialBigStepType, 2> ListBigStepSorting{TutorialBigStepType::FirstRoom,
                                                                           TutorialBigStepType::SecondRoom};
    // The tutorial's reward as an item list: 10000 coins, 10 gems, 3 hint points.
    static constexpr const char* CompletedRewards = "1_10000;2_10;4_3;";
};

}  // namespace velmo
