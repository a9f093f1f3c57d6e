// A wonder room on the real renderer, as the wonder view opens it for a player past the tutorial: its
// first group behind the pause at start and in play, the pause message, a turn's reward, the turn
// message, the come-back message on a later visit, the completed wonder's reward with its x5 offer in
// the menu, and the review and result popups; written to $VELMO_SHOT_DIR when that is set.
//
//   VELMO_SHOT_DIR=/tmp/shots build/test/tests/host_sdl_tests --gtest_filter='WonderScreenshot*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/WonderModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderResultDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardReviewDlg.h"
#include "game/Scripts/UI/Room/UIViewRoomCompleted.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/render/PngCodec.h"
#include "host/storage/StorageService.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/app/RoadScript.h"
#include "tests/game/Scripts/Network/SyncData/RecordFiles.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo::testing {
namespace {

// The same number names the packed bundle that the test looks for and picks the wonder's entry
// from the configuration.
constexpr int kWonder = 600001;

// Searches afresh on each call, because the test leaves the room and opens it again; a kept
// pointer would belong to the first visit's scene.
WonderModeController* Wonder() { return host::GameObject::FindObjectOfType<WonderModeController>(); }
template <class Popup>
Popup* PopupNamed(const char* name) {
    // The cast gives null for a popup of another type. The calls below use the result without a
    // check, so each one relies on the frames stepped before it to have brought up the right popup
    // under that name.
    return dynamic_cast<Popup*>(tarn::ui::UIManager::Instance()->GetPopup(name));
}

TEST(WonderScreenshot, AWonderRoomItsTurnsAndTheFourWonderPopups) {
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "600001.bundle"))
        GTEST_SKIP() << "no packed bundles at " << bundles;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, false, false, true});
    // The backend is moved into the run below; this pointer stays behind for the start check and
    // for asking for captures.
    host::SdlBackend* sdl = backend.get();
    host::testing::TempFolder data;
    RoadScript run(data.path(), std::move(backend), bundles);
    if (!sdl->started()) GTEST_SKIP() << "no SDL video";
    // The record goes in after the run has made the engine, whose storage service gives the
    // folder, and before LoginAndPlay, so the player enters with the three big steps already
    // marked as done.
    PutRecordFile(host::Engine::Current().Service<host::StorageService>().saveStore().FolderOf(CofferSetting::GamePreset()),
                  "TutorialModel", R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true,"Complete":true}})");
    std::map<std::string, host::PixelImage> shots;
    // Asks for the capture first and then steps one frame, during which the picture is delivered.
    // The callback holds its own copy of the name, and the map outlives it. The count check comes
    // before the map is indexed for writing a file, because indexing a missing name would add an
    // empty picture and make the final check at the end of the test pass wrongly.
    const auto shot = [&](const std::string& name) {
        sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&, name](host::PixelImage image) { shots[name] = std::move(image); });
        run.Step(1);
        if (const char* dir = std::getenv("VELMO_SHOT_DIR"); dir && shots.count(name))
            host::PngCodec::EncodeToFile(shots[name], std::filesystem::path(dir) / ("wonder_" + name + ".png"));
    };
    // Notes how many scene changes have finished before asking for a new one, so an earlier finish
    // can't satisfy the wait. The controller must also be found, since the steps that follow use
    // it at once.
    const auto open = [&] {
        const std::size_t before = run.finished().size();
        VelmoSceneManager::Instance()->ChangeScene("scene_room", "tip",
                                                   UISceneRoom::Param(*ConfigManager::ConfigWonder().GetById(kWonder)));
        return run.Until([&] { return run.finished().size() > before && Wonder(); }, 1200, "the wonder room");
    };
    // Fills the front shadow until one is left, reading the list again on each pass. It relies on
    // every fill taking an entry off the list; otherwise the loop would not end. With three
    // shadows it makes two passes and leaves the third for the lines after the loop.
    const auto finishTurn = [&] {
        FillShadowGame* game = Wonder()->scene().fillShadowGame.Get();
        while (game->ListDecoShadows().size() > 1) {
            game->FillDecoShadow(&game->ListDecoShadows().front());
            run.Step(2);
        }
        // Set before the last shadow is filled, so whatever that fill sets off finds 25 and not a
        // time that depends on how many frames the loop took.
        Wonder()->scene().timerController->TimePerTurn = 25;
        game->FillDecoShadow(&game->ListDecoShadows().front());
        run.Step(40);
    };
    // The action is passed in so that the count is taken before it runs. A change that finishes
    // into some other scene doesn't end the wait, because the current scene's name is checked too.
    const auto toMenu = [&](const std::function<void()>& go) {
        const std::size_t before = run.finished().size();
        go();
        return run.Until([&] { return run.finished().size() > before && run.CurrentScene() == "scene_menu"; }, 1200, "the menu");
    };

    ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
    ASSERT_TRUE(open()) << run.failure();
    run.Step(60);
    shot("start");
    Wonder()->scene().sceneRoom->OnClickResumeGame();
    run.Step(130);
    shot("group1");
    Wonder()->scene().viewRoomPlay->OnBackToMenuClick();
    run.Step(30);
    shot("pause");
    // The pause, turn and come-back messages all appear under this one popup name, so each must be
    // answered before the next is expected.
    PopupNamed<UIWonderDlg>("WonderMessage")->OnContinueClick();
    run.Step(30);

    finishTurn();
    shot("turn_reward");
    PopupNamed<UIWonderRewardDlg>("WonderReward")->OnButtonClaimClick();
    run.Step(90);
    shot("completed_turn");
    // Going home after only the first turn is what makes the next opening a later visit with
    // progress, which brings up the come-back message.
    ASSERT_TRUE(toMenu([] { PopupNamed<UIWonderDlg>("WonderMessage")->OnBackToHomeClick(); })) << run.failure();

    ASSERT_TRUE(open()) << run.failure();
    run.Step(60);
    shot("comback");
    PopupNamed<UIWonderDlg>("WonderMessage")->OnContinueClick();
    run.Step(30);
    // The first turn was played on the earlier visit, so two remain. Turn 2 ends in a message that
    // has to be continued; after turn 3 the room is complete and there is no such message to
    // answer.
    for (int turn = 2; turn <= 3; ++turn) {
        finishTurn();
        PopupNamed<UIWonderRewardDlg>("WonderReward")->OnButtonClaimClick();
        run.Step(90);
        if (turn == 2) {
            PopupNamed<UIWonderDlg>("WonderMessage")->OnContinueClick();
            run.Step(30);
        }
    }
    run.Step(300);
    // Looked up only after the long wait above, and checked before use, since the click on it is
    // the way back to the menu.
    auto* done = host::GameObject::FindObjectOfType<UIViewRoomCompleted>();
    ASSERT_TRUE(done);
    ASSERT_TRUE(toMenu([done] { done->OnContinueClick(); })) << run.failure();
    run.Step(60);
    shot("completed_reward");
    PopupNamed<UIWonderRewardDlg>("WonderReward")->OnButtonClaimClick();
    run.Step(90);

    // The review and result popups are opened directly with parameters made here, so their
    // pictures don't depend on the turns played above.
    auto review = std::make_shared<UIWonderRewardReviewDlg::Param>();
    review->ConfigWonder = *ConfigManager::ConfigWonder().GetById(kWonder);
    tarn::ui::UIManager::ShowPopup("WonderRewardReview", review);
    run.Step(40);
    shot("review");
    PopupNamed<UIWonderRewardReviewDlg>("WonderRewardReview")->OnCloseClick();
    run.Step(30);
    auto result = std::make_shared<UIWonderResultDlg::Param>();
    result->WonderID = kWonder;
    result->CompletedTime = 185;
    tarn::ui::UIManager::ShowPopup("WonderResult", result);
    run.Step(60);
    shot("result");

    // These names must match the ones given to shot above. Presence is asserted before indexing,
    // because indexing a missing name would insert an empty picture and report a wrong width in
    // place of a missing shot.
    for (const char* name : {"start", "group1", "pause", "turn_reward", "completed_turn", "comback", "completed_reward",
                             "review", "result"}) {
        ASSERT_TRUE(shots.count(name)) << name;
        EXPECT_EQ(shots[name].width, 540) << name;
    }
}

}  // namespace
}  // namespace velmo::testing
