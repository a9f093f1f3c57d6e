#pragma once
// The room scene under test: the process-wide objects (scene manager with its overlay, UI manager with
// its alerts), a small decoration table with its theme and silhouette bundles, a stand-in menu scene, and
// "scene_room" built by RoomSceneBuilder with recording fake set-ups wired in.

#include <stdexcept>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/IFindoutModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/ITutLinkerSceneRoom.h"
#include "game/Scripts/GamePlay/SceneController/Room/IWonderModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/render/Camera.h"
#include "kit/OverlayLoading/VelmoOverlayLoading.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"

namespace velmo::testing {

// How a fake set-up ends: finishing the load inside Init, finishing it once the gate opens, answering
// false, throwing, or waiting for ever.
enum class SetupEnd { Early, Late, False, Throw, Never };

// What every fake set-up records and does; Base is the set-up interface.
template <class Base>
class FakeSetup : public Base {
public:
    static inline std::vector<std::string>* log = nullptr;  // the fixture's record of calls
    static inline host::TaskCompletionSource<>* gate = nullptr;

    SetupEnd end = SetupEnd::Early;
    int totalTime = 0;  // the countdown the set-up starts; 0 leaves the clock untimed
    bool wonderClock = false;
    host::Ref<FillShadowGameTimer> timer;

protected:
    host::Task<bool> Run(std::string call) {
        const host::Ref<FakeSetup> self(this);
        if (log) log->push_back(call);
        if (end == SetupEnd::False) co_return false;
        if (end == SetupEnd::Throw) throw std::runtime_error("set-up failed");
        if (end == SetupEnd::Late || end == SetupEnd::Never) {
            if (end == SetupEnd::Never) co_await host::TaskCompletionSource<>().GetTask();
            co_await gate->GetTask();
            if (!self) co_return false;
        }
        if (FillShadowGameTimer* clock = self->timer.Get()) {
            clock->Setup(self->totalTime, true, self->wonderClock);
            clock->Play();
        }
        if (log) log->push_back(call + " finished");
        VelmoSceneManager::Instance()->Finish();
        co_return true;
    }
};

class FakeRoomSetup : public FakeSetup<IRoomModeSetup> {
public:
    host::Task<bool> Init(int roomId, std::string json) override {
        return Run("room " + std::to_string(roomId) + " " + json);
    }
};

class FakeFindoutSetup : public FakeSetup<IFindoutModeSetup> {
public:
    host::Task<bool> Init(int roomId, std::string json) override {
        return Run("findout " + std::to_string(roomId) + " " + json);
    }
};

class FakeWonderSetup : public FakeSetup<IWonderModeSetup> {
public:
    host::Task<bool> Init(int wonderId) override { return Run("wonder " + std::to_string(wonderId)); }
};

class FakeTutLinker : public FakeSetup<ITutLinkerSceneRoom> {
public:
    host::Task<bool> Init(TutorialBigStepType bigStep) override {
        roomId_ = 101000 + static_cast<int>(bigStep);
        return Run("tutorial " + std::to_string(static_cast<int>(bigStep)));
    }
    int RoomId() const override { return roomId_; }

private:
    int roomId_ = 0;
};

class RoomSceneFixture : public AtlasFixture {
public:
    RoomSceneFixture();
    ~RoomSceneFixture() override;

    // ---- what the next room scene is built with ----
    SetupEnd end = SetupEnd::Early;
    int totalTime = 0;
    bool wonderClock = false;
    bool withSetups = true;

    // Changes to the room scene with the parameter and runs frames until its objects have started.
    void OpenRoom(std::any param);
    // Frames until the scene manager's change is over (the overlay hidden), at most `limit`.
    void RunChange(int limit = 120);
    void OpenGate() { gate.SetResult(); }
    // The texts of the alerts on screen.
    std::vector<std::string> AlertTexts() const;

    // The decoration rows, their theme ("7001", with every sprite) and the silhouettes ("99900").
    void LoadDecoTables();
    void WriteDecoBundles();

    VelmoSceneManager* sceneManager = nullptr;
    VelmoOverlayLoading* overlay = nullptr;
    std::vector<std::string> calls;  // the fakes' calls, and "menu" when the menu opened
    host::TaskCompletionSource<> gate;

    // The objects of the last room scene built; none once it is gone.
    host::Ref<UISceneRoom> scene;
    host::Ref<RoomManager> roomManager;
    host::Ref<AreaManager> areaManager;
    host::Ref<FillShadowGameTimer> timer;
    host::Ref<host::GameObject> pauseOverlay;
    host::Ref<host::Camera> mainCamera;
    host::Ref<host::Camera> decoUICamera;
    host::Ref<FakeRoomSetup> roomSetup;
    host::Ref<FakeFindoutSetup> findoutSetup;
    host::Ref<FakeWonderSetup> wonderSetup;
    host::Ref<FakeTutLinker> tutLinker;
};

}  // namespace velmo::testing
