#pragma once
// TutorialBigStepType: the tutorial's big steps. The value travels in scene parameters; the name is the
// key the tutorial progress records.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class TutorialBigStepType { None = 0, FirstRoom = 1, SecondRoom = 2, Complete = 9999, FindoutRoom = 10000 };

constexpr auto ConfigEnumNames(TutorialBigStepType) {
    using T = TutorialBigStepType;
    using N = EnumValueName<T>;
    return std::array{N{"None", T::None}, N{"FirstRoom", T::FirstRoom}, N{"SecondRoom", T::SecondRoom},
                      N{"Complete", T::Complete}, N{"FindoutRoom", T::FindoutRoom}};
}

}  // namespace velmo
