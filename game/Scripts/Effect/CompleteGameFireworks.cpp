/*
 * Runs the closing show of a finished room as a coroutine with two waits of 500 ms. Show only
 * starts Sequence, which sets the scene, waits, starts the fireworks and the camera flight, waits
 * again and calls back.
 */
#include "game/Scripts/Effect/CompleteGameFireworks.h"

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/core/Transform.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"

namespace velmo {

void CompleteGameFireworks::SetParts(UIViewRoomPlay* viewRoomPlay, AutoResizeSpriteRendererToScreen* skyBox,
                                     host::GameObject* fireworks) {
    _viewRoomPlay = viewRoomPlay;
    _skyBox = skyBox;
    _objFireworks = fireworks;
}

void CompleteGameFireworks::Show(std::function<void()> callback) {
    Sequence(host::Ref<CompleteGameFireworks>(this), std::move(callback));
}

// Static with a Ref taken by value, so the coroutine frame keeps a handle it can test after a
// wait; a member coroutine would hold only a raw this.
host::Task<> CompleteGameFireworks::Sequence(host::Ref<CompleteGameFireworks> self, std::function<void()> callback) {
    if (!self) co_return;
    if (UIViewRoomPlay* view = self->_viewRoomPlay.Get()) view->Close();
    if (AutoResizeSpriteRendererToScreen* sky = self->_skyBox.Get()) sky->transform()->SetLocalScale(kSkyScale);
    if (host::GameObject* fireworks = self->_objFireworks.Get()) fireworks->SetActive(false);
    self->gameObject()->SetActive(true);

    FillShadowGameScreenBound* bound = self->scene_.boundController.Get();
    // The room turns before the centre and the fitting camera size are read below, so both are
    // asked for after Rotate.
    if (AreaManager* area = self->scene_.areaManager.Get(); area && area->WorldDirect() != 0) {
        area->SetWorldDirect(0);
        if (bound) bound->Rotate();
    }
    const host::Vector2 centre = bound ? bound->WorldCenterPosition() : host::Vector2{};
    self->transform()->SetPosition({centre.x, centre.y, 0});
    if (OxPanZoom* camera = self->scene_.oxPanZoom.Get(); camera && bound)
        camera->ZoomSmooth(camera->Zoom(), bound->FitCameraSize(), kZoomSeconds);

    co_await host::Delay(kWaitMs);
    if (!self) co_return;
    if (host::GameObject* fireworks = self->_objFireworks.Get()) fireworks->SetActive(true);
    // Fetched again, since the camera found before the wait may no longer exist.
    if (OxPanZoom* camera = self->scene_.oxPanZoom.Get()) {
        camera->EnableMoveArea = false;
        // A room centred at (2, 3) sends the camera to (2, 4, 0).
        camera->FlyTo({centre.x, centre.y + 1, 0}, true, kFlySeconds, 0);
        camera->IsLockedPan = true;
    }

    co_await host::Delay(kWaitMs);
    // If the effect is gone by now, the callback is dropped and never runs.
    if (!self) co_return;
    if (callback) callback();
}

}  // namespace velmo
