#pragma once
// UIManager: the manager on a scene's UI root. For now it holds the camera of the UI canvases, which each
// UICanvas and AutoSetUiCamera hand to canvases that have none; popups, messages and alerts come later.
//
//   auto* ui = uiRoot->AddComponent<tarn::ui::UIManager>();   // before the canvases below it
//   ui->UICamera = uiCamera;                                  // none: the canvases stay overlays

#include <string_view>

#include "host/core/Ref.h"
#include "host/render/Camera.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace tarn::ui {

class UIManager : public ManualSingletonActor<UIManager> {
public:
    // Scene data; may be none or destroyed.
    host::Ref<host::Camera> UICamera;

    // The framework's trace hook: popups, views, buttons and animations pass their trace texts here. It
    // writes nothing, so the traces cost no log lines in a shipped game.
    template <class T>
    static void DebugLog(std::string_view /*message*/, const T* /*component*/) {}
};

}  // namespace tarn::ui
