#pragma once
// UISampleScene: the framework's sample UI on a scene's UI root, in the boot scene's style for the
// 540 x 960 portrait window: the UI manager with its alert manager (toasts rise from just above the
// middle of the screen) and a full-screen loading blocker that takes every click.
//
//   host::BuildScope build(world);                      // the managers wake with the whole tree
//   UISampleScene::RegisterTemplates(engine.templates());
//   UISampleScene::Build(*uiRoot, *canvas->transform());
//
// Templates: "AlertItem" (one toast).

#include "host/core/Templates.h"

namespace host {
class GameObject;
class Transform;
}  // namespace host

namespace tarn::ui {

class UIManager;

class UISampleScene {
public:
    static constexpr const char* kAlertItemTemplate = "AlertItem";

    static void RegisterTemplates(host::Templates& templates);
    // Adds the UI manager and the alert manager to uiRoot, and the toast layer and the blocker (last, so
    // drawn on top) to the canvas. Call inside a build step, before the canvas wakes.
    static UIManager* Build(host::GameObject& uiRoot, host::Transform& canvas);

    // One toast: a row of text lines and icons in the middle of a 440 x 64 strip.
    static host::GameObject* BuildAlertItem();
};

}  // namespace tarn::ui
