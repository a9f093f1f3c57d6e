#pragma once
// RoomSceneBuilder: the room scene ("scene_room") as code. Build makes the scene's objects and wires them
// by Ref; nothing in the scene looks another object up. The app registers it once with the templates it
// copies (a room and a decoration per map record).
//
//   RoomSceneBuilder::Register(engine);   // at start-up; "scene_room" then loads through ChangeScene
//
// Cameras: the main camera (pan and zoom, every layer but DecoUI) draws the room and then the room's UI;
// a following camera of higher depth draws only the DecoUI layer, so a decoration dragged out of the tray
// stays above the in-room UI.

#include "host/core/Engine.h"

namespace host {
class Camera;
class Canvas;
class GameObject;
}  // namespace host

namespace velmo {

class AreaManager;
class FillShadowGameScreenBound;
class FillShadowGameTimer;
class FingerEventSystem;
class OxPanZoom;
class RoomManager;
class ScreenBounding;
class FillShadowGame;
class FillShadowGameEffect;
class UIDecoScroll;
class UIDoJumpManager;
class UIInputBlockingPanel;
class UIRoomViewManager;
class UISceneRoom;
class TutLinkerSceneRoom;

class RoomSceneBuilder {
public:
    static constexpr const char* kSceneName = "scene_room";
    static constexpr const char* kRoomTemplate = "RoomSceneRoom";
    static constexpr const char* kDecoTemplate = "RoomSceneDeco";
    // The tray's height in the canvas's 540 x 960 units.
    static constexpr float kTrayHeight = 150.0f;

    // What Build made, valid while the scene's build runs: later parts of the scene wire their objects
    // to these.
    struct Objects {
        host::Camera* mainCamera = nullptr;
        host::Camera* decoUICamera = nullptr;
        OxPanZoom* panZoom = nullptr;
        ScreenBounding* screenBounding = nullptr;
        FingerEventSystem* fingers = nullptr;
        AreaManager* areaManager = nullptr;
        RoomManager* roomManager = nullptr;
        FillShadowGameScreenBound* screenBound = nullptr;
        FillShadowGameTimer* timer = nullptr;
        host::Canvas* canvas = nullptr;
        host::GameObject* views = nullptr;  // parent of the full-screen views
        UIRoomViewManager* roomViews = nullptr;
        host::GameObject* pauseOverlay = nullptr;
        UIDoJumpManager* jumps = nullptr;          // the reward fly-in, over the views
        UIInputBlockingPanel* inputBlocker = nullptr;  // over everything
        UIDecoScroll* tray = nullptr;                  // the item tray along the bottom
        FillShadowGameEffect* effects = nullptr;
        FillShadowGame* game = nullptr;                // the puzzle; the clock hands its time-up to it
        UISceneRoom* scene = nullptr;
        TutLinkerSceneRoom* tutLinker = nullptr;       // plays the tutorial rooms
    };

    // Registers the scene and its two templates with the engine.
    static void Register(host::Engine& engine);
    // Makes the scene's objects (call inside the scene's build).
    static Objects Build();

private:
    static host::GameObject* BuildRoomTemplate();
    static host::GameObject* BuildDecoTemplate();
};

}  // namespace velmo
