#pragma once
// UIViewController: a view's name and its show and hide settings, on the view's root object beside its
// UIView. The UIViewManager above registers it under ViewName and shows and hides the view through it.
//
//   auto* controller = viewRoot->AddComponent<tarn::ui::UIViewController>();
//   controller->ViewName = "Shop";
//   controller->ShowBehavior.Animation.Fade.Enabled = true;
//   controller->HideBehavior.Animation.Fade.Enabled = true;

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationBehavior.h"

namespace tarn::ui {

class UIView;
class UIViewManager;

class UIViewController : public host::Behaviour {
public:
    // The key of the manager's map; unique per manager.
    std::string ViewName;
    // A show that is not a back navigation records the name in the manager's LastShownView.
    bool CanGoBack = true;
    // A hidden view's object is deactivated; otherwise only its canvas and raycaster are switched off.
    bool DeactiveObjectWhenHide = false;
    UIAnimationBehavior ShowBehavior{animation::AnimationType::Show};
    UIAnimationBehavior HideBehavior{animation::AnimationType::Hide};

    // The view on the same object, looked up on first use and kept; none without one.
    UIView* View();
    // Set at registration; none before.
    UIViewManager* ViewManager() const { return viewManager_.Get(); }
    void Initialize(UIViewManager* manager);

    // Nothing without a view.
    void Show(UIParameter ps, bool isBack);
    void Hide(bool instantHide);

private:
    host::Ref<UIViewManager> viewManager_;
    host::Ref<UIView> view_;
};

}  // namespace tarn::ui
