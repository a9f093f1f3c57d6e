#pragma once
// CheatTools: puts the developer tools into a started game: the cheat popup's template and its name
// "Cheat", and a hidden tap target (CheatSetting) in the menu scene and in the room scene, made each time
// one of them has loaded, the room's puzzle held by FillShadowGameCheat, and the test overlay kept with the
// scene manager's object. Only a developer build calls it.
//
//   CheatTools::Install(engine.templates(), *popupManager, *sceneManager);

#include "host/math/Vector2.h"

namespace host {
class GameObject;
class Templates;
}  // namespace host

namespace tarn::ui {
class UIPopupManager;
}

namespace velmo {

class VelmoSceneManager;

class CheatTools {
public:
    static constexpr const char* kPopupTemplate = "CheatPopup";
    static constexpr const char* kTapTargetName = "CheatTapTarget";

    static void Install(host::Templates& templates, tarn::ui::UIPopupManager& popups, VelmoSceneManager& scenes);
    // The cheat popup: its fields, the currency dropdown and a button per handler.
    static host::GameObject* BuildPopupTemplate();
    // Adds the hidden tap target to the named canvas, its centre measured from the canvas's top left
    // corner (y up); none when the canvas is not there.
    static void AddTapTarget(const char* canvasName, host::Vector2 centre, host::Vector2 size);
};

}  // namespace velmo
