#pragma once
// MenuSceneBuilder: the menu scene ("scene_menu") as code: one full-screen view per menu tab, named as
// the tab, and the friends view "Friend" (no tab names it) under the scene's view manager, the top bar and the bottom menu above them, the fly-in and the
// input blocker, the menu's tutorial linker, and the scene's controller. The Room view holds the Room,
// Theme and Challenge tabs; the Wonder view the two wonder cards; the other views show only their names
// until their own screens are built. The home's edit view "HiveEdit" comes with edit mode's manager.
// Under the UI lies the home world: the main camera with pan and zoom over it, the gesture hub with the
// raycaster that hands taps to the shadow rooms, the area manager and the home's manager, which every
// view that hides the world is given.
//
//   MenuSceneBuilder::Register(engine);   // at start-up; "scene_menu" then loads through ChangeScene

#include "host/core/Engine.h"

namespace velmo {

class AreaManager;
class BottomMenuUI;
class FingerEventRaycaster2D;
class FingerEventSystem;
class HiveEditManager;
class HiveManager;
class OxPanZoom;
class TutLinkerSceneMenu;
class UIHiveEditView;
class UIHiveView;
class UIMainMenuChallegeView;
class UIMainMenuRoomView;
class UIMainMenuShopView;
class UIMainMenuTopBar;
class UIMainMenuWonderView;
class UISceneMenu;

class MenuSceneBuilder {
public:
    static constexpr const char* kSceneName = "scene_menu";

    struct Objects {
        UISceneMenu* scene = nullptr;
        TutLinkerSceneMenu* tutLinker = nullptr;
        UIMainMenuTopBar* topBar = nullptr;
        BottomMenuUI* bottomMenu = nullptr;
        UIMainMenuRoomView* roomView = nullptr;
        UIMainMenuShopView* shopView = nullptr;
        UIMainMenuChallegeView* challengeView = nullptr;
        UIMainMenuWonderView* wonderView = nullptr;
        UIHiveView* hiveView = nullptr;
        UIHiveEditView* hiveEditView = nullptr;
        HiveEditManager* hiveEditManager = nullptr;
        HiveManager* hiveManager = nullptr;
        AreaManager* areaManager = nullptr;
        FingerEventSystem* fingers = nullptr;
        FingerEventRaycaster2D* raycaster = nullptr;
        OxPanZoom* panZoom = nullptr;
    };
    // Where the camera looks at first: the middle of the first room, (-30, -30) on the grid.
    static constexpr float kCameraX = 0;
    static constexpr float kCameraY = -2.4f;
    static constexpr float kCameraZoom = 13;

    // The scene and the templates its lists copy.
    static void Register(host::Engine& engine);
    // Makes the scene's objects (call inside the scene's build).
    static Objects Build();
};

}  // namespace velmo
