#pragma once
// UIDrawPass: adds the canvases to the frame's draw list (see FrameRenderer). Overlay canvases come last,
// over everything; a screen-camera canvas comes with its camera (with none, as an overlay); a world
// canvas with every camera that sees its layer. Canvases draw back to front by sorting order, then the
// order they were enabled, a nested canvas that overrides sorting as a canvas of its own; inside, in
// hierarchy order. Images become sprite (or solid) commands, texts one command per run of one style on
// a line; masks above a graphic give its clip rectangle.

namespace host {

class Camera;
class DrawList;

class UIDrawPass {
public:
    // Registers the pass with the frame renderer once per engine.
    static void Install();
    static void Draw(DrawList& list, Camera* camera, int cameraIndex);
};

}  // namespace host
