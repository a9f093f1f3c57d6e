#pragma once
// ThemeSceneBuilder: the theme scene ("scene_theme") as code. Build makes the scene's objects and wires
// them by Ref: the pan-zoom camera over the theme's map, the area manager with the room loader's
// construction and the theme map loader, the map view, and over it the review view (the theme's name and
// progress at the top, the back arrow and the share button beside them, the list of the theme's rooms at
// the bottom).
//
//   ThemeSceneBuilder::Register(engine);   // at start-up; "scene_theme" then loads through ChangeScene

#include "host/core/Engine.h"

namespace host {
class Button;
class Camera;
class GameObject;
class LoopListView;
class Templates;
}  // namespace host

namespace velmo {

class AreaManager;
class FingerEventSystem;
class MapManager;
class OxPanZoom;
class RoomManager;
class RoomThemeMap;
class ScreenBounding;
class UISceneTheme;
class UIThemeRoomScroll;
class UIThemeViewManager;
class UIViewThemeReview;

class ThemeSceneBuilder {
public:
    static constexpr const char* kSceneName = "scene_theme";
    // One room of the review's list.
    static constexpr const char* kRoomItemTemplate = "ThemeRoomItem";
    // The room scene's decoration, whose colourless look is the theme pictures' black and white.
    static constexpr const char* kDecoTemplate = "ThemeSceneDeco";

    // What Build made, valid while the scene's build runs.
    struct Objects {
        host::Camera* camera = nullptr;
        FingerEventSystem* fingers = nullptr;
        OxPanZoom* panZoom = nullptr;
        ScreenBounding* screenBounding = nullptr;
        AreaManager* areaManager = nullptr;
        RoomManager* roomBuilder = nullptr;
        MapManager* mapManager = nullptr;
        RoomThemeMap* roomThemeMap = nullptr;
        UIThemeViewManager* views = nullptr;
        UIViewThemeReview* review = nullptr;
        UIThemeRoomScroll* roomScroll = nullptr;
        host::Button* back = nullptr;
        host::Button* screenshot = nullptr;
        UISceneTheme* scene = nullptr;
    };

    // Registers the scene, its item template and the room templates it builds with.
    static void Register(host::Engine& engine);
    static void RegisterTemplates(host::Templates& templates);
    // Makes the scene's objects (call inside the scene's build).
    static Objects Build();

private:
    static host::GameObject* BuildRoomItem();
    static host::GameObject* BuildDecoTemplate();
};

}  // namespace velmo
