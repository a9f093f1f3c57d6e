/*
 * Turns the frame's pointer states into calls on UI handler interfaces. Process feeds the touches
 * to PointerInput, then takes the pointers one at a time: raycast, press, release, hover changes,
 * drag and scroll, in that order. What must last between frames is in pointerData_, by pointer id:
 * the entered chain, the pressed object, the drag target and the click run. Raycasters register
 * themselves here, and their hits are put in one front-to-back order by InFront. A gesture set, if
 * the engine has one, gets a hit test that uses the same raycasters.
 */
#include "host/ui/EventSystem.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/core/Time.h"
#include "host/input/GestureSet.h"
#include "host/input/Input.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ExecuteEvents.h"
#include "host/ui/IRaycaster.h"
#include "host/ui/PointerInput.h"

namespace host {

namespace {

// Presses of one pointer on one object closer together than this make a run of clicks.
constexpr float kDoubleClickSeconds = 0.3f;

// Front first.
bool InFront(const RaycastResult& a, const RaycastResult& b) {
    // Module priorities count only between hits of two different raycasters. Hits of one
    // raycaster, or a hit without a module, go straight to the layer comparison.
    if (a.module != b.module && a.module && b.module) {
        if (a.module->sortOrderPriority() != b.module->sortOrderPriority())
            return a.module->sortOrderPriority() > b.module->sortOrderPriority();
        if (a.module->renderOrderPriority() != b.module->renderOrderPriority())
            return a.module->renderOrderPriority() > b.module->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    // The last tie-break: with all else equal, the hit with the lower index is in front.
    return a.index < b.index;
}

// Returns the nearest common ancestor. An object counts as its own ancestor, so for a parent and
// its child the answer is the parent; separate trees give nullptr.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

}  // namespace

// self_ owns a pointer to this object, not the object itself. The gesture set receives only a weak
// reference to it, which expires when the event system is destroyed.
EventSystem::EventSystem(Engine& engine) : engine_(engine), self_(std::make_shared<const EventSystem*>(this)) {
    engine.Service<Input>();
    LinkGestures();
}

void EventSystem::LinkGestures() {
    GestureSet* gestures = engine_.FindService<GestureSet>();
    // Runs every frame, so a set that is already linked is skipped. A different set found later is
    // linked in its turn.
    if (!gestures || gestures == linkedGestures_) return;
    linkedGestures_ = gestures;
    gestures->SetUiHitTest([self = std::weak_ptr<const EventSystem*>(self_)](Vector2 point) -> GameObject* {
        const auto alive = self.lock();
        return alive ? (*alive)->UiObjectAt(point) : nullptr;
    });
}

GameObject* EventSystem::UiObjectAt(Vector2 screenPoint) const {
    PointerEventData data;
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    // Works on a copy, as RaycastAll does, so a change to raycasters_ during a cast can't upset
    // the loop.
    const std::vector<IRaycaster*> modules = raycasters_;
    for (IRaycaster* module : modules)
        if (module->IsRaycasterActive()) module->Raycast(data, results);
    std::stable_sort(results.begin(), results.end(), InFront);
    return results.empty() ? nullptr : results.front().gameObject.Get();
}

// A resting finger is passed on as a move to its current position, and a cancelled touch as a
// release, so its pointer does not stay pressed.
void EventSystem::FeedTouches() {
    PointerInput& pointers = PointerInput::Instance();
    for (const Touch& t : Input::touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                pointers.Press(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                pointers.Move(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                pointers.Release(t.fingerId, t.position);
                break;
        }
    }
}

EventSystem& EventSystem::current() {
    return Engine::Current().Service<EventSystem>();
}

void EventSystem::RegisterRaycaster(IRaycaster& raycaster) {
    // Registering twice has no effect; a second entry would report the same hits twice.
    if (std::find(raycasters_.begin(), raycasters_.end(), &raycaster) == raycasters_.end())
        raycasters_.push_back(&raycaster);
}

void EventSystem::UnregisterRaycaster(IRaycaster& raycaster) {
    std::erase(raycasters_, &raycaster);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    const std::vector<IRaycaster*> modules = raycasters_;  // a raycaster may unregister while casting
    for (IRaycaster* module : modules)
        if (module->IsRaycasterActive()) module->Raycast(eventData, results);
    physics_.Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(), InFront);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    PointerEventData data;
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject() const {
    // Answers from the last processed frame. pointerEnter may also be a collider's object, since
    // ProcessPointer picks its target from RaycastAll.
    for (const auto& [id, data] : pointerData_)
        if (data.pointerEnter) return true;
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->pointerEnter;
}

// The result points into pointerData_. It stays valid while the pointer has its entry, which for a
// finger ends at the release.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointerData_.find(pointerId);
    return it == pointerData_.end() ? nullptr : &it->second;
}

void EventSystem::OnFrameStage(FrameStage stage) {
    if (stage != FrameStage::Input) return;
    // Linking is tried again each frame because the gesture set may be created after the event
    // system.
    LinkGestures();
    Process();
}

void EventSystem::Process() {
    FeedTouches();
    PointerInput& input = PointerInput::Instance();
    // While disabled, touches are still fed in and the input frame is still closed; only the
    // delivery of events stops.
    if (enabled_) {
        // A copy, so handlers that cause new pointer input don't change the list being walked.
        const std::vector<PointerState> pointers = input.pointers();
        for (const PointerState& p : pointers) ProcessPointer(p);
    }
    input.EndFrame();
}

void EventSystem::ProcessPointer(const PointerState& state) {
    auto [it, fresh] = pointerData_.try_emplace(state.pointerId);
    PointerEventData& data = it->second;
    if (fresh) RestoreLastClick(data, state.pointerId);
    data.pointerId = state.pointerId;
    // A new pointer has no earlier position, so its delta is zero instead of a jump from the
    // origin.
    data.delta = fresh ? Vector2::zero() : state.position - data.position;
    data.position = state.position;
    data.scrollDelta = state.scrollDelta;
    data.used = false;

    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();

    // A quick tap can be pressed and released in one frame. The press goes first, so the release
    // finds the pointerPress it needs for the up and the click.
    if (state.pressedThisFrame) ProcessPress(data, over);
    if (state.releasedThisFrame) {
        ProcessRelease(data, over);
        // A pointer that can't hover is gone once released. Its exits and click run must be
        // handled before the erase, and the return is needed because data refers to the erased
        // entry.
        if (!state.hovers) {
            HandlePointerExitAndEnter(data, nullptr);
            KeepLastClick(data);
            pointerData_.erase(state.pointerId);
            return;
        }
    }
    HandlePointerExitAndEnter(data, over);
    ProcessDrag(data);
    if (data.scrollDelta.sqrMagnitude() > 0.0f) {
        GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(over);
        ExecuteEvents::Execute<IScrollHandler>(target, data, &IScrollHandler::OnScroll);
    }
}

void EventSystem::KeepLastClick(const PointerEventData& data) {
    const float now = Time::unscaledTime();
    // Expired runs are dropped here, so fingers that never tap again don't pile up in the map.
    std::erase_if(lastClicks_,
                  [&](const auto& entry) { return now - entry.second.time >= kDoubleClickSeconds; });
    // clickTime is the time of the press, not of the release. A press at 1.00 released at 1.10 is
    // kept; released at 1.35 it is already too old.
    if (data.lastPress && now - data.clickTime < kDoubleClickSeconds)
        lastClicks_[data.pointerId] = {data.lastPress, data.clickTime, data.clickCount};
}

void EventSystem::RestoreLastClick(PointerEventData& data, int pointerId) {
    const auto kept = lastClicks_.find(pointerId);
    if (kept == lastClicks_.end()) return;
    data.lastPress = kept->second.press;
    data.clickTime = kept->second.time;
    data.clickCount = kept->second.count;
    lastClicks_.erase(kept);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // A finger arrives where it presses: enter before down.
    HandlePointerExitAndEnter(data, over);

    // The down goes to the first handler upwards. If there is none, the click handler becomes the
    // pressed object, so an object that handles only clicks can still be clicked.
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = Time::unscaledTime();
    // Time is measured from the previous press, not from the first of the run: presses at 1.0, 1.2
    // and 1.4 on one object count 1, 2, 3. A longer gap or another object starts again at 1.
    if (pressed && Ref<GameObject>(pressed) == data.lastPress) {
        data.clickCount = (now - data.clickTime < kDoubleClickSeconds) ? data.clickCount + 1 : 1;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;

    // Looked up apart from the pressed object, so a press on a child can drag an ancestor.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.Get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* over) {
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);

    // Compares handlers, not raw hits: a press on a button's label released beside the label but
    // still on the button resolves to the button both times, and the click goes out.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick);
    else if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);

    data.eligibleForClick = false;
    // Must come before the reset below. A press given up to a drag has no pointerPress left, so
    // lastPress then keeps its older value.
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();

    // End drag comes after the drop, and dragging is cleared only after both, so their handlers
    // still see it as true.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag.Reset();
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and starts the drag.
        const bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data,
                                                      &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // When one object has both the press and the drag, pointerPress stays, so a click may still
    // follow at the release.
    if (data.pointerPress != data.pointerDrag) {
        // The press becomes the drag: the pressed object gets its up and no click.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    // Also covers an entered object destroyed in the meantime: the survivors of the old chain get
    // their exits, then the new chain is entered from scratch.
    if (!newEnter || !oldEnter) {
        const std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter) return;

    // Objects on both chains get no event. Moving from A/B/C to A/D exits C and B and enters D;
    // moving from a child to its parent only exits the child.
    GameObject* commonRoot = FindCommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        for (Transform* t = oldEnter->transform(); t; t = t->parent()) {
            if (commonRoot && commonRoot->transform() == t) break;
            ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), data,
                                                        &IPointerExitHandler::OnPointerExit);
            std::erase(data.hovered, Ref<GameObject>(t->gameObject()));
        }
    }
    data.pointerEnter = newEnter;
    std::vector<Ref<GameObject>> entered;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), data,
                                                     &IPointerEnterHandler::OnPointerEnter);
        entered.emplace_back(t->gameObject());
    }
    // Innermost first, so exits run from the inside out.
    data.hovered.insert(data.hovered.begin(), entered.begin(), entered.end());
}

}  // namespace host
