#pragma once
// TutorialBigStepType: the big steps of the tutorial, recorded by name once finished.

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
