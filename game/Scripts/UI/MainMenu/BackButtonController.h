#pragma once
// BackButtonController: the device's back key (Escape) for every scene, one per process. Each frame the
// key goes down, the first of three steps takes it: the topmost popup (even one that refuses to close),
// then the scene's own back (close the login scene's age policy, leave the room, or Continue on its completion
// view, leave the theme scene, leave the hive edit mode), then the quit prompt. The key is ignored while
// CanBack is false and while a scene change runs.
//
//   BackButtonController::Instance()->CanBack = false;   // entering a tutorial room
//
// The rule for screens that switch the key off (the gacha result popups): whoever sets CanBack false sets
// it true again when it hides and when it is destroyed, so a screen torn down before its hide never leaves
// the key dead.

#include "host/core/Ref.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class UIHiveEditView;
class UIViewRoomCompleted;
class UIViewRoomPlay;
class UIViewThemeReview;

class BackButtonController : public tarn::ManualSingletonActor<BackButtonController> {
public:
    // When false the back key is ignored. True at creation; scene changes leave it as it is.
    bool CanBack = true;

protected:
    void Update() override;

private:
    // Each answers whether it took the key.
    bool HandleEscToHidePopup();
    bool HandleEscOnScene();
    void HandleEscToQuitGame();

    // Found on first use in the loaded scenes and kept; found again once the kept one is destroyed.
    UIHiveEditView* HiveEditView();
    UIViewRoomPlay* ViewRoomPlay();
    UIViewRoomCompleted* ViewRoomCompleted();
    UIViewThemeReview* ViewThemeReview();

    host::Ref<UIHiveEditView> hiveEditView_;
    host::Ref<UIViewRoomPlay> viewRoomPlay_;
    host::Ref<UIViewRoomCompleted> viewRoomCompleted_;
    host::Ref<UIViewThemeReview> viewThemeReview_;
};

}  // namespace velmo
