#pragma once
// TutorialManager: the tutorial engine, one per process (kept across scene loads). It owns every step of
// the game (ListSteps), shows one at a time by key (ShowStep), reports each step left and each stage
// ended, holds the three shared widgets (the dimming overlay, the pointing hand, the skip button) and a
// registry of scene linkers, the per-scene objects through which steps reach the open scene's controls.
//
//   TutorialStep* bed = manager->AddStep("FirstRoomMoveBed", "FirstRoom", "FirstRoomRotate");
//   manager->RegisterLinker("scene_room", roomLinker);
//   manager->ShowStep("FirstRoomMoveBed");
//   if (auto* room = manager->GetLinker<TutLinkerSceneRoom>("scene_room")) room->...;
//
// The player data hub subscribes to the two finish events when it starts, if a manager exists by then.
// Once created the manager hides its overlay at once and hides the hand and the skip button.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "tutorial-base/Tutorial/Basic/TutorialHand.h"
#include "tutorial-base/Tutorial/Basic/TutorialOverlay.h"
#include "tutorial-base/Tutorial/Basic/TutorialSkip.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "ui-framework/Utils/ManualSingletonActor.h"
#include "ui-framework/Utils/ObjectToggle/OxToggleGroup.h"
#include "ui-framework/Utils/TypeName.h"

namespace host {
class Transform;
}

namespace velmo {

class TutorialManager : public tarn::ManualSingletonActor<TutorialManager> {
public:
    host::Ref<TutorialOverlay> Overlay;
    host::Ref<TutorialHand> Hand;
    host::Ref<TutorialSkip> Skip;
    // No operation reads the first; the second is the stage key that means no stage.
    std::string NoneStepTypeKey = "None";
    std::string NoneBigStepTypeKey = "None";
    // The key of a stage that has ended.
    host::Event<std::string> OnFinishBigStep;
    // The key of a step that has been left.
    host::Event<std::string> OnFinishStep;
    // Every step of the game, in the order the stages were built.
    std::vector<host::Ref<TutorialStep>> ListSteps;
    // Where AddStep puts the steps' objects (the manager's own object when none), and the toggle group
    // that keeps at most one of them on (made on the manager's object by the first AddStep when none).
    host::Ref<host::Transform> StepsRoot;
    host::Ref<tarn::utils::OxToggleGroup> StepGroup;

    TutorialStep* CurrentStep() const { return currentStep_.Get(); }
    void SetCurrentStep(TutorialStep* step) { currentStep_ = step; }

    // Leaves the current step (hidden, OnFinishStep) and shows the step of that key, raising
    // OnFinishBigStep when the stage changes or the chain ends. A step whose AutoNext is false leaves
    // nothing shown. A handler that calls ShowStep again runs inside this call.
    void ShowStep(std::string stepType);
    // The first step of ListSteps with exactly that key, or none.
    TutorialStep* GetStep(std::string_view stepType) const;

    // A new step at the end of ListSteps: an object named after its key under StepsRoot, off, with the
    // step and its toggle in StepGroup. The caller adds the step's own objects and settings.
    TutorialStep* AddStep(std::string_view step, std::string_view bigStep, std::string_view nextStep);

    // Stores the linker under the name, replacing an earlier one.
    void RegisterLinker(const std::string& linkerName, host::Ref<host::Object> linker);
    // Removes the entry; whether there was one.
    bool UnRegisterLinker(const std::string& linkerName);
    // The linker as a T; none when the name is not registered, its entry is empty or its object has been
    // destroyed (its scene unloaded). An entry of another type is a mistake: none, with an error line.
    template <class T>
    T* GetLinker(const std::string& linkerName) const {
        host::Object* entry = FindLinker(linkerName);
        if (!entry) return nullptr;
        T* linker = dynamic_cast<T*>(entry);
        if (!linker) LogLinkerOfAnotherType(linkerName, tarn::utils::TypeName<T>());
        return linker;
    }

protected:
    void Awake() override;

private:
    host::Object* FindLinker(const std::string& linkerName) const;
    static void LogLinkerOfAnotherType(const std::string& linkerName, const std::string& typeName);

    std::map<std::string, host::Ref<host::Object>, std::less<>> _dicLinker;
    host::Ref<TutorialStep> currentStep_;
};

}  // namespace velmo
