#include "host/render/FrameRenderer.h"

#include <algorithm>
#include <tuple>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/SortingGroup.h"
#include "host/render/SortingLayer.h"

namespace host {

namespace {

struct SortKey {
    int groupLayer, groupOrder, groupIndex;
    int layer, order, index;
    auto Tie() const { return std::tie(groupLayer, groupOrder, groupIndex, layer, order, index); }
};

struct Candidate {
    SortKey key;
    SpriteRenderer* renderer;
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
        list_.cameras.push_back(CameraPass{cam.pixelRect(), cam.backgroundColor(), cam.depth()});
        AddWorldSprites(cam, static_cast<int>(i));
        for (auto& pass : passes_) pass(list_, &cam, static_cast<int>(i));
    }
    for (auto& pass : passes_) pass(list_, nullptr, -1);
    return list_;
}

void FrameRenderer::AddWorldSprites(Camera& camera, int cameraIndex) {
    std::vector<Candidate> found;
    int index = 0;
    struct Frame {
        const Transform* t;
        const SortingGroup* group;
        int groupIndex;
    };
    std::vector<Frame> stack;
    const auto& roots = Engine::Current().world().roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({*it, nullptr, 0});
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        const GameObject* go = f.t->gameObject();
        if (!go->activeInHierarchy()) continue;
        const int here = index++;
        if (!f.group)
            if (auto* g = go->GetComponent<SortingGroup>(); g && g->enabled()) {
                f.group = g;
                f.groupIndex = here;
            }
        if (LayerMask::Contains(camera.cullingMask(), go->layer())) {
            for (auto* r : go->GetComponents<SpriteRenderer>()) {
                if (!r->enabled() || !r->sprite()) continue;
                const int layer = SortingLayer::GetLayerValueFromName(r->sortingLayerName());
                SortKey key{layer, r->sortingOrder(), here, layer, r->sortingOrder(), here};
                if (f.group) {
                    key.groupLayer = SortingLayer::GetLayerValueFromName(f.group->sortingLayerName());
                    key.groupOrder = f.group->sortingOrder();
                    key.groupIndex = f.groupIndex;
                }
                found.push_back({key, r});
            }
        }
        const auto& kids = f.t->children();
        for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back({*k, f.group, f.groupIndex});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key.Tie() < b.key.Tie(); });

    for (const auto& c : found) {
        const SpriteRenderer& r = *c.renderer;
        const Transform* t = r.transform();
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
        const Bounds b = r.bounds();
        cmd.worldRect = Rect::MinMaxRect(b.min().x, b.min().y, b.max().x, b.max().y);
        for (int i = 0; i < 4; ++i) {
            const Vector3 s = camera.WorldToScreenPoint(t->TransformPoint(lc[i]));
            cmd.corners[i] = Vector2(s.x, s.y);
        }
        // Screen pixels per sprite pixel, for borders of sliced sprites.
        const Sprite* sprite = r.sprite().Get();
        const float ppu = sprite->pixelsPerUnit() > 0 ? sprite->pixelsPerUnit() : 100.0f;
        const float unitsPerScreenPixel = 2.0f * camera.orthographicSize() / std::max(1.0f, camera.pixelRect().height);
        cmd.pixelScale = (1.0f / ppu) / unitsPerScreenPixel * t->lossyScale().y;
        list_.commands.push_back(std::move(cmd));
    }
}

}  // namespace host
