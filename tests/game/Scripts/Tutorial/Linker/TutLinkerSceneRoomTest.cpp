// The room's tutorial linker: the tutorial rooms it builds in the room scene from the shipped tables and
// bundles, what it registers and asks for, and the answers that send the room scene on its way out.
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutorialFindoutRoomBuilder.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/core/GameObject.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

namespace velmo {
namespace {

using Big = TutorialBigStepType;

class TutLinkerSceneRoomTest : public testing::LoginFlow {
protected:
    void SetUp() override {
        LoginFlow::SetUp();
        UseBuiltBundles();
        RoomSceneBuilder::Register(*engine);
        manager = TutorialManager::Instance();
        for (const char* key : {"FirstRoomMoveBed", "SecondRoomWaitComplete"})
            if (!manager->GetStep(key)) manager->AddStep(key, "Test", "None");
        if (TutorialStep* left = manager->GetStep(untaught)) left->Step = "Unwritten";
    }
    TutLinkerSceneRoom* Linker() { return manager->GetLinker<TutLinkerSceneRoom>("scene_room"); }
    static PlayerDatabase* hub() { return PlayerDatabase::Instance(); }

    TutorialManager* manager = nullptr;
    std::string untaught;  // a step left out of the stage
};

// The first room before its steps are written.
class TutLinkerSceneRoomUntaught : public TutLinkerSceneRoomTest {
protected:
    void SetUp() override {
        untaught = "FirstRoomMoveBed";
        TutLinkerSceneRoomTest::SetUp();
    }
};

TEST_F(TutLinkerSceneRoomTest, TheFirstRoomIsBuiltUntimedWithItsTaughtItemsTurnedAndItsButtonsOff) {
    OpenLogin();
    Tap(playButton());  // a new player
    RunUntilFinished();
    ASSERT_EQ(finished, std::vector<std::string>{"scene_room"});
    ASSERT_NE(Linker(), nullptr);
    EXPECT_EQ(Linker()->RoomId(), QLXTutorialDefine::FirstRoomId);
    EXPECT_EQ(manager->CurrentStep(), manager->GetStep("FirstRoomMoveBed"));
    EXPECT_FALSE(BackButtonController::Instance()->CanBack);  // the login turned it off for the tutorial

    UIDecoScroll* tray = Linker()->DecoScroll.Get();
    ASSERT_NE(tray, nullptr);
    ASSERT_GE(static_cast<int>(tray->LstInfos.size()), 10);
    for (const auto& [index, direction] : {std::pair{0, 0}, {1, 0}, {2, 0}, {9, 1}})
        EXPECT_EQ(tray->LstInfos[static_cast<std::size_t>(index)]->WorldDirect, direction) << index;
    EXPECT_EQ(Linker()->_lstInactiveObjs.size(), 7u);
    for (const auto& off : Linker()->_lstInactiveObjs) EXPECT_FALSE(off->activeSelf()) << off->name();

    FillShadowGame* game = Linker()->GameController.Get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(static_cast<int>(game->ListDecoShadows().size()), static_cast<int>(tray->LstInfos.size()));
    EXPECT_EQ(Linker()->TimerController->TotalTime(), 0);
    Run(180);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_FALSE(game->IsLoseGame());
}

TEST_F(TutLinkerSceneRoomUntaught, WithoutTheFirstStepTheFirstRoomKeepsItsButtons) {
    OpenLogin();
    Tap(playButton());
    RunUntilFinished();
    ASSERT_NE(Linker(), nullptr);
    EXPECT_EQ(Linker()->_lstInactiveObjs.size(), 7u);
    // Help keeps its own rule: a new player has not finished the themes that unlock it.
    for (const auto& kept : Linker()->_lstInactiveObjs)
        EXPECT_EQ(kept->activeSelf(), kept->name() != "Help Button") << kept->name();
    EXPECT_EQ(LogCount("TutLinkerSceneRoom: no step FirstRoomMoveBed, the room view's buttons stay as they are"), 1);
}

TEST_F(TutLinkerSceneRoomTest, TheSecondRoomHasAHiddenDayAndStartsAtItsWaitStep) {
    LoadPlayer(R"({"AllBigSteps":{"FirstRoom":true}})");
    kept.sceneManager->ChangeScene("scene_room", "tip", UISceneRoom::Param(Big::SecondRoom));
    RunUntilFinished();
    ASSERT_EQ(finished, std::vector<std::string>{"scene_room"});
    ASSERT_NE(Linker(), nullptr);
    EXPECT_EQ(Linker()->RoomId(), QLXTutorialDefine::SecondRoomId);
    EXPECT_EQ(manager->CurrentStep(), manager->GetStep("SecondRoomWaitComplete"));
    EXPECT_EQ(Linker()->TimerController->TotalTime(), 86400);
}

// The find-out room: room 101000 whichever card opened it, wanting the first five of its map, four in the
// tray, its clock of 120 s hidden and still, at the bed tap.
TEST_F(TutLinkerSceneRoomTest, TheFindOutRoomIsRoom101000WhicheverCardHiddenAndStillAtTheBedTap) {
    LoadPlayer(R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true}})");
    kept.sceneManager->ChangeScene("scene_room", "tip", UISceneRoom::Param(Big::FindoutRoom, 100003, "{}", true));
    RunUntilFinished();
    ASSERT_EQ(finished, std::vector<std::string>{"scene_room"});
    ASSERT_NE(Linker(), nullptr);
    EXPECT_EQ(Linker()->RoomId(), 101000);
    EXPECT_EQ(manager->CurrentStep(), manager->GetStep("FindoutRoomBedTap"));
    FillShadowGame* game = Linker()->GameController.Get();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->IsFindoutMode());
    ASSERT_EQ(game->DecosShadowNeeded().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(game->DecosShadowNeeded()[i].Deco(), game->ListDecoShadows()[i].Deco()) << "the map's " << i;
    EXPECT_EQ(Linker()->DecoScroll->LstInfos.size(), 4u);
    ASSERT_TRUE(Linker()->ViewRoomPlay->param());
    EXPECT_EQ(Linker()->ViewRoomPlay->param()->TotalShadows, 5);
    EXPECT_TRUE(Linker()->ViewRoomPlay->param()->LstDecos.empty());
    FillShadowGameTimer* timer = Linker()->TimerController.Get();
    EXPECT_EQ(timer->TotalTime(), 120);
    EXPECT_FALSE(timer->display().objTimer->activeSelf()) << "hidden";
    Run(180);
    EXPECT_EQ(timer->TimeLeft(), 120) << "still";
    EXPECT_FALSE(hub()->Tutorial().IsFinishBigStep(Big::FindoutRoom));
}

// The guided finds' tray positions, as the builder pins them: the bed, the map's second item, is the
// last of the first four (they come far to near); the hinted find takes another of those four.
TEST_F(TutLinkerSceneRoomTest, TheFindOutStepsTrayPositionsAreTheBedAndAnotherOfTheFirstFour) {
    LoadPlayer(R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true}})");
    kept.sceneManager->ChangeScene("scene_room", "tip", UISceneRoom::Param(Big::FindoutRoom, 101000, "{}", true));
    RunUntilFinished();
    ASSERT_NE(Linker(), nullptr);
    const auto& tray = Linker()->DecoScroll->LstInfos;
    ASSERT_EQ(tray.size(), 4u);
    const QLXDecoShadow& bed = Linker()->GameController->ListDecoShadows()[QLXTutorialDefine::FirstRoomBedIndex];
    const auto bedAt = static_cast<std::size_t>(TutorialFindoutRoomBuilder::kBedIndex);
    const auto otherAt = static_cast<std::size_t>(TutorialFindoutRoomBuilder::kHintedFindIndex);
    ASSERT_LT(bedAt, tray.size());
    ASSERT_LT(otherAt, tray.size());
    EXPECT_EQ(tray[bedAt]->Id, bed.Id);
    EXPECT_EQ(tray[bedAt]->Color, bed.Color);
    EXPECT_NE(otherAt, bedAt);
    EXPECT_NE(tray[otherAt]->Id, bed.Id);
}

// The linker alone, over bundles written by the test: what it answers when the room cannot be built.
class TutLinkerSceneRoomFailures : public testing::AtlasFixture {
protected:
    TutLinkerSceneRoomFailures() {
        host::GameObject* tutorial = host::GameObject::Create("Tutorial");
        manager = tutorial->AddComponent<TutorialManager>();
        linker = host::GameObject::Create("Scene Room")->AddComponent<TutLinkerSceneRoom>();
    }
    std::optional<bool> Play(Big step) {
        std::optional<bool> answer;
        [](TutLinkerSceneRoom* l, Big s, std::optional<bool>& out) -> host::Task<> {
            out = co_await l->Init(s);
        }(linker, step, answer);
        for (int i = 0; i < 30 && !answer; ++i) Frame();
        return answer;
    }

    TutorialManager* manager = nullptr;
    TutLinkerSceneRoom* linker = nullptr;
};

TEST_F(TutLinkerSceneRoomFailures, ARoomWithoutItsMapAnswersFalseUnregistered) {
    EXPECT_EQ(Play(Big::FirstRoom), false);
    EXPECT_EQ(log->Count("Json Is Null!"), 1u);
    EXPECT_EQ(manager->GetLinker<TutLinkerSceneRoom>("scene_room"), nullptr);
    EXPECT_EQ(linker->RoomId(), 101000);
}

TEST_F(TutLinkerSceneRoomFailures, ARoomWithoutItsRecordAnswersFalseUnregistered) {
    WriteTextBundle("101001", {{"101001", R"({"0":[]})"}});  // no tables loaded: no record
    EXPECT_EQ(Play(Big::SecondRoom), false);
    EXPECT_EQ(log->Count("ConfigRoomRecord Is Null!"), 1u);
    EXPECT_EQ(log->Count("Json Is Null!"), 0u);
    EXPECT_EQ(manager->GetLinker<TutLinkerSceneRoom>("scene_room"), nullptr);
}

TEST_F(TutLinkerSceneRoomFailures, NoneAndCompleteOnlyEndTheLoadAndAStepWithoutARoomAnswersFalse) {
    EXPECT_EQ(Play(Big::None), true);
    EXPECT_EQ(Play(Big::Complete), true);
    EXPECT_EQ(Play(static_cast<Big>(3)), false);
    EXPECT_TRUE(log->Contains("No tutorial room for big step 3"));
    EXPECT_EQ(linker->RoomId(), 0);
}

TEST_F(TutLinkerSceneRoomFailures, TheFindOutRoomWithoutItsFindOutRecordAnswersFalseUnregistered) {
    EXPECT_EQ(Play(Big::FindoutRoom), false);  // no tables loaded: no record
    EXPECT_EQ(log->Count("Error! ConfigFindoutRecord null 101000"), 1u);
    EXPECT_EQ(manager->GetLinker<TutLinkerSceneRoom>("scene_room"), nullptr);
    EXPECT_EQ(linker->RoomId(), 101000);
}

}  // namespace
}  // namespace velmo
