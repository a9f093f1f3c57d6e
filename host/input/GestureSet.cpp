#include "host/input/GestureSet.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"

namespace host {

GestureSet::GestureSet(Engine& engine) : engine_(engine) {
    engine.Service<Input>();  // created first, so it has applied the frame's events before we look
}

GestureSet& GestureSet::Instance() {
    return Engine::Current().Service<GestureSet>();
}

void GestureSet::AddGesture(std::shared_ptr<GestureRecognizer> gesture) {
    if (!gesture || std::find(gestures_.begin(), gestures_.end(), gesture) != gestures_.end()) return;
    gestures_.push_back(std::move(gesture));
}

void GestureSet::RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    std::erase(gestures_, gesture);
}

float GestureSet::dpi() const {
    return Screen::dpi();
}

bool GestureSet::LetsThrough(const GameObject* hit) const {
    for (const Transform* t = hit->transform(); t; t = t->parent())
        for (const auto& pass : passThrough_)
            if (pass.Get() == t->gameObject()) return true;
    return false;
}

void GestureSet::FrameTouches(std::vector<Touch>& out) {
    engine_.Service<Input>();
    const auto& all = Input::touches();
    std::erase_if(blocked_, [&](int id) {
        return std::none_of(all.begin(), all.end(), [&](const Touch& t) { return t.fingerId == id; });
    });
    out.clear();
    for (const Touch& t : all) {
        if (t.phase == TouchPhase::Began) {
            std::erase(blocked_, t.fingerId);  // a new press of a reused finger id
            const GameObject* hit = uiHitTest_ ? uiHitTest_(t.position) : nullptr;
            if (hit && !LetsThrough(hit)) blocked_.push_back(t.fingerId);
        }
        if (std::find(blocked_.begin(), blocked_.end(), t.fingerId) == blocked_.end()) out.push_back(t);
    }
}

void GestureSet::OnFrameStage(FrameStage stage) {
    if (stage != FrameStage::Input) return;
    // The lists are taken out of their members while in use and handed back with their room.
    Scratch scratch = std::move(scratch_);
    std::vector<Touch>& touches = scratch.touches;
    FrameTouches(touches);
    const double now = engine_.time().unscaledTime;
    const float screenDpi = dpi();
    auto& gestures = scratch.gestures;  // listeners may add or remove gestures while we run
    gestures.assign(gestures_.begin(), gestures_.end());
    for (const auto& g : gestures) g->BeginFrame();
    for (const auto& g : gestures) g->ProcessTouches(touches, now, screenDpi);
    for (const auto& g : gestures) g->ResolveRequiredFailures();
    gestures.clear();  // a removed gesture goes now, not a frame later
    scratch_ = std::move(scratch);
}

}  // namespace host
