#pragma once
// A tap through the event system on the middle of a UI object, as a finger would: press, a frame, release,
// a frame (after one frame for the layout of what just opened).

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"

namespace VeySDK::testing {

inline void TapThrough(host::Engine& engine, host::GameObject* go) {
    engine.Step(1.0 / 60);
    const auto corners = static_cast<host::RectTransform*>(go->transform())->GetWorldCorners();
    const host::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    host::PointerInput::Instance().Press(0, at);
    engine.Step(1.0 / 60);
    host::PointerInput::Instance().Release(0, at);
    engine.Step(1.0 / 60);
}

}  // namespace VeySDK::testing
