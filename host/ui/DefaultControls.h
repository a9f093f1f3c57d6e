#pragma once
// DefaultControls: the standard UI objects, built the same way everywhere: a rect transform, the UI
// layer (5), and the components of the control with their usual children.

#include <string_view>

#include "host/core/GameObject.h"

namespace host {

class Button;
class Canvas;
class Image;
class Text;

class DefaultControls {
public:
    static constexpr int kUILayer = 5;

    // An object with a rect transform, on the UI layer (or the parent's layer). It sits at its anchors
    // (anchored position zero), wherever the parent's pivot puts the parent's rect.
    static GameObject* CreateUIObject(std::string_view name, Transform* parent = nullptr);
    // A screen overlay canvas with a canvas scaler and a graphic raycaster.
    static Canvas* CreateCanvas(std::string_view name = "Canvas", Transform* parent = nullptr);
    static Image* CreateImage(std::string_view name = "Image", Transform* parent = nullptr);
    static Text* CreateText(std::string_view name = "Text", Transform* parent = nullptr);
    // An image with a button and a child text "Text" stretched over it; 160 x 30.
    static Button* CreateButton(std::string_view name = "Button", Transform* parent = nullptr);
};

}  // namespace host
