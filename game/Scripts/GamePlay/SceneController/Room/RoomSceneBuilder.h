#pragma once
// RoomSceneBuilder: the room scene ("scene_room") as code. Build makes the scene's objects and wires them
// by Ref; nothing in the scene looks another object up. The app registers it once with the templates it
// copies (a room and a decoration per map record).
//
//   RoomSceneBuilder::Register(engine);   // at start-up; "scene_room" then loads through ChangeScene
//
// Cameras: a fixed camera of lowest depth clears to paper and draws the room's picture; the main camera
// (pan and zoom, every layer but DecoUI) draws the room over it and then the room's UI; a following camera
// of higher depth draws only the DecoUI layer, so a decoration dragged out of the tray stays above the
// in-room UI.
//
// The room set-up (RoomModeController) is wired in as the scene's room set-up, so a scene opened with
// UISceneRoom::Param(roomId, mapJson) plays that room; the find-out set-up (FindoutModeController) plays
// one opened with UISceneRoom::Param(roomId, mapJson, true), and the wonder set-up (WonderModeController)
// one opened with UISceneRoom::Param(wonderRecord). The main camera casts taps at the room's decorations
// for find-out.

#include "host/core/Engine.h"

namespace host {
class Camera;
class Canvas;
class GameObject;
class Templates;
}  // namespace host

namespace velmo {

class AreaManager;
class BackgroundController;
class FillShadowGameMode;
class FindoutModeController;
class FindoutTurnModeController;
class RoomModeController;
class WonderModeController;
class UIViewRoomPlay;
class FillShadowGameScreenBound;
class FillShadowGameTimer;
class FingerEventSystem;
class OxPanZoom;
class RoomManager;
class ScreenBounding;
class FillShadowGame;
class FillShadowGameEffect;
class CompleteGameFireworks;
class FillShadowGameHint;
class UIDecoScroll;
class UIDoJumpManager;
class UIInputBlockingPanel;
class UIRoomViewManager;
class UIViewRoomCompleted;
class UIRoomResultCard;
class UISceneRoom;
class TutLinkerSceneRoom;

class RoomSceneBuilder {
public:
    static constexpr const char* kSceneName = "scene_room";
    static constexpr const char* kRoomTemplate = "RoomSceneRoom";
    static constexpr const char* kDecoTemplate = "RoomSceneDeco";
    // The room picture's atlas ("bg_<n>", "light_<n>").
    static constexpr const char* kBackgroundBundle = "room_backgrounds";

    // What Build made, valid while the scene's build runs: later parts of the scene wire their objects
    // to these.
    struct Objects {
        host::Camera* mainCamera = nullptr;
        host::Camera* decoUICamera = nullptr;
        host::Camera* backgroundCamera = nullptr;  // the room picture, under everything
        BackgroundController* background = nullptr;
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
        UIViewRoomPlay* roomPlay = nullptr;            // the in-room view ("RoomPlay") with the two bars
        UIDecoScroll* tray = nullptr;                  // the item tray, in the view's bottom bar
        FillShadowGameEffect* effects = nullptr;
        CompleteGameFireworks* fireworks = nullptr;    // the end-of-room sequence, with the sky
        FillShadowGame* game = nullptr;                // the puzzle; the clock hands its time-up to it
        FillShadowGameHint* hint = nullptr;            // the puzzle's hints; the tray tints by it
        FillShadowGameMode* gameMode = nullptr;        // the puzzle's mode object
        RoomModeController* roomController = nullptr;  // the set-up of main and challenge rooms
        WonderModeController* wonderController = nullptr;  // the set-up and turns of wonder rooms
        FindoutModeController* findoutController = nullptr;  // the set-up of find-out rooms
        FindoutTurnModeController* findoutTurn = nullptr;    // deals a find-out room's wanted items
        UISceneRoom* scene = nullptr;
        TutLinkerSceneRoom* tutLinker = nullptr;       // plays the tutorial rooms
        UIViewRoomCompleted* completed = nullptr;      // the view shown when the room is won
        UIRoomResultCard* cards = nullptr;             // the find-out reward cards ("RoomCards")
    };

    // Registers the scene and its two templates with the engine.
    static void Register(host::Engine& engine);
    // The room and the decoration templates alone (once), for the scenes that build rooms too.
    static void RegisterTemplates(host::Templates& templates);
    // Makes the scene's objects (call inside the scene's build).
    static Objects Build();

    // The two templates' builders, for scenes that build rooms with a look of their own.
    static host::GameObject* BuildRoomTemplate();
    static host::GameObject* BuildDecoTemplate();
};

}  // namespace velmo
