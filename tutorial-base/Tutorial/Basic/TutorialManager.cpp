/*
 * Runs the tutorial as a chain of keyed steps: ShowStep leaves the current one, raises the finish
 * events and shows the next. Event handlers run in the middle of that and may destroy steps, so
 * keys are copied and steps held by Ref across the calls. AddStep fills the list that GetStep
 * searches, and a separate map of named linkers gives steps access to objects in the open scene.
 */
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

#include <utility>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"

namespace velmo {

void TutorialManager::Awake() {
    ManualSingletonActor::Awake();
    // A second manager that did not become the registered instance stops here and leaves the
    // widgets as they are.
    if (!IsRegisteredInstance()) return;
    if (TutorialOverlay* overlay = Overlay.Get()) overlay->Hide(true);
    if (TutorialHand* hand = Hand.Get()) hand->Hide();
    if (TutorialSkip* skip = Skip.Get()) skip->Hide();
}

// The key is taken by value because it may come from the NextStep of the very step being left,
// which a handler could destroy.
void TutorialManager::ShowStep(std::string stepType) {
    std::string previousBigStep = NoneBigStepTypeKey;
    bool gateOpen = true;
    if (TutorialStep* current = CurrentStep()) {
        gateOpen = current->AutoNext;
        previousBigStep = current->BigStep;
        const std::string left = current->Step;
        current->Hide();
        OnFinishStep.Invoke(left);
    }
    // Looked up after OnFinishStep, so a step that a handler has just added can be found.
    TutorialStep* target = GetStep(stepType);
    currentStep_.Reset();
    const host::Ref<TutorialStep> next(target);
    if (!target) {
        // An unknown key ends the chain, which also ends the stage that was open.
        if (previousBigStep != NoneBigStepTypeKey) OnFinishBigStep.Invoke(previousBigStep);
        return;
    }
    if (previousBigStep != NoneBigStepTypeKey && previousBigStep != target->BigStep)
        OnFinishBigStep.Invoke(previousBigStep);
    // A stage-end handler may have destroyed the target.
    if (!gateOpen || !next) return;
    // Set before Show, so code that Show runs already sees this step as the current one.
    currentStep_ = next;
    next->Show();
}

TutorialStep* TutorialManager::GetStep(std::string_view stepType) const {
    // The first match in list order wins, and entries whose step is gone are passed over.
    for (const host::Ref<TutorialStep>& ref : ListSteps)
        if (TutorialStep* step = ref.Get(); step && step->Step == stepType) return step;
    return nullptr;
}

TutorialStep* TutorialManager::AddStep(std::string_view step, std::string_view bigStep, std::string_view nextStep) {
    host::Transform* parent = StepsRoot ? StepsRoot.Get() : transform();
    host::GameObject* go = host::DefaultControls::CreateUIObject(step, parent);
    if (auto* rect = dynamic_cast<host::RectTransform*>(go->transform())) {
        // Anchors at opposite corners with no extra size make the step fill its parent.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    // Switched off before the step is added, so its fields are filled in before the object is
    // first shown.
    go->SetActive(false);
    auto* added = go->AddComponent<TutorialStep>();
    added->Manager = this;
    added->Step = std::string(step);
    added->BigStep = std::string(bigStep);
    added->NextStep = std::string(nextStep);
    if (!StepGroup) StepGroup = gameObject()->AddComponent<tarn::utils::OxToggleGroup>();
    auto* toggle = go->AddComponent<tarn::utils::OxToggle>();
    toggle->group = StepGroup;
    added->OxToggle = toggle;
    ListSteps.emplace_back(added);
    return added;
}

void TutorialManager::RegisterLinker(const std::string& linkerName, host::Ref<host::Object> linker) {
    _dicLinker[linkerName] = std::move(linker);
}

bool TutorialManager::UnRegisterLinker(const std::string& linkerName) {
    return _dicLinker.erase(linkerName) > 0;
}

host::Object* TutorialManager::FindLinker(const std::string& linkerName) const {
    // find adds no entry on a miss. An unknown name and an entry whose object is gone both give
    // null, which GetLinker treats as a quiet none.
    const auto found = _dicLinker.find(linkerName);
    return found == _dicLinker.end() ? nullptr : found->second.Get();
}

void TutorialManager::LogLinkerOfAnotherType(const std::string& linkerName, const std::string& typeName) {
    host::Debug::LogError("TutorialManager: the linker \"" + linkerName + "\" is not a " + typeName);
}

}  // namespace velmo
