#pragma once
// TutorialWait: the tutorial's waits of whole milliseconds of real time. The action runs when the wait
// ends (at once for 0 or less); it checks for itself that what it touches still exists and still wants
// it, since nothing cancels a wait.
//
//   TutorialWait::Then(500, [self = host::Ref<TutorialSkip>(this), serial] { if (self && ...) ...; });

#include <functional>

namespace velmo {

class TutorialWait {
public:
    static void Then(int milliseconds, std::function<void()> action);
};

}  // namespace velmo
