#pragma once
// FrameRenderer: builds the frame's draw list at the render stage. For each camera, lowest depth first: its
// world sprites sorted by sorting layer, order, then hierarchy order (a sorting group sorts its subtree as
// one at the group's layer and order), then the UI drawn with that camera; last the screen-overlay UI.
// The UI toolkit adds its canvases through a pass.

#include <functional>
#include <vector>

#include "host/core/EngineService.h"
#include "host/render/DrawList.h"

namespace host {

class Camera;

class FrameRenderer final : public EngineService {
public:
    // Adds UI commands: called once per camera (with its index in the draw list) and once with nullptr
    // and -1 for the screen overlay.
    using Pass = std::function<void(DrawList& list, Camera* camera, int cameraIndex)>;

    void AddPass(Pass pass) { passes_.push_back(std::move(pass)); }
    // The last frame's list.
    const DrawList& drawList() const { return list_; }
    // Builds the list now (the render stage does this every frame).
    const DrawList& Build();

    void OnFrameStage(FrameStage stage) override;

private:
    void AddWorldSprites(Camera& camera, int cameraIndex);
    DrawList list_;
    std::vector<Pass> passes_;
};

}  // namespace host
