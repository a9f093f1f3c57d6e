#pragma once
// PointerInput: the seam between pointer sources (the input layer's touch state, tests) and the event
// system. A source reports the pointers of the coming frame before FrameStage::Input (tests call it
// between frames; the input layer at FrameStage::BeginFrame). The event system reads them at
// FrameStage::Input and then clears the one-frame flags: a pressed pointer stays down (at its last
// position) until it is released; a released touch goes away.
//
//   auto& input = PointerInput::Instance();
//   input.Press(0, {100, 200});  Frame();
//   input.Release(0, {100, 200}); Frame();

#include <vector>

#include "host/core/EngineService.h"
#include "host/ui/PointerState.h"

namespace host {

class PointerInput final : public EngineService {
public:
    static PointerInput& Instance();

    // Replaces what is known of that pointer for the coming frame (the one-frame flags are or-ed in, so a
    // press and a release in one frame are both seen).
    void Submit(const PointerState& state);
    void Press(int pointerId, Vector2 position);
    void Move(int pointerId, Vector2 position);
    void Release(int pointerId, Vector2 position);
    void Scroll(int pointerId, Vector2 position, Vector2 delta);
    // A hovering mouse at the position (no button down).
    void Hover(Vector2 position);

    const std::vector<PointerState>& pointers() const { return pointers_; }
    // After the event system has read the frame.
    void EndFrame();

private:
    PointerState& At(int pointerId);
    std::vector<PointerState> pointers_;
};

}  // namespace host
