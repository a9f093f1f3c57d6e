#include "host/render/FrameRenderer.h"

#include <algorithm>
#include <tuple>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/SortingGroup.h"
#include "host/math/Quaternion.h"
#include "host/render/SortingLayer.h"

namespace host {

namespace {

// One level of a draw's sort: the sorting layer, order and hierarchy index of the draw itself or of a
// sorting group around it.
struct SortPart {
    int layer, order, index;
    auto Tie() const { return std::tie(layer, order, index); }
    bool operator<(const SortPart& o) const { return Tie() < o.Tie(); }
};

// Outermost group first, the renderer last: compared level by level, members of one group stay together
// and sort among themselves.
using SortKey = std::vector<SortPart>;

struct Candidate {
    SortKey key;
    SpriteRenderer* renderer;
    const Transform* transform;
};

}  // namespace

void FrameRenderer::OnFrameStage(FrameStage stage) {
    if (stage == FrameStage::Render) Build();
}

const DrawList& FrameRenderer::Build() {
    list_.Clear();
    const auto cameras = Camera::allCameras();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Camera& cam = *cameras[i];
        list_.cameras.push_back(CameraPass{cam.pixelRect(), cam.backgroundColor(), cam.depth(), cam.clearsBackground()});
        AddWorldSprites(cam, static_cast<int>(i));
        for (auto& pass : passes_) pass(list_, &cam, static_cast<int>(i));
    }
    for (auto& pass : passes_) pass(list_, nullptr, -1);
    return list_;
}

void FrameRenderer::Register(SpriteRenderer& renderer) {
    renderers_.insert(&renderer);
    dirty_ = true;
}

void FrameRenderer::Unregister(SpriteRenderer& renderer) {
    renderers_.erase(&renderer);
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
    std::vector<Frame> stack;
    const auto& roots = Engine::Current().world().roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({*it, -1});
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        const GameObject* go = f.t->gameObject();
        if (!go->activeInHierarchy()) continue;
        const int here = index++;
        const int outer = f.group;
        for (const auto& component : go->components()) {
            Component* c = component.get();
            if (c == f.t || c->IsBeingDestroyed()) continue;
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

void FrameRenderer::AddWorldSprites(Camera& camera, int cameraIndex) {
    Place();
    std::vector<Candidate> found;
    found.reserve(placed_.size());
    for (const Placed& p : placed_) {
        SpriteRenderer* r = p.renderer;
        if (!r->sprite() || !LayerMask::Contains(camera.cullingMask(), r->gameObject()->layer())) continue;
        SortKey key{{r->sortingLayerValue(), r->sortingOrder(), p.index}};
        for (int g = p.group; g >= 0; g = groups_[static_cast<std::size_t>(g)].outer) {
            const PlacedGroup& pg = groups_[static_cast<std::size_t>(g)];
            key.push_back({SortingLayer::GetLayerValueFromName(pg.group->sortingLayerName()),
                           pg.group->sortingOrder(), pg.index});
        }
        std::reverse(key.begin(), key.end());
        found.push_back({std::move(key), r, p.transform});
    }

    // World to screen for this camera, worked out once.
    const Quaternion inverse = Quaternion::Inverse(camera.transform()->rotation());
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
    const float unitsPerScreenPixel = 2.0f * halfH / std::max(1.0f, pixels.height);

    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });

    for (const auto& c : found) {
        const SpriteRenderer& r = *c.renderer;
        const Transform* t = c.transform;
        const Rect local = r.localRect();
        const Vector3 lc[4] = {{local.xMin(), local.yMin(), 0}, {local.xMin(), local.yMax(), 0},
                               {local.xMax(), local.yMax(), 0}, {local.xMax(), local.yMin(), 0}};
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Sprite;
        cmd.camera = cameraIndex;
        cmd.source = Ref<Object>(c.renderer);
        cmd.sprite = r.sprite();
        cmd.material = r.material();
        cmd.color = r.color();
        cmd.sortingLayer = r.sortingLayerName();
        cmd.sortingOrder = r.sortingOrder();
        cmd.flipX = r.flipX();
        cmd.flipY = r.flipY();
        cmd.drawMode = r.drawMode();
        const Matrix4x4& m = t->localToWorldMatrix();
        Vector3 world[4];
        for (int i = 0; i < 4; ++i) {
            world[i] = m.MultiplyPoint3x4(lc[i]);
            cmd.corners[i] = toScreen(world[i]);
        }
        cmd.worldRect = Rect::Enclosing(world);
        // Screen pixels per sprite pixel, for borders of sliced sprites.
        const Sprite* sprite = r.sprite().Get();
        const float ppu = sprite->pixelsPerUnit() > 0 ? sprite->pixelsPerUnit() : 100.0f;
        cmd.pixelScale = (1.0f / ppu) / unitsPerScreenPixel * t->lossyScale().y;
        list_.commands.push_back(std::move(cmd));
    }
}

}  // namespace host
