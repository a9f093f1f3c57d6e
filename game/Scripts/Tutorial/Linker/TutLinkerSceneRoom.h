#pragma once
// TutLinkerSceneRoom: the tutorial's way into the room scene. The scene hands it a tutorial big step in
// place of its own set-up; the linker builds the big step's room itself (the first room untimed, its
// bed, bookcase and picture facing the way the steps show them; the second with a one-day clock), shows
// the in-room view, registers as "scene_room" once the room is built, shows the big step's first step and
// ends the scene load. The find-out big step plays room 101000 whichever find-out card was chosen, in
// find-out mode with its find-out row's items and time, the clock hidden until its steps reveal it. A room
// that cannot be built answers false (the error logged), so the scene takes its way out and the big step
// stays to be played.
//
//   linker->RoomManager = roomManager;  linker->GameController = game;   // the scene's builder
//   co_await linker->Init(TutorialBigStepType::FirstRoom);

#include <optional>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/ITutLinkerSceneRoom.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Vector2.h"
#include "host/ui/Button.h"
#include "host/ui/scroll/LoopListView.h"

namespace velmo {

class AreaManager;
class BackgroundController;
class FillShadowGame;
class FillShadowGameHint;
class FillShadowGameScreenBound;
class FillShadowGameTimer;
class OxPanZoom;
class QLXDeco;
class RoomManager;
class UIDecoScroll;
class UIRoomPreview;
class UIViewRoomCompleted;
class UIViewRoomPlay;

class TutLinkerSceneRoom : public ITutLinkerSceneRoom {
public:
    static constexpr const char* kLinkerName = "scene_room";

    // Scene data: what the room steps reach.
    host::Ref<OxPanZoom> PanZoom;
    host::Ref<velmo::AreaManager> AreaManager;
    host::Ref<velmo::RoomManager> RoomManager;
    host::Ref<FillShadowGame> GameController;
    host::Ref<FillShadowGameScreenBound> BoundController;
    host::Ref<FillShadowGameTimer> TimerController;
    host::Ref<FillShadowGameHint> HintController;
    host::Ref<UIViewRoomPlay> ViewRoomPlay;
    host::Ref<UIRoomPreview> UIPreview;
    host::Ref<UIDecoScroll> DecoScroll;
    host::Ref<host::LoopListView> Scroll;
    host::Ref<UIViewRoomCompleted> ViewRoomCompleted;
    host::Ref<host::Button> BtnRotateLeft;
    host::Ref<host::Button> BtnRotateRight;
    host::Ref<host::Button> BtnPreview;
    host::Ref<host::Button> BtnHint;
    // Switched off for the first room; its steps switch on what they teach.
    std::vector<host::Ref<host::GameObject>> _lstInactiveObjs;
    host::Ref<BackgroundController> _bgController;

    // The linker the tutorial holds as "scene_room"; none outside a tutorial room.
    static TutLinkerSceneRoom* Current();

    host::Task<bool> Init(TutorialBigStepType bigStep) override;
    int RoomId() const override { return roomId_; }

    // The room RoomId built from its record and its bundle's map; none (with an error line) without a
    // record or a map.
    static host::Task<std::optional<std::vector<QLXDecoShadow>>> InitRoom(host::Ref<TutLinkerSceneRoom> self);
    // The same room for the find-out big step: its look comes from the room's record too.
    static host::Task<std::optional<std::vector<QLXDecoShadow>>> InitRoomFindout(host::Ref<TutLinkerSceneRoom> self);

    // Where the centre of a deco of the room shows, as a world point of the UI camera (the steps' hand).
    static host::Vector2 DecoCentreOnUi(const QLXDeco& deco);

private:
    static host::Task<bool> PlayFirstRoom(host::Ref<TutLinkerSceneRoom> self);
    static host::Task<bool> PlaySecondRoom(host::Ref<TutLinkerSceneRoom> self);
    static host::Task<bool> PlayFindoutRoom(host::Ref<TutLinkerSceneRoom> self);
    static host::Task<bool> NoRoom(TutorialBigStepType bigStep);
    // Fill mode on the shadows and the in-room view with the tray; `fixFirstRoom` turns the taught items.
    void ShowRoomPlay(std::vector<QLXDecoShadow>& shadows, bool fixFirstRoom);
    // Registered, the step shown, the scene load ended.
    void Begin(const char* firstStep);

    int roomId_ = 0;
};

}  // namespace velmo
