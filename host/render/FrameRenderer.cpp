/*
 * Builds the draw list at the Render stage. For each camera, in the order Camera::GetAllCameras
 * gives, it adds a pass entry, the sorted world sprites and then whatever the registered passes
 * append. Two caches save work between frames: Place keeps the hierarchy walk until the hierarchy
 * version or the set of renderers changes, and each camera index keeps its last sort until the
 * keys change. Transforms, colours and the rest of a command are read afresh each time.
 */
#include "host/render/FrameRenderer.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/SortingGroup.h"
#include "host/math/Quaternion.h"
#include "host/render/SortingLayer.h"

namespace host {

void FrameRenderer::OnFrameStage(FrameStage stage) {
    if (stage == FrameStage::Render) Build();
}

const DrawList& FrameRenderer::Build() {
    list_.Clear();
    Camera::GetAllCameras(cameras_);
    for (std::size_t i = 0; i < cameras_.size(); ++i) {
        Camera& cam = *cameras_[i];
        list_.cameras.push_back(CameraPass{cam.pixelRect(), cam.backgroundColor(), cam.depth(), cam.clearsBackground()});
        AddWorldSprites(cam, static_cast<int>(i));
        for (auto& pass : passes_) pass(list_, &cam, static_cast<int>(i));
    }
    // The call without a camera comes last, so commands for the whole screen follow those of every
    // camera.
    for (auto& pass : passes_) pass(list_, nullptr, -1);
    return list_;
}

void FrameRenderer::Register(SpriteRenderer& renderer) {
    renderers_.insert(&renderer);
    dirty_ = true;
}

void FrameRenderer::Unregister(SpriteRenderer& renderer) {
    renderers_.erase(&renderer);
    // placed_ still holds the raw pointer after this; the flag makes Place drop it before
    // AddWorldSprites reads the list again.
    dirty_ = true;
}

void FrameRenderer::Place() {
    const std::uint64_t version = Engine::Current().world().hierarchyVersion();
    if (!dirty_ && version == placedVersion_) return;
    placed_.clear();
    groups_.clear();
    placedVersion_ = version;
    dirty_ = false;
    if (renderers_.empty()) return;
    int index = 0;
    struct Frame {
        const Transform* t;
        int group;
    };
    // The explicit stack gives a depth-first walk with parents before children. Roots and children
    // are pushed in reverse so that the first of them is popped first.
    std::vector<Frame> stack;
    const auto& roots = Engine::Current().world().roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({*it, -1});
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        const GameObject* go = f.t->gameObject();
        // Children are pushed only further down, so an inactive object leaves out its whole
        // subtree and uses up no index.
        if (!go->activeInHierarchy()) continue;
        const int here = index++;
        const int outer = f.group;
        for (const auto& component : go->components()) {
            Component* c = component.get();
            if (c == f.t || c->IsBeingDestroyed()) continue;
            // Only the first enabled group on an object counts: once it is taken, f.group differs
            // from outer and this test fails.
            if (f.group == outer)
                if (auto* g = dynamic_cast<SortingGroup*>(c); g && g->enabled()) {
                    groups_.push_back({g, here, outer});
                    f.group = static_cast<int>(groups_.size()) - 1;
                    continue;
                }
            if (auto* r = dynamic_cast<SpriteRenderer*>(c); r && renderers_.count(r))
                placed_.push_back({r, f.t, here, f.group});
        }
        const auto& kids = f.t->children();
        for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back({*k, f.group});
    }
}

// Compares from the outermost group inwards, so a group's sprites sort as one block against
// outsiders. A sprite of order 5 in a group of order 0 comes before a loose sprite of order 2 on
// the same layer, because 0 and 2 are compared first. The index keeps two groups of equal layer
// and order from mixing.
bool FrameRenderer::Before(const std::vector<SortPart>& keys, const Candidate& a, const Candidate& b) {
    const SortPart* x = keys.data() + a.first;
    const SortPart* y = keys.data() + b.first;
    const std::uint32_t levels = std::min(a.levels, b.levels);
    for (std::uint32_t i = 0; i < levels; ++i) {
        if (x[i].layer != y[i].layer) return x[i].layer < y[i].layer;
        if (x[i].order != y[i].order) return x[i].order < y[i].order;
        if (x[i].index != y[i].index) return x[i].index < y[i].index;
    }
    if (a.levels != b.levels) return a.levels < b.levels;
    // Each candidate has its own place, so no two different ones compare equal.
    return a.placed < b.placed;
}

void FrameRenderer::AddWorldSprites(Camera& camera, int cameraIndex) {
    Place();
    found_.clear();
    keys_.clear();
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Placed& p = placed_[i];
        SpriteRenderer* r = p.renderer;
        if (!r->sprite() || !LayerMask::Contains(camera.cullingMask(), r->gameObject()->layer())) continue;
        const auto first = static_cast<std::uint32_t>(keys_.size());
        // The chain runs from the innermost group outwards, while Before wants the outermost
        // first. For group 2 inside group 0, the parts are pushed as 2, 0, reversed to 0, 2, and
        // the sprite's own part is added last.
        for (int g = p.group; g >= 0; g = groups_[static_cast<std::size_t>(g)].outer) {
            const PlacedGroup& pg = groups_[static_cast<std::size_t>(g)];
            keys_.push_back({pg.group->sortingLayerValue(), pg.group->sortingOrder(), pg.index});
        }
        std::reverse(keys_.begin() + first, keys_.end());
        keys_.push_back({r->sortingLayerValue(), r->sortingOrder(), p.index});
        found_.push_back(
            {first, static_cast<std::uint32_t>(keys_.size()) - first, static_cast<std::uint32_t>(i)});
    }
    if (lastSorts_.size() <= static_cast<std::size_t>(cameraIndex))
        lastSorts_.resize(static_cast<std::size_t>(cameraIndex) + 1);
    LastSort& last = lastSorts_[static_cast<std::size_t>(cameraIndex)];
    // Equal candidates and keys must sort the same way, so the earlier result stands. It holds
    // indexes into placed_, not pointers, and so stays usable after Place has rebuilt that list.
    if (found_ != last.found || keys_ != last.keys) {
        // From here the keys live in last.keys, which is what the comparison reads. The candidates
        // are saved before sorting, because the next frame compares its own unsorted list with
        // them.
        std::swap(keys_, last.keys);
        last.found.assign(found_.begin(), found_.end());
        // Ties broken by the place in the walk make this order the stable one; std::sort needs no buffer.
        std::sort(found_.begin(), found_.end(),
                  [&](const Candidate& a, const Candidate& b) { return Before(last.keys, a, b); });
        std::swap(found_, last.sorted);
    }
    const std::vector<Candidate>& sorted = last.sorted;

    // World to screen for this camera, worked out once.
    const Quaternion inverse = Quaternion::Inverse(camera.transform()->rotation());
    // An unrotated camera skips the quaternion product for each corner.
    const bool turned = !(camera.transform()->rotation() == Quaternion::identity());
    const Vector3 eye = camera.transform()->position();
    const Rect pixels = camera.pixelRect();
    const float halfH = camera.orthographicSize();
    const float halfW = halfH * camera.aspect();
    auto toScreen = [&](const Vector3& world) {
        const Vector3 local = turned ? inverse * (world - eye) : world - eye;
        return Vector2(pixels.x + (local.x / halfW + 1.0f) * 0.5f * pixels.width,
                       pixels.y + (local.y / halfH + 1.0f) * 0.5f * pixels.height);
    };
    // Size 5 on a rectangle 1000 pixels high gives 10 / 1000 = 0.01 units per pixel; a sprite with
    // 0.02 units per pixel and scaleY 1 then gets a pixelScale of 2.
    const float unitsPerScreenPixel = 2.0f * halfH / std::max(1.0f, pixels.height);

    list_.commands.reserve(list_.commands.size() + sorted.size());
    for (const Candidate& c : sorted) {
        SpriteRenderer* renderer = placed_[c.placed].renderer;
        const SpriteRenderer& r = *renderer;
        const SpriteRenderer::WorldBox& box = r.worldBox();
        DrawCommand& cmd = list_.commands.emplace_back();
        cmd.kind = DrawCommand::Kind::Sprite;
        cmd.camera = cameraIndex;
        cmd.source = Ref<Object>(renderer);
        cmd.sprite = r.sprite();
        cmd.material = r.material();
        cmd.color = r.color();
        cmd.sortingLayer = r.keptSortingLayerName();
        cmd.sortingOrder = r.sortingOrder();
        cmd.flipX = r.flipX();
        cmd.flipY = r.flipY();
        cmd.drawMode = r.drawMode();
        for (int i = 0; i < 4; ++i) cmd.corners[i] = toScreen(box.corners[i]);
        cmd.worldRect = box.rect;
        // Screen pixels per sprite pixel, for borders of sliced sprites.
        cmd.pixelScale = box.unitsPerPixel / unitsPerScreenPixel * box.scaleY;
    }
}

}  // namespace host
