#pragma once
// TutorialManager: the tutorial engine, one per process when a scene has it (callers test that it exists).
// It reports when a step and when a big step of the tutorial end; the player data hub records both.
//
//   if (TutorialManager::IsInstanceValid()) TutorialManager::Instance()->OnFinishBigStep.Subscribe(...);
//
// Only its two events exist so far: the steps, the shared widgets and the scene linkers come with the
// tutorial itself.

#include <string>

#include "host/core/Event.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class TutorialManager : public tarn::ManualSingletonActor<TutorialManager> {
public:
    // The name of the big step just left.
    host::Event<std::string> OnFinishBigStep;
    // The name of the step being hidden.
    host::Event<std::string> OnFinishStep;
};

}  // namespace velmo
