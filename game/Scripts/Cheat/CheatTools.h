#pragma once
// CheatTools: puts the developer tools into a started game: the cheat popup's template and its name
// "Cheat", and a hidden tap target (CheatSetting) in the menu scene and in the room scene, made each time
// one of them has loaded, and the room's puzzle held by FillShadowGameCheat. Only a developer build calls it.
//
//   CheatTools::Install(engine.templates(), *popupManager, *sceneManager);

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
    // Adds the hidden tap target to the top left corner of the named canvas; none when it is not there.
    static void AddTapTarget(const char* canvasName);
};

}  // namespace velmo
