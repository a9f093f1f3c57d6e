#pragma once
// MenuSceneBuilder: the menu scene ("scene_menu") as code: one full-screen view per menu tab, named as
// the tab, and the friends view "Friend" (no tab names it) under the scene's view manager, the top bar and the bottom menu above them, the fly-in and the
// input blocker, the menu's tutorial linker, and the scene's controller. The Room view holds the Room,
// Theme and Challenge tabs; the Wonder view the two wonder cards; the other views show only their names
// until their own screens are built.
//
//   MenuSceneBuilder::Register(engine);   // at start-up; "scene_menu" then loads through ChangeScene

#include "host/core/Engine.h"

namespace velmo {

class BottomMenuUI;
class TutLinkerSceneMenu;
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
    };

    // The scene and the templates its lists copy.
    static void Register(host::Engine& engine);
    // Makes the scene's objects (call inside the scene's build).
    static Objects Build();
};

}  // namespace velmo
