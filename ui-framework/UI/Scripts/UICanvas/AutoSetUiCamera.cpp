/*
 * Looks up the canvas on its own object if none was set, then hands it the UI manager's camera,
 * unless it has one or no manager is registered.
 */
#include "ui-framework/UI/Scripts/UICanvas/AutoSetUiCamera.h"

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace tarn::ui {

void AutoSetUiCamera::Awake() {
    if (!canvas) canvas = GetComponent<host::Canvas>();
    Setup();
}

void AutoSetUiCamera::Setup() {
    if (!canvas || canvas->worldCamera() || !UIManager::IsInstanceValid()) return;
    if (host::Camera* camera = UIManager::Instance()->UICamera.Get()) canvas->SetWorldCamera(camera);
}

}  // namespace tarn::ui
