/*
 * Finds the popup manager on the scene manager's own object and passes it, with the templates and
 * scenes, to the cheat tools; without one, nothing is installed.
 */
#include "app/startup/DevTools.h"

#include "game/Scripts/Cheat/CheatTools.h"
#include "host/core/Engine.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

void DevTools::Install(host::Engine& engine, VelmoSceneManager& scenes) {
    auto* popups = scenes.gameObject()->GetComponent<tarn::ui::UIPopupManager>();
    if (popups) CheatTools::Install(engine.templates(), *popups, scenes);
}

}  // namespace velmo
