#pragma once
// DrawList: what one frame draws, in order. The frame renderer builds it; the SDL backend draws it and the
// null backend keeps it so tests can assert what would be drawn.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/render/Material.h"
#include "host/render/SpriteRenderer.h"

namespace host {

struct DrawCommand {
    enum class Kind { Sprite, Text, SolidRect };
    enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // Every member starts at its value below; a provided constructor also spares a new command the
    // zeroing of all of it that value-initialisation would do first.
    DrawCommand() {}

    Kind kind = Kind::Sprite;
    bool screenSpace = false;  // UI; false for world sprites
    int camera = -1;           // index into DrawList::cameras; -1 for screen-overlay UI
    Ref<Object> source;        // the component that asked for it
    Ref<Sprite> sprite;
    Material material;
    Color color = Color::white();
    // Corners in screen pixels (y up): bottom-left, top-left, top-right, bottom-right.
    Vector2 corners[4];
    // World sprites: the drawn box in world units.
    Rect worldRect;
    // World sprites: the renderer's sorting layer, a name kept for the whole process.
    std::string_view sortingLayer = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Sliced and tiled: how many screen pixels one sprite pixel covers (the border keeps its pixel size).
    float pixelScale = 1.0f;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Masks: only this screen rectangle is drawn.
    std::optional<Rect> clip;
    // Text runs.
    std::string text;
    std::string font;
    float fontSize = 0;
    bool bold = false;
    bool italic = false;

    // The screen-space box around the corners.
    Rect ScreenRect() const;
};

struct CameraPass {
    Rect pixelRect;
    Color clearColor;
    float depth = 0;
    bool clears = true;  // fill the rect with clearColor before the camera's commands
};

class DrawList {
public:
    std::vector<CameraPass> cameras;
    std::vector<DrawCommand> commands;
    void Clear() {
        cameras.clear();
        commands.clear();
    }
};

}  // namespace host
