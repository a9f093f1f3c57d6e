#pragma once
// TutLinkerSceneMenu: plays a tutorial step in the menu scene in place of the scene's own tab. Until the
// tutorial's own steps exist it shows the Room tab, lets the back key work again (there is no step to
// protect) and ends the scene change, so a new player is never stuck.

#include "game/Scripts/Tutorial/TutorialBigStepType.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

class TutLinkerSceneMenu : public host::Behaviour {
public:
    void Init(TutorialBigStepType bigStep);
    // The step Init was given; None before.
    TutorialBigStepType BigStep() const { return bigStep_; }

    // Scene data.
    void SetViewManager(tarn::ui::UIViewManager* views) { views_ = views; }

private:
    host::Ref<tarn::ui::UIViewManager> views_;
    TutorialBigStepType bigStep_ = TutorialBigStepType::None;
};

}  // namespace velmo
