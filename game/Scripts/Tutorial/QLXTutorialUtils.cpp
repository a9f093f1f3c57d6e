/*
 * Finds a big step in ListBigStepSorting and answers with the entry after it.
 */
#include "game/Scripts/Tutorial/QLXTutorialUtils.h"

#include <algorithm>

#include "game/Scripts/Tutorial/QLXTutorialDefine.h"

namespace velmo {

TutorialBigStepType QLXTutorialUtils::GetNextBigStep(TutorialBigStepType bigStepType) {
    const auto& order = QLXTutorialDefine::ListBigStepSorting;
    const auto found = std::find(order.begin(), order.end(), bigStepType);
    // SecondRoom is the last entry and FindoutRoom is not in the list, so both give None.
    if (found == order.end() || found + 1 == order.end()) return TutorialBigStepType::None;
    return *(found + 1);
}

}  // namespace velmo
