/*
 * Turns the visible canvases into draw commands, one call of Draw per camera plus one with a null
 * camera for overlays. Draw picks and sorts the batches, chooses a projection to screen points for
 * each, and walks its hierarchy with DrawSubtree, which hands graphics to AddImage or AddText. The
 * order in which commands are appended is the back-to-front order, so a change to the sorting or
 * the walk changes what covers what.
 */
#include "host/ui/UIDrawPass.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/LayerMask.h"
#include "host/render/Camera.h"
#include "host/render/DrawList.h"
#include "host/render/FrameRenderer.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RichText.h"
#include "host/ui/Text.h"

namespace host {

namespace {

// Marks an engine as having the pass, so it is added once.
class UIDrawPassInstalled final : public EngineService {};

using ToScreen = std::function<Vector2(const Vector3&)>;

// A canvas drawn as a unit: a root, or a nested canvas that overrides sorting.
bool IsBatch(const Canvas& c) {
    return c.isRootCanvas() || c.overrideSorting();
}

// Goes from local space through world space to the screen, in the order lower left, upper left,
// upper right, lower right. All four corners are projected separately, so a rotated or perspective
// rectangle keeps its shape.
void SetCorners(DrawCommand& cmd, const Transform& t, const Rect& local, const ToScreen& toScreen) {
    const Matrix4x4& m = t.localToWorldMatrix();
    const Vector3 lc[4] = {{local.xMin(), local.yMin(), 0},
                           {local.xMin(), local.yMax(), 0},
                           {local.xMax(), local.yMax(), 0},
                           {local.xMax(), local.yMin(), 0}};
    for (int i = 0; i < 4; ++i) cmd.corners[i] = toScreen(m.MultiplyPoint3x4(lc[i]));
}

std::optional<Rect> ScreenClip(const Graphic& g, const ToScreen& toScreen) {
    const std::optional<Rect> clip = g.ClipRect();
    if (!clip) return clip;
    const Vector2 a = toScreen({clip->xMin(), clip->yMin(), 0});
    const Vector2 b = toScreen({clip->xMax(), clip->yMax(), 0});
    // Projection can swap which corner is smaller, so the bounds are sorted again: corners (30, 5)
    // and (10, 25) give the rectangle (10, 5) to (30, 25).
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void AddImage(DrawList& list, Image& image, int cameraIndex, const ToScreen& toScreen) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    // A mask that hides its own graphic leaves out only this image's command; the graphics below
    // it are still visited by DrawSubtree.
    if (const Mask* mask = rt->uiComponents().mask;
        mask && !mask->IsBeingDestroyed() && mask->MaskEnabled() && !mask->showMaskGraphic())
        return;
    DrawCommand cmd;
    cmd.screenSpace = true;
    cmd.camera = cameraIndex;
    cmd.source = Ref<Object>(&image);
    cmd.material = image.material();
    cmd.color = image.drawColor();
    cmd.clip = ScreenClip(image, toScreen);
    Sprite* sprite = image.activeSprite();
    cmd.kind = sprite ? DrawCommand::Kind::Sprite : DrawCommand::Kind::SolidRect;
    cmd.sprite = sprite;
    // The mesh's first quad spans the drawn rect for simple images; sliced and filled are drawn from the
    // whole rect by the backend.
    Rect local = rt->rect();
    if (image.type() == Image::Type::Simple && image.preserveAspect()) {
        const UIMesh mesh = image.GenerateMesh();
        // In the quad order of UIMesh, vertex 3 is the lower left and vertex 1 the upper right, so
        // these two give the aspect-corrected rectangle. With fewer than four vertices the full
        // rect is kept.
        if (mesh.vertices.size() >= 4)
            local = Rect::MinMaxRect(mesh.vertices[3].position.x, mesh.vertices[3].position.y,
                                     mesh.vertices[1].position.x, mesh.vertices[1].position.y);
    }
    SetCorners(cmd, *rt, local, toScreen);
    switch (image.type()) {
        case Image::Type::Sliced:
            cmd.drawMode = SpriteDrawMode::Sliced;
            break;
        case Image::Type::Tiled:
            cmd.drawMode = SpriteDrawMode::Tiled;
            break;
        default:
            cmd.drawMode = SpriteDrawMode::Simple;
            break;
    }
    // Measures how many screen units one world unit covers, by projecting a unit step along x,
    // then applies the object's own scale.
    const float screenPerUnit = (toScreen({1, 0, 0}) - toScreen({0, 0, 0})).magnitude() * rt->lossyScale().x;
    // Screen size of one sprite pixel: with one screen unit per world unit, a scale of 2 and 100
    // pixels per unit, it is 2 / 100 = 0.02. The lower bound prevents a division by zero.
    cmd.pixelScale = screenPerUnit / std::max(0.0001f, image.pixelsPerUnit());
    if (image.type() == Image::Type::Filled) {
        // The command's enum sits one above the image's, so fill method 0 becomes 1. Both enums
        // must keep the same order for this cast to hold.
        cmd.fill = static_cast<DrawCommand::FillMethod>(static_cast<int>(image.fillMethod()) + 1);
        cmd.fillAmount = image.fillAmount();
        cmd.fillOrigin = image.fillOrigin();
        cmd.fillClockwise = image.fillClockwise();
    }
    list.commands.push_back(std::move(cmd));
}

void AddText(DrawList& list, Text& text, int cameraIndex, const ToScreen& toScreen) {
    const RectTransform* rt = text.rectTransform();
    if (!rt) return;
    const TextLayout layout = text.GenerateLayout();
    const std::optional<Rect> clip = ScreenClip(text, toScreen);
    // The part of the drawn alpha that does not come from the text's own colour: a drawn alpha of
    // 0.25 over a colour alpha of 0.5 gives 0.5. A colour alpha of zero is divided by 1 instead.
    const float fade = text.drawColor().a / (text.color().a > 0 ? text.color().a : 1.0f);
    const float screenPerUnit = (toScreen({0, 1, 0}) - toScreen({0, 0, 0})).magnitude() * rt->lossyScale().y;
    // Runs of visible glyphs of one style on one line.
    std::size_t i = 0;
    const auto& glyphs = layout.glyphs;
    while (i < glyphs.size()) {
        const TextGlyph& first = glyphs[i];
        // Tags and line breaks draw nothing, so a run cannot begin on one.
        if (first.source.isTag || first.source.code == U'\n') {
            ++i;
            continue;
        }
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.screenSpace = true;
        cmd.camera = cameraIndex;
        cmd.source = Ref<Object>(&text);
        cmd.material = text.material();
        cmd.color = first.color;
        // A glyph with a colour of its own gets the fade applied here; other glyphs keep the
        // layout's colour unchanged.
        if (first.source.color) cmd.color.a *= fade;
        cmd.clip = clip;
        cmd.font = text.font().name();
        // Font size in screen units, so size 20 at a scale of 1.5 is requested as 30.
        cmd.fontSize = first.source.size * screenPerUnit;
        cmd.bold = first.source.bold;
        cmd.italic = first.source.italic;
        Rect box = first.quad;
        std::size_t j = i;
        // Extends the run until the line, size, weight, slant or colour changes, or a line break
        // comes. For "ab", a bold tag and "cd", the first run takes "ab", passes over the tag and
        // stops at "c", which then starts the second run.
        for (; j < glyphs.size(); ++j) {
            const TextGlyph& g = glyphs[j];
            if (g.source.isTag) continue;  // tags inside a run take no room
            const bool sameLine = g.quad.yMin() == first.quad.yMin();
            const bool sameStyle = g.source.size == first.source.size && g.source.bold == first.source.bold &&
                                   g.source.italic == first.source.italic && g.color == first.color;
            if (!sameLine || !sameStyle || g.source.code == U'\n') break;
            cmd.text += RichText::EncodeUtf8(std::u32string_view(&g.source.code, 1));
            // The left edge stays that of the first glyph and the right edge follows the latest,
            // while the vertical bounds grow to hold the tallest glyph so far.
            box = Rect::MinMaxRect(box.xMin(), std::min(box.yMin(), g.quad.yMin()), g.quad.xMax(),
                                   std::max(box.yMax(), g.quad.yMax()));
        }
        // Continues at the glyph that ended the run. Stepping by one when nothing was taken keeps
        // the outer loop from standing still.
        i = j == i ? i + 1 : j;
        if (cmd.text.empty()) continue;
        SetCorners(cmd, *rt, box, toScreen);
        list.commands.push_back(std::move(cmd));
    }
}

// Appends an object's graphics before those of its children, so children cover their parent and
// later siblings cover earlier ones. An inactive object ends the walk for its whole subtree.
void DrawSubtree(DrawList& list, const Transform& t, const Canvas& batch, int cameraIndex,
                 const ToScreen& toScreen) {
    const GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    if (const auto* rt = dynamic_cast<const RectTransform*>(&t)) {
        const UIComponentCache& parts = rt->uiComponents();
        // The batch's own canvas is exempt, or an overriding nested canvas would return at once
        // when drawn as its own batch. A nested canvas without its own sorting is drawn inline
        // with its parent.
        if (Canvas* c = parts.canvas; c && c != &batch) {
            if (!c->isActiveAndEnabled() || c->overrideSorting()) return;  // hidden, or a batch of its own
        }
        for (const auto& e : parts.graphics) {
            if (!e.live()) continue;
            if (auto* image = dynamic_cast<Image*>(e.item))
                AddImage(list, *image, cameraIndex, toScreen);
            else if (auto* text = dynamic_cast<Text*>(e.item))
                AddText(list, *text, cameraIndex, toScreen);
        }
    }
    for (const Transform* child : t.children()) DrawSubtree(list, *child, batch, cameraIndex, toScreen);
}

}  // namespace

void UIDrawPass::Install() {
    Engine& engine = Engine::Current();
    if (engine.FindService<UIDrawPassInstalled>()) return;
    engine.Service<UIDrawPassInstalled>();
    engine.Service<FrameRenderer>().AddPass(&UIDrawPass::Draw);
}

void UIDrawPass::Draw(DrawList& list, Camera* camera, int cameraIndex) {
    std::vector<Canvas*> batches;
    // Nested canvases that do not override sorting are left out here, because DrawSubtree reaches
    // them from their parent batch.
    for (Canvas* c : CanvasUpdateRegistry::Instance().canvases())
        if (IsBatch(*c) && c->IsShown()) batches.push_back(c);
    // Lower sorting orders are drawn first and end up behind. Enabling order breaks ties, and a
    // remaining tie keeps the registry's order.
    std::stable_sort(batches.begin(), batches.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->renderOrder() < b->renderOrder();
    });
    // Canvases that are not in world space already have their world x and y in screen units, so z
    // is simply dropped.
    const ToScreen screenIsWorld = [](const Vector3& p) { return Vector2(p.x, p.y); };
    for (Canvas* c : batches) {
        const Canvas::RenderMode mode = c->renderMode();
        Camera* own = c->rootCanvas()->worldCamera();
        if (mode == Canvas::RenderMode::WorldSpace) {
            // A world canvas needs a camera to project it, so the overlay call skips it, as does a
            // camera whose culling mask lacks its layer.
            if (!camera || !LayerMask::Contains(camera->cullingMask(), c->gameObject()->layer())) continue;
            const ToScreen project = [camera](const Vector3& p) {
                const Vector3 s = camera->WorldToScreenPoint(p);
                return Vector2(s.x, s.y);
            };
            DrawSubtree(list, *c->transform(), *c, cameraIndex, project);
            continue;
        }
        const bool withCamera =
            mode == Canvas::RenderMode::ScreenSpaceCamera && own && own->isActiveAndEnabled();
        // With a usable camera the canvas is drawn only in that camera's call. Without one, or
        // when it is disabled, the canvas waits for the null-camera call and is drawn with index
        // -1.
        if (withCamera ? own != camera : camera != nullptr) continue;
        DrawSubtree(list, *c->transform(), *c, withCamera ? cameraIndex : -1, screenIsWorld);
    }
}

}  // namespace host
