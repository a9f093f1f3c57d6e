/*
 * Raw touch, key and button events queue in pending lists until the input stage, when ApplyFrame
 * turns them into the state the static queries read. ApplyTouches and ApplyPresses both let a
 * finger, key or button change once per frame and leave what follows in the pending list, so a
 * quick press and release is spread over two frames. Queries and injections alike go through
 * Instance(), so they act on the current engine's service. Nothing injected shows in a query
 * before the next input stage.
 */
#include "host/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include "host/core/Engine.h"

namespace host {

Input& Input::Instance() {
    return Engine::Current().Service<Input>();
}

int Input::touchCount() {
    return static_cast<int>(Instance().touches_.size());
}

Touch Input::GetTouch(int index) {
    const auto& all = Instance().touches_;
    if (index < 0 || index >= static_cast<int>(all.size()))
        throw std::out_of_range("Input::GetTouch: no such touch");
    return all[static_cast<std::size_t>(index)];
}

// Returns the live list rather than a copy, so its contents change at the next input stage and
// references to its elements must not be kept past it.
const std::vector<Touch>& Input::touches() {
    return Instance().touches_;
}

// Maps a key outside the table to slot 0, the slot of None. InjectKey drops events for that slot,
// so it stays false and a query for an unknown key reads as not pressed instead of indexing out of
// bounds.
int Input::KeyIndex(KeyCode key) {
    const int i = static_cast<int>(key);
    return i > 0 && i < kKeyCount ? i : 0;
}

bool Input::GetKey(KeyCode key) {
    return Instance().keys_[static_cast<std::size_t>(KeyIndex(key))];
}
bool Input::GetKeyDown(KeyCode key) {
    return Instance().keysDown_[static_cast<std::size_t>(KeyIndex(key))];
}
bool Input::GetKeyUp(KeyCode key) {
    return Instance().keysUp_[static_cast<std::size_t>(KeyIndex(key))];
}

Vector3 Input::mousePosition() {
    const Vector2 m = Instance().mouse_;
    return {m.x, m.y, 0.0f};
}

namespace {
bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}
}  // namespace

bool Input::GetMouseButton(int button) {
    // The range check comes first, so a bad button gives false and never reaches the array.
    return ValidButton(button) && Instance().buttons_[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && Instance().buttonsDown_[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && Instance().buttonsUp_[static_cast<std::size_t>(button)];
}

void Input::InjectTouch(int fingerId, Vector2 position, TouchPhase phase) {
    Instance().pendingTouches_.push_back({fingerId, position, phase});
}

void Input::InjectKey(KeyCode key, bool down) {
    if (KeyIndex(key) == 0) return;
    Instance().pendingKeys_.push_back({key, down});
}

void Input::InjectMousePosition(Vector2 position) {
    Instance().pendingMouse_ = position;
}

void Input::InjectMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    Instance().pendingButtons_.push_back({button, down});
}

void Input::OnFrameStage(FrameStage stage) {
    if (stage == FrameStage::Input) ApplyFrame();
}

// The pointer goes into touches_ and is invalid once a touch is added or erased; ApplyTouches
// looks it up afresh for each event.
Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::ApplyTouches() {
    // Lifted and cancelled touches are dropped one frame late, so their final phase stays readable
    // for a whole frame. This also lets a carried Began for the same finger start a new touch.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }

    // A finger whose phase already changed this frame keeps its later events for the next frame, in order.
    // The lists are members so that a frame allocates nothing; a few fingers at most, so searched in line.
    std::vector<int>& changed = changedFingers_;
    std::vector<int>& deferred = deferredFingers_;
    std::vector<TouchEvent>& carried = carriedTouches_;
    changed.clear();
    deferred.clear();
    carried.clear();
    const auto holds = [](const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Example: Began, Moved and Ended arrive together for a new finger. Began is applied, and the
    // other two are carried. In the next frame Moved shifts the touch without marking it changed,
    // so Ended applies in that same frame.
    for (const TouchEvent& e : pendingTouches_) {
        // Once one event of a finger is held back, its later ones must be too, or they would
        // overtake it.
        if (holds(deferred, e.fingerId)) {
            carried.push_back(e);
            continue;
        }
        Touch* t = FindTouch(e.fingerId);
        const bool began = e.phase == TouchPhase::Began;
        if (!t) {
            if (!began) continue;  // a finger we never saw go down
            touches_.push_back({e.fingerId, e.position, Vector2::zero(), TouchPhase::Began});
            changed.push_back(e.fingerId);
            continue;
        }
        if (holds(changed, e.fingerId)) {
            deferred.push_back(e.fingerId);
            carried.push_back(e);
            continue;
        }
        // Sums the frame's moves: from x 100, moves to 103 and 107 leave a delta of 7. A Began for
        // a finger already down lands here as well and acts as a move.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            t->phase = e.phase;
            changed.push_back(e.fingerId);
        } else if (t->deltaPosition != Vector2::zero()) {
            t->phase = TouchPhase::Moved;
        }
    }
    // The carried events become the head of the next frame's queue, ahead of anything injected
    // later. Swapping keeps the storage of both lists.
    pendingTouches_.swap(carried);
}

namespace {
// Key and button presses: one change per frame each, later ones wait for the next frame.
template <class E, std::size_t N, class IndexOf>
void ApplyPresses(std::vector<E>& pending, std::array<bool, N>& held, std::array<bool, N>& down,
                  std::array<bool, N>& up, IndexOf indexOf) {
    // The down and up flags hold for one frame, while held persists until an opposite event.
    down.fill(false);
    up.fill(false);
    std::array<bool, N> changed{};
    std::vector<E> carried;
    for (const E& e : pending) {
        const auto i = static_cast<std::size_t>(indexOf(e));
        if (changed[i]) {
            carried.push_back(e);
            continue;
        }
        // A repeated press of something already held, such as keyboard auto-repeat, raises no new
        // down flag and does not use up the frame's one change.
        if (held[i] == e.down) continue;
        held[i] = e.down;
        (e.down ? down : up)[i] = true;
        changed[i] = true;
    }
    pending = std::move(carried);
}
}  // namespace

void Input::ApplyFrame() {
    ApplyTouches();

    ApplyPresses(pendingKeys_, keys_, keysDown_, keysUp_, [](const KeyEvent& e) { return KeyIndex(e.key); });
    ApplyPresses(pendingButtons_, buttons_, buttonsDown_, buttonsUp_,
                 [](const ButtonEvent& e) { return e.button; });
    mouse_ = pendingMouse_;
}

}  // namespace host
