#pragma once
// UIPopupController: a popup's settings, on the popup's root object beside its UIPopup. The manager asks
// the popup to show and hide through it.
//
//   auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
//   controller->AlwaysOnTop = true;                       // above every other popup
//   controller->ShowBehavior.Animation.Fade.Enabled = true;

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/AfterHideBehaviour.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupBehavior.h"

namespace tarn::ui {

class UIPopup;
class UIPopupManager;

class UIPopupController : public host::Behaviour {
public:
    ui::AfterHideBehaviour AfterHideBehaviour = ui::AfterHideBehaviour::Disable;
    // Put above all other popups when shown.
    bool AlwaysOnTop = false;
    // A hidden popup's object is deactivated; otherwise only its canvas and raycaster are switched off.
    bool DeactiveObjectWhenHide = false;
    // The dimming overlay is on while shown.
    bool ShowOverlay = true;
    // A click on the overlay hides the popup.
    bool CloseByClickOutside = true;
    // The back key hides the popup.
    bool CloseByBackButton = true;
    // UIPopupManager::DestroyAllPopups destroys the popup rather than hiding it.
    bool DestroyOnLoadScene = true;
    // The popup's own canvas group fades in on show and out on hide.
    bool FadeContent = true;
    UIPopupBehavior ShowBehavior{animation::AnimationType::Show};
    UIPopupBehavior HideBehavior{animation::AnimationType::Hide};

    // The popup on the same object; none without one. Valid for the current frame.
    UIPopup* Popup() const;
    // The manager that created the popup; none for one made by hand.
    UIPopupManager* PopupManager() const { return popupManager_.Get(); }
    void Initialize(UIPopupManager* manager);

    // The popup exists and is hiding.
    bool IsHidding() const;
    // While hiding: an information line and nothing more. Otherwise the popup's Show.
    void Show(UIParameter ps);
    // Only a Shown popup hides.
    void Hide(bool instantHide);
    // Destroys the popup's object (at the end of the frame), with a warning line.
    void DoDestroy();

private:
    host::Ref<UIPopupManager> popupManager_;
};

}  // namespace tarn::ui
