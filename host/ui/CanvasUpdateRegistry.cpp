/*
 * Keeps canvases and layout requests as Ref handles that can go dead, so each is resolved before
 * use. An update prunes dead canvases, scales and fits the roots, then rebuilds layouts, which
 * therefore see the final canvas size. It runs at the layout stage of the frame or when Canvas
 * forces it.
 */
#include "host/ui/CanvasUpdateRegistry.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UIDrawPass.h"

namespace host {

CanvasUpdateRegistry& CanvasUpdateRegistry::Instance() {
    return Engine::Current().Service<CanvasUpdateRegistry>();
}

void CanvasUpdateRegistry::RegisterCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    // Registering twice keeps the old order; unregistering first earns a new, higher one.
    if (std::find(canvases_.begin(), canvases_.end(), ref) != canvases_.end()) return;
    canvas.renderOrder_ = nextRenderOrder_++;
    canvases_.push_back(ref);
    UIDrawPass::Install();
}

void CanvasUpdateRegistry::UnregisterCanvas(Canvas& canvas) {
    std::erase(canvases_, Ref<Canvas>(&canvas));
}

std::vector<Canvas*> CanvasUpdateRegistry::canvases() const {
    std::vector<Canvas*> out;
    out.reserve(canvases_.size());
    for (const auto& c : canvases_)
        if (Canvas* canvas = c.Get()) out.push_back(canvas);
    return out;
}

void CanvasUpdateRegistry::QueueLayoutRebuild(RectTransform& layoutRoot) {
    Ref<RectTransform> ref(&layoutRoot);
    if (std::find(pendingLayouts_.begin(), pendingLayouts_.end(), ref) == pendingLayouts_.end())
        pendingLayouts_.push_back(ref);
}

void CanvasUpdateRegistry::UpdateCanvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    for (Canvas* canvas : canvases()) {
        if (!canvas->isRootCanvas()) continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Handle();
        // Must follow the scaler, whose factor divides the screen size here.
        canvas->FitToScreen();
    }
    // Rebuilds can queue more (a fitter resizing a group's parent); take them in rounds, outer roots
    // first so an inner root queued under an outer one is laid out once with it.
    for (int round = 0; round < 4 && !pendingLayouts_.empty(); ++round) {
        std::vector<Ref<RectTransform>> batch;
        // Emptying the queue first lets requests made during these rebuilds collect for the next
        // round.
        batch.swap(pendingLayouts_);
        std::vector<RectTransform*> roots;
        for (const auto& r : batch)
            if (RectTransform* rt = r.Get()) roots.push_back(rt);
        for (RectTransform* rt : roots) {
            // With a panel and its child both queued, only the panel is rebuilt.
            const bool nested = std::any_of(roots.begin(), roots.end(), [rt](RectTransform* other) {
                return other != rt && rt->IsChildOf(other);
            });
            if (!nested) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
        }
    }
    // Requests left after four rounds are dropped, so layouts that keep queueing each other cannot
    // hold up the frame forever.
    pendingLayouts_.clear();
}

void CanvasUpdateRegistry::OnFrameStage(FrameStage stage) {
    if (stage == FrameStage::Layout) UpdateCanvases();
}

}  // namespace host
