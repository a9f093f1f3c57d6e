#pragma once
// EventSystem: turns pointers into UI events, once a frame at FrameStage::Input. For each pointer the
// topmost hit of RaycastAll gets, through its handler interfaces (see EventHandlers.h):
//   enter / exit   as the pointer comes over an object and leaves it (each object of the chain up to the
//                  common ancestor gets its own); a touch exits at its release;
//   down           at the press, on the first object upwards that handles it;
//   up             at the release, on the object that got the down;
//   click          after the up, only when released over that same object and not turned into a drag;
//   begin drag, drag, end drag   on the first drag handler upwards, once the pointer moved
//                  pixelDragThreshold from the press; a drag cancels the click of another object;
//   drop           on the object under the pointer when a drag ends;
//   scroll         on the first scroll handler upwards.
// Pointers come from PointerInput; the touches of the input service (real fingers, and the mouse as the
// backend's emulated finger) are fed into it each frame. One engine service per engine;
// EventSystem::current() reaches it.

#include <map>
#include <memory>
#include <vector>

#include "host/core/EngineService.h"
#include "host/math/Vector2.h"
#include "host/ui/PhysicsRaycasterBridge.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/PointerState.h"
#include "host/ui/RaycastResult.h"

namespace host {

class Engine;
class IRaycaster;

class EventSystem final : public EngineService {
public:
    // Makes sure the input service runs its stage first, so touches reach the UI in the same frame. When the
    // engine has a gesture set (now or later), fingers that go down on the UI are kept from its recognisers.
    explicit EventSystem(Engine& engine);
    static EventSystem& current();

    // Off: pointers are not processed (raycasts still work).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    void RegisterRaycaster(IRaycaster& raycaster);
    void UnregisterRaycaster(IRaycaster& raycaster);

    // Every hit under the pointer, front to back (see RaycastResult for the order): the registered
    // raycasters' (the canvases'), then the colliders under the cameras' Physics2DRaycasters.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // True while any pointer (the mouse, or a finger, also the backend's emulated one) is over a UI object.
    bool IsPointerOverGameObject() const;
    // True while that pointer is over a UI object.
    bool IsPointerOverGameObject(int pointerId) const;
    // What the event system knows of a pointer, or nullptr when it is not present.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Reads PointerInput and delivers the frame's events (done at FrameStage::Input).
    void Process();
    void OnFrameStage(FrameStage stage) override;

private:
    // Hands the input service's touches to PointerInput: each finger is a pointer with its id.
    void FeedTouches();
    // Gives the engine's gesture set our UI hit test, once it has one.
    void LinkGestures();
    // The front UI object under the point (canvases only: colliders belong to the world), or nullptr.
    GameObject* UiObjectAt(Vector2 screenPoint) const;
    void ProcessPointer(const PointerState& state);
    // A finger's data goes when it lifts; its click run is kept aside so a quick second tap continues it.
    void KeepLastClick(const PointerEventData& data);
    void RestoreLastClick(PointerEventData& data, int pointerId);
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessRelease(PointerEventData& data, GameObject* over);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

    Engine& engine_;
    std::vector<IRaycaster*> raycasters_;
    // The gesture set holds our hit test through this; it answers nothing once we are gone.
    std::shared_ptr<const EventSystem*> self_;
    const void* linkedGestures_ = nullptr;
    // The 2D colliders seen by the cameras' physics raycasters, after every UI hit.
    mutable PhysicsRaycasterBridge physics_;
    std::map<int, PointerEventData> pointerData_;
    // What a lifted finger leaves behind for a quick second tap with the same id: its last press and
    // run of clicks, as long as that run can still go on.
    struct LastClick {
        Ref<GameObject> press;
        float time = 0.0f;
        int count = 0;
    };
    std::map<int, LastClick> lastClicks_;
    int pixelDragThreshold_ = 10;
    bool enabled_ = true;
};

}  // namespace host
