#pragma once
// FrameRenderer: builds the frame's draw list at the render stage. For each camera, lowest depth first: its
// world sprites sorted by sorting layer, order, then hierarchy order (a sorting group sorts its subtree as
// one at the group's layer and order; a group inside a group sorts as one among its outer group's
// members), then the UI drawn with that camera; last the screen-overlay UI.
// The UI toolkit adds its canvases through a pass.

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "host/core/EngineService.h"
#include "host/render/DrawList.h"

namespace host {

class Camera;
class SortingGroup;
class SpriteRenderer;
class Transform;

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

    // Sprite renderers that are active and enabled, and sorting groups that come and go.
    void Register(SpriteRenderer& renderer);
    void Unregister(SpriteRenderer& renderer);
    void TouchGroups() { dirty_ = true; }

private:
    // A renderer's place in the hierarchy and the innermost sorting group around it, found by a walk of the
    // world that runs only when the hierarchy or the set of renderers changed.
    struct Placed {
        SpriteRenderer* renderer;
        const Transform* transform;
        int index;
        int group;  // into groups_, -1 for none
    };
    // A sorting group met on the walk, with its hierarchy index and the group around it (-1 for none).
    struct PlacedGroup {
        const SortingGroup* group;
        int index;
        int outer;
    };
    // One level of a draw's sort: the sorting layer, order and hierarchy index of the draw itself or of a
    // sorting group around it.
    struct SortPart {
        int layer, order, index;
        bool operator==(const SortPart&) const = default;
    };
    // A sprite the camera draws, its sort key being `levels` parts from `first` in keys_: outermost group
    // first, the renderer last. Compared level by level, members of one group stay together and sort
    // among themselves; `placed` (its place in placed_) breaks ties as a stable sort would.
    struct Candidate {
        std::uint32_t first;
        std::uint32_t levels;
        std::uint32_t placed;
        bool operator==(const Candidate&) const = default;
    };
    // A camera's sprites of the last frame, before and after sorting: when this frame's are the same, so
    // is their order, and the sort is skipped (a frame in which nothing changed sorting order).
    struct LastSort {
        std::vector<SortPart> keys;
        std::vector<Candidate> found;
        std::vector<Candidate> sorted;
    };
    void Place();
    void AddWorldSprites(Camera& camera, int cameraIndex);
    static bool Before(const std::vector<SortPart>& keys, const Candidate& a, const Candidate& b);

    DrawList list_;
    std::vector<Pass> passes_;
    std::unordered_set<const SpriteRenderer*> renderers_;
    std::vector<Placed> placed_;
    std::vector<PlacedGroup> groups_;
    // Kept from frame to frame so a steady frame allocates nothing.
    std::vector<Candidate> found_;
    std::vector<SortPart> keys_;
    std::vector<LastSort> lastSorts_;  // by camera index
    std::vector<Camera*> cameras_;
    std::uint64_t placedVersion_ = ~std::uint64_t(0);
    bool dirty_ = true;
};

}  // namespace host
