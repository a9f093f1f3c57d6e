/*
 * Keeps one state per pointer id and merges the input that arrives during a frame into it. Whole
 * states come in through Submit, single events through the other calls, and At finds or creates
 * the entry for both. EndFrame drops what counts for one frame only, so it has to run after the
 * input was read.
 */
#include "host/ui/PointerInput.h"

#include <algorithm>

#include "host/core/Engine.h"

namespace host {

PointerInput& PointerInput::Instance() {
    return Engine::Current().Service<PointerInput>();
}

PointerState& PointerInput::At(int pointerId) {
    for (PointerState& p : pointers_)
        if (p.pointerId == pointerId) return p;
    PointerState fresh;
    fresh.pointerId = pointerId;
    fresh.hovers = pointerId == PointerState::kMousePointerId;
    pointers_.push_back(fresh);
    return pointers_.back();
}

void PointerInput::Submit(const PointerState& state) {
    PointerState& p = At(state.pointerId);
    // Saved before the assignment below replaces the state, so a press followed by a second submit
    // in the same frame is not lost; scroll adds up likewise.
    const bool pressed = p.pressedThisFrame || state.pressedThisFrame;
    const bool released = p.releasedThisFrame || state.releasedThisFrame;
    const Vector2 scroll = p.scrollDelta + state.scrollDelta;
    p = state;
    p.pressedThisFrame = pressed;
    p.releasedThisFrame = released;
    p.scrollDelta = scroll;
}

void PointerInput::Press(int pointerId, Vector2 position) {
    PointerState& p = At(pointerId);
    p.position = position;
    p.pressedThisFrame = true;
}

void PointerInput::Move(int pointerId, Vector2 position) {
    At(pointerId).position = position;
}

void PointerInput::Release(int pointerId, Vector2 position) {
    PointerState& p = At(pointerId);
    p.position = position;
    p.releasedThisFrame = true;
}

void PointerInput::Scroll(int pointerId, Vector2 position, Vector2 delta) {
    PointerState& p = At(pointerId);
    p.position = position;
    p.scrollDelta += delta;
}

void PointerInput::Hover(Vector2 position) {
    At(PointerState::kMousePointerId).position = position;
}

void PointerInput::EndFrame() {
    // Released pointers go only now, so the release stays readable during its frame. Hovering
    // ones, such as the mouse, stay and keep their position.
    std::erase_if(pointers_, [](const PointerState& p) { return p.releasedThisFrame && !p.hovers; });
    for (PointerState& p : pointers_) {
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
        p.scrollDelta = Vector2::zero();
    }
}

}  // namespace host
