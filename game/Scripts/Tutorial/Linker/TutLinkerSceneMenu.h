#pragma once
// TutLinkerSceneMenu: plays a tutorial step in the menu scene in place of the scene's own tab. Until the
// tutorial's own steps exist it shows the top bar and the bottom menu on the Room tab, lets the back key
// work again (there is no step to protect) and ends the scene change, so a new player is never stuck.

#include "game/Scripts/Tutorial/TutorialBigStepType.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

class BottomMenuUI;
class UIMainMenuTopBar;

class TutLinkerSceneMenu : public host::Behaviour {
public:
    // The step is kept but changes nothing: every step opens the same way.
    void Init(TutorialBigStepType bigStep);
    // The step Init was given; None before.
    TutorialBigStepType BigStep() const { return bigStep_; }

    // Scene data. Without a bottom menu the Room view is shown through the view manager.
    void SetViewManager(tarn::ui::UIViewManager* views) { views_ = views; }
    void SetBars(UIMainMenuTopBar* topBar, BottomMenuUI* bottomMenu);

private:
    host::Ref<tarn::ui::UIViewManager> views_;
    host::Ref<UIMainMenuTopBar> topMenuBar_;
    host::Ref<BottomMenuUI> bottomMenuUI_;
    TutorialBigStepType bigStep_ = TutorialBigStepType::None;
};

}  // namespace velmo
