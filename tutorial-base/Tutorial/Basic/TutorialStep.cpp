/*
 * Shows and hides a step by firing its events around its toggle and settings, and leaves the
 * choice of the next step to the manager.
 */
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

#include "host/core/Debug.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

namespace velmo {

void TutorialStep::Show() {
    OnShowing.Invoke();
    if (tarn::utils::OxToggle* toggle = OxToggle.Get()) toggle->Show();
    // An absent list and an empty reference inside it are both passed over.
    if (ListSettings)
        for (const host::Ref<TutorialStepSetting>& setting : *ListSettings)
            if (TutorialStepSetting* s = setting.Get()) s->Show();
    OnShown.Invoke();
}

void TutorialStep::Hide() {
    OnHiding.Invoke();
    if (ListSettings)
        for (const host::Ref<TutorialStepSetting>& setting : *ListSettings)
            if (TutorialStepSetting* s = setting.Get()) s->Hide();
    // The toggle goes off last, so the settings get their Hide before the step's object is
    // switched off and disables what lives on it.
    if (tarn::utils::OxToggle* toggle = OxToggle.Get()) toggle->Hide();
    OnHidden.Invoke();
}

void TutorialStep::Next() {
    TutorialManager* manager = Manager.Get();
    if (!manager) {
        host::Debug::LogError("TutorialStep " + Step + " has no manager: Next goes nowhere");
        return;
    }
    manager->ShowStep(NextStep);
}

void TutorialStep::Skip() {
    OnSkip.Invoke();
}

}  // namespace velmo
