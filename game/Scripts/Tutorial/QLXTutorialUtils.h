#pragma once
// QLXTutorialUtils: questions about the order of the tutorial's big steps.
//
//   QLXTutorialUtils::GetNextBigStep(TutorialBigStepType::FirstRoom);   // SecondRoom

#include "game/Scripts/Tutorial/TutorialBigStepType.h"

namespace velmo {

class QLXTutorialUtils {
public:
    // The big step after this one in the order the game plays them; None after the last one and for a
    // big step outside that order.
    static TutorialBigStepType GetNextBigStep(TutorialBigStepType bigStepType);
};

}  // namespace velmo
