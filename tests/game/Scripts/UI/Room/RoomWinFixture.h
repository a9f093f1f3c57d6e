#pragma once
// The room scene from its builder, over the result popup's fixture: set-ups that start the clock and end
// the scene load at once, the real puzzle, hint controller, completion view and card view, and the share
// manager. Play() opens a room and counts its play; Win() ends it as the last fill
// does, then runs frames until the completion view has revealed everything.

#include <memory>
#include <string>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/Room/UIRoomResultCard.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomCompleted.h"
#include "game/Scripts/Utils/NativeShareManager.h"
#include "host/ui/GraphicRaycaster.h"
#include "tests/game/Scripts/UI/Room/RoomResultFixture.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"

namespace velmo::testing {

// Starts the clock the test asks for and ends the scene load inside Init.
template <class Base>
class FinishingSetup : public Base {
public:
    host::Ref<FillShadowGameTimer> timer;
    bool wonder = false;

protected:
    host::Task<bool> Finish() {
        if (FillShadowGameTimer* clock = timer.Get()) {
            clock->Setup(wonder ? 0 : 120, true, wonder);
            clock->Play();
        }
        VelmoSceneManager::Instance()->Finish();
        return []() -> host::Task<bool> { co_return true; }();
    }
};
class FinishingRoom : public FinishingSetup<IRoomModeSetup> {
public:
    host::Task<bool> Init(int, std::string) override { return Finish(); }
};
class FinishingFindout : public FinishingSetup<IFindoutModeSetup> {
public:
    host::Task<bool> Init(int, std::string) override { return Finish(); }
};
class FinishingWonder : public FinishingSetup<IWonderModeSetup> {
public:
    host::Task<bool> Init(int) override { return Finish(); }
};

class RoomWinFixture : public RoomResultFixture {
protected:
    RoomWinFixture() {
        {
            host::BuildScope build(engine->world());
            auto* share = uiRoot->AddComponent<NativeShareManager>();
            share->screenshotPanel = NativeShareManager::BuildScreenshotPanel(uiRoot->GetComponentInChildren<host::Canvas>()->transform());
        }
        host::SceneManager::Current().RegisterScene("scene_room", [this] {
            const RoomSceneBuilder::Objects o = RoomSceneBuilder::Build();
            scene = o.scene;
            game = o.game;
            timer = o.timer;
            completed = o.completed;
            host::GameObject* setups = host::GameObject::Create("Set-ups");
            auto* room = setups->AddComponent<FinishingRoom>();
            auto* findout = setups->AddComponent<FinishingFindout>();
            auto* wonder = setups->AddComponent<FinishingWonder>();
            room->timer = findout->timer = wonder->timer = o.timer;
            wonder->wonder = true;
            o.scene->SetRoomController(room);
            o.scene->SetFindoutController(findout);
            o.scene->SetWonderController(wonder);
            hint = setups->AddComponent<FillShadowGameHint>();
            hint->SetGameController(o.game);
            FillShadowGame::Scene companions = o.game->scene();
            companions.HintController = hint;
            o.game->SetScene(companions);
            cards = o.cards;
        });
    }

    // Opens the room and counts a play; `seconds` on the clock (a wonder's total time).
    void Play(const UISceneRoom::Param& param, int seconds) {
        scene.Reset();
        sceneManager->ChangeScene("scene_room", "tip", param);
        RunChange();
        ASSERT_TRUE(scene && game && timer);
        scene->OnClickResumeGame();
        game->Init({}, false);
        if (param.WonderId > 0)
            timer->SetTotalTimeWonder(seconds);
        else
            timer->ReduceTimeLeft(seconds);
    }
    void PlayRoom(int roomId, int seconds) { Play(UISceneRoom::Param(roomId, "{}"), seconds); }
    // The last fill: the win, the fireworks' second, the view and its reveal.
    void Win() {
        game->SetupWinGame();
        Wait(2.6f);
    }
    bool CompletionShown() const {
        return UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomCompleted);
    }
    // Continue, and the frames until the next step has run (a scene change included).
    void Continue() {
        completed->OnContinueClick();
        Wait(0.2f);
        RunChange();
    }
    // Share: the capture at the end of the frame, its callback, then the step it leads to.
    void Share() {
        completed->OnShareClick();
        Wait(0.3f);
        RunChange();
    }
    std::shared_ptr<UIRoomResultDlg::Param> ResultShown() {
        return Shown() ? dlg()->CurrentParam() : nullptr;
    }
    int Coins() const { return hub->Properties().Coin(); }

    host::Ref<UISceneRoom> scene;
    host::Ref<FillShadowGame> game;
    host::Ref<FillShadowGameTimer> timer;
    host::Ref<UIViewRoomCompleted> completed;
    host::Ref<UIRoomResultCard> cards;
    host::Ref<FillShadowGameHint> hint;
};

}  // namespace velmo::testing
