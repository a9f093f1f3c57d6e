#pragma once
// CanvasUpdateRegistry: the engine service behind the UI's end-of-frame update. It keeps the enabled
// canvases in the order they were enabled, and at FrameStage::Layout (or on ForceUpdateCanvases) it
// applies the canvas scalers, fits the root canvases to the screen and runs the queued layout rebuilds.

#include <vector>

#include "host/core/EngineService.h"
#include "host/core/Ref.h"

namespace host {

class Canvas;
class RectTransform;

class CanvasUpdateRegistry final : public EngineService {
public:
    static CanvasUpdateRegistry& Instance();

    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Enabled canvases, in the order they were enabled; dead entries are skipped.
    std::vector<Canvas*> canvases() const;

    void QueueLayoutRebuild(RectTransform& layoutRoot);
    std::size_t pendingLayoutCount() const { return pendingLayouts_.size(); }
    bool performingLayout() const { return performingLayout_; }
    void SetPerformingLayout(bool value) { performingLayout_ = value; }

    void UpdateCanvases();
    void OnFrameStage(FrameStage stage) override;

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<RectTransform>> pendingLayouts_;
    int nextRenderOrder_ = 0;
    bool performingLayout_ = false;
};

}  // namespace host
