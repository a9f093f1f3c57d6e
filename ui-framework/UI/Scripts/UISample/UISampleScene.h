#pragma once
// UISampleScene: the framework's sample UI on a scene's UI root, in the boot scene's style for the
// 540 x 960 portrait window: the UI manager with a popup manager that links "MessageBox", an alert
// manager (toasts rise from just above the middle of the screen) and a full-screen loading blocker that
// takes every click; and the sample panel with its three buttons. Every panel and button wears the skin
// (UISkin).
//
//   host::BuildScope build(world);                      // the managers wake with the whole tree
//   UISampleScene::RegisterTemplates(engine.templates());
//   UISampleScene::BuildPanel(*safeArea);               // under the title
//   UISampleScene::Build(*uiRoot, *canvas->transform());
//
// Templates: "AlertItem" (one toast) and "MessageBox" (the message box popup).

#include <functional>

#include "host/core/Templates.h"

namespace host {
class GameObject;
class Transform;
}  // namespace host

namespace tarn::ui {

class UIManager;
class UIMessageBox;

class UISampleScene {
public:
    static constexpr const char* kAlertItemTemplate = "AlertItem";
    static constexpr const char* kMessageBoxTemplate = "MessageBox";

    static void RegisterTemplates(host::Templates& templates);
    // Adds the UI manager, the popup manager and the alert manager to uiRoot, and the popup layer, the
    // toast layer and the blocker (last, so drawn on top) to the canvas. Call inside a build step, before
    // the canvas wakes.
    static UIManager* Build(host::GameObject& uiRoot, host::Transform& canvas);
    // The sample panel, 400 x 272, centred 270 px below the middle, under the title of `parent`.
    static host::GameObject* BuildPanel(host::Transform& parent);

    // One toast: a row of text lines and icons inside the skin's 440 x 72 alert box (a small panel on a
    // shadow), readable over any screen.
    static host::GameObject* BuildAlertItem();
    // The message box: a 480 x 400 panel over a dimming overlay, sliding up from below the screen; a
    // title, a body and the six rows of one toggle group, all hidden until a parameter picks one.
    static host::GameObject* BuildMessageBox();
    // The same with the box component a game adds to the root in place of the framework's own; the two
    // ad rows' buttons are left for that box to answer.
    using MessageBoxMaker = std::function<UIMessageBox*(host::GameObject& root)>;
    static host::GameObject* BuildMessageBox(const MessageBoxMaker& makeBox);
};

}  // namespace tarn::ui
