// The in-room view's buttons on a room in play: the hint with points, with an ad, in the no-ad build and
// through the shop; the help booster; turning the room; leaving it. The data hub has its real parts, the
// channel is the recording back end.
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/Wonder/ConfigWonderRecord.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/MainMenu/Setting/UISettingPopup.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/core/GameObject.h"
#include "host/render/DrawList.h"
#include "host/render/FrameRenderer.h"
#include "host/ui/Image.h"
#include "host/storage/StorageService.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"
#include "publisher-sdk/VeySDKManager/ClassRegistry.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomPlayFixture.h"
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {
namespace {

using MessageBoxAction = tarn::ui::UIMessageBox::MessageBoxAction;
using L = SceneLook;

// Builds a playable room around a real player data hub and a recording back end for ads and
// analytics, then presses the in-room view's buttons and checks what changes. A press is judged by
// its effects: items placed (FillCount), points and helps left in the hub, calls kept by the fake,
// and the popup or scene change it leads to. The constructor fills the tables, sets the save
// loader and loads the hub, in that order, before the room is played. Hints and helps work over
// several frames, so tests press first, then wait through Settled, Await or Frames before they
// look at the result.
class UIViewRoomPlayAidsTest : public testing::RoomPlayFixture {
protected:
    UIViewRoomPlayAidsTest() {
        testing::FillGachaTable({{1, "AllInOne"}});
        testing::FillRooms({{100000, 510010, 520010}, {100001, 510011, 520011}});
        testing::FillRoomThemes({520010, 520011});
        host::GameObject* coffer = host::GameObject::Create("Coffer");
        host::Object::DontDestroyOnLoad(coffer);
        coffer->AddComponent<CofferSetting>();
        BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(coffer->AddComponent<CofferSaveLoader>()));
        hub = coffer->AddComponent<PlayerDatabase>();
        // The parts load one after another, each given up to 50 rounds of store wait plus frame.
        // The bound keeps a load that never completes from hanging the run.
        for (PlayerPart* part : std::vector<PlayerPart*>{&hub->Properties(), &hub->Room(), &hub->Tutorial(), &hub->Wonder()}) {
            const host::Task<> init = part->Init();
            for (int i = 0; i < 50 && !init.IsCompleted(); ++i) Settle();
        }
        auto backEnd = std::make_unique<VeySDK::testing::RecordingVeySDKInterface>();
        // The raw pointer has to be taken here, because backEnd is empty once it is moved into the
        // manager.
        fake = backEnd.get();
        VeySDK::VeySDKManager::ResetForTests(std::move(backEnd));
        VeySDK::VeySDKManager::Instance()->IsLogin = true;
        host::GameObject* glue = host::GameObject::Create("VEYSDKHandler");
        host::Object::DontDestroyOnLoad(glue);
        glue->AddComponent<VEYSDKHandler>();
        RegisterPopups();
        Play();
        // The room's own show: every silhouette in the tray, the counter over all four.
        auto param = std::make_shared<UIViewRoomPlay::Param>();
        param->LstDecos = tray->LstInfos;
        param->TotalShadows = static_cast<int>(loaded->size());
        Reshow(param);
        // Calls recorded during setup are dropped, so tests can compare the whole list of events
        // with what their own presses caused.
        fake->calls.clear();
    }
    // The engine goes first, while the save loader and the back end it was running with are still
    // set; the statics that outlive a test are cleared after it.
    ~UIViewRoomPlayAidsTest() override {
        engine.reset();
        BaseModel::SetSaveLoader({});
        VeySDK::VeySDKManager::ResetForTests();
        VeySDK::ClassRegistry::Instance().ResetForTests();
        VeySDK::AnalyticsManager::Instance().ResetForTests();
    }

    // Waits for the save store's pending work, then runs one frame so that whatever was waiting
    // for it can go on.
    void Settle() {
        engine->Service<host::StorageService>().saveStore().WaitUntilIdle();
        Frame();
    }
    // Shop, settings and the wonder message as the game registers them.
    void RegisterPopups() {
        engine->templates().Register("ShopPopup", UIShopDlg::BuildTemplate);
        engine->templates().Register(UISettingPopup::kTemplateName, UISettingPopup::BuildTemplate);
        engine->templates().Register(UIWonderDlg::kTemplateName, UIWonderDlg::BuildTemplate);
        // Each popup manager maps a popup name to a template name. These names are the ones Shown
        // is later asked for, so both sides have to match.
        for (auto* popups : host::GameObject::FindObjectsOfType<tarn::ui::UIPopupManager>()) {
            popups->database.database.push_back({"Shop", "ShopPopup"});
            popups->database.database.push_back({"Setting", UISettingPopup::kTemplateName});
            popups->database.database.push_back({"WonderMessage", UIWonderDlg::kTemplateName});
        }
    }

    UIViewRoomPlay& view() { return *roomPlay; }
    // Shown again, as the wonder's next group shows it: every show step runs again.
    void Reshow(std::shared_ptr<UIViewRoomPlay::Param> param) {
        // Hiding comes first because showing a view that is already shown only runs its shown hook
        // again.
        UIRoomViewManager::Instance()->HideView(UIRoomViewManager::RoomViewType::RoomPlay, true);
        UIRoomViewManager::Instance()->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, std::move(param));
        Frames(20);
    }
    FillShadowGameScreenBound* screenBound() const { return game->scene().boundController.Get(); }
    PlayerProperty& properties() { return hub->Properties(); }
    // Moves the balance by the difference, through the same add and subtract calls the game has.
    // From 3 to 1 it subtracts 2; when the balance is already n it does nothing.
    void SetHintPoints(int n) {
        const int now = properties().HintPoint();
        if (n > now) properties().AddHintPoint(n - now);
        if (n < now) properties().SubtractHintPoint(now - n);
    }
    void SetHelp(int n) {
        const int now = properties().Help();
        if (n > now) properties().AddHelp(n - now);
        if (n < now) properties().SubtractHelp(now - n);
    }
    std::string Counter() const { return roomPlay->widgets().txtCounter->text(); }
    // Returns the recorded calls whole, arguments included, in the order they were made. The comma
    // in the prefix ends the name, so a longer event name that merely starts the same way is not
    // matched.
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& call : fake->calls)
            if (call.rfind("UmCustomEvent(" + name + ",", 0) == 0) found.push_back(call);
        return found;
    }
    // Null both for a popup that does not exist and for one that is hidden. Any other visibility
    // state counts as shown, so tests run some frames first to let it open.
    tarn::ui::UIPopup* Shown(const std::string& name) const {
        tarn::ui::UIPopup* popup = tarn::ui::UIManager::Instance()->GetPopup(name);
        return popup && popup->VisibilityState() != tarn::ui::VisibilityState::Hidden ? popup : nullptr;
    }
    bool CoverShown() const { return roomPlay->widgets().objAdCover->activeSelf(); }
    // Runs frames until the aid in progress is over.
    void Settled() {
        // Waits on the drag as well as on the aid, and gives up after 120 frames without failing;
        // the expectations that follow then show the problem. The two extra frames let the texts
        // catch up.
        for (int i = 0; i < 120 && (roomPlay->IsAidRunning() || game->IsDragging()); ++i) Frame();
        Frames(2);
    }
    // With paysOut the fake answers a shown reward video by reporting the reward itself, so no
    // test has to play the video's end by hand. Whether a video is on offer is a separate flag.
    void AdReady(bool ready, bool paysOut = true) {
        fake->videoFlag = ready;
        fake->onShowReward = paysOut ? std::function<void()>([this] { fake->OnRewardVideo("1"); }) : nullptr;
    }

    PlayerDatabase* hub = nullptr;
    // Not owned: the manager holds the back end, and the pointer is dead once the destructor
    // resets the manager.
    VeySDK::testing::RecordingVeySDKInterface* fake = nullptr;
};

TEST_F(UIViewRoomPlayAidsTest, TheShowTopsUpTheFirstRoomsHintsOnceAndCountsTheFills) {
    // The 3 points come from the show itself, as nothing in the fixture adds any.
    EXPECT_EQ(properties().HintPoint(), 3) << "the first room's tutorial is not finished";
    EXPECT_EQ(view().widgets().txtHintCount->text(), "3");
    SetHintPoints(1);
    // The balance is below 3 again when the same view is shown a second time, so a repeated top-up
    // would be visible here.
    Reshow(view().param());
    EXPECT_EQ(properties().HintPoint(), 1) << "once per view";

    // Filled over total: the 4 is the TotalShadows the constructor passed, and the first number
    // rises both for an item dropped by hand and for one placed by a hint.
    EXPECT_EQ(Counter(), "0/4");
    Drop(kTable, DropPointFor(Loaded(kTable)));
    EXPECT_EQ(Counter(), "1/4");
    view().OnHintClick();
    Settled();
    EXPECT_EQ(Counter(), "2/4");
}

TEST_F(UIViewRoomPlayAidsTest, AHintWithPointsPlacesAnItemThenPaysAndCountsIt) {
    SetHintPoints(2);
    view().OnHintClick();
    EXPECT_TRUE(log->Contains("Hint point 2"));
    // No frame has run since the press, so the item is still on its way. Payment waits for the
    // placement, which is what lets a hint that places nothing cost nothing.
    EXPECT_EQ(properties().HintPoint(), 2) << "nothing is paid before the item is placed";
    Settled();
    EXPECT_EQ(game->FillCount, 1);
    EXPECT_EQ(properties().HintPoint(), 1);
    EXPECT_EQ(view().widgets().txtHintCount->text(), "1");
    EXPECT_EQ(view().HintCount, 1);
    // The whole list is compared, so a second hint_room event for the same hint would fail as
    // well.
    EXPECT_EQ(Events("hint_room"), std::vector<std::string>{R"(UmCustomEvent(hint_room,{"id":"101","value":"1"}))"});
}

TEST_F(UIViewRoomPlayAidsTest, WithoutPointsTheHintIsPaidByAnAdOrTheShopOpens) {
    SetHintPoints(0);
    // At zero points the hint button changes to its ad face, before any press.
    EXPECT_TRUE(view().widgets().hintAdFace->Visible());
    AdReady(true);
    view().OnHintClick();
    Settled();
    EXPECT_EQ(game->FillCount, 1);
    // From 0 the ad brings the balance to 9 and it stays there: the video itself paid for this
    // hint, so no point is taken as in the case with points.
    EXPECT_EQ(properties().HintPoint(), 9) << "the ad's points, none spent for this hint";
    EXPECT_EQ(view().widgets().txtHintCount->text(), "9");
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(view().HintCount, 1);

    // Emptied again, since the ad left 9 points and a hint would otherwise be paid from them.
    SetHintPoints(0);
    AdReady(false);
    view().OnHintClick();
    Frames(30);
    EXPECT_EQ(game->FillCount, 1);
    // The cover is up while the shop is open, whereas the paid ad above had taken it down.
    EXPECT_TRUE(CoverShown());
    auto* shop = dynamic_cast<UIShopDlg*>(Shown("Shop"));
    // Null here means either that no shop is shown or that the popup has another type.
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ItemToBuy().Type, ItemType::HintPoint);
    // The shop is opened at hint points as an offer, not for a missing amount: nothing is
    // required, so nothing is marked as lacking.
    EXPECT_EQ(shop->ItemToBuy().AmountRequire, 0);
    EXPECT_FALSE(shop->ItemToBuy().isLacked);
    EXPECT_EQ(view().HintCount, 1);
}

TEST_F(UIViewRoomPlayAidsTest, TheNoAdBuildGivesTheHintFree) {
    // Has to be in place before the press. With no points and no video ready, the channel is the
    // one thing here that differs from the shop case above.
    GameSetting::CreateKept(GameSetting::ChannelType::NoAd, GameSetting::AnalyticsType::NoAnalytics);
    SetHintPoints(0);
    AdReady(false);
    view().OnHintClick();
    Settled();
    EXPECT_EQ(game->FillCount, 1);
    // Nothing is added or spent, yet the hint still counts in HintCount.
    EXPECT_EQ(properties().HintPoint(), 0);
    EXPECT_EQ(view().HintCount, 1);
    EXPECT_FALSE(Shown("Shop"));
}

TEST_F(UIViewRoomPlayAidsTest, AHintThatPlacesNothingCostsNothing) {
    // One way for a hint to come to nothing. A null line means that no particular log line is
    // expected.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* line;
    };
    // The clock case stands last: it is set to 1 and ticked twice to run out, and the loop below
    // restores the tray and ends a drag but never restarts the clock.
    const std::vector<Case> cases = {
        {"nothing left to hint", [this] { tray->Setup({Decoy()}); }, nullptr},
        {"a drag in progress", [this] { LiftTo(kRug, {100, 700}); }, "Hint refused: an aid or a drag is running"},
        {"the clock ran out", [this] { timer->Setup(1, true, false); timer->Play(); timer->UpdateTimerPerSecond(); timer->UpdateTimerPerSecond(); },
         nullptr},
    };
    // A copy, because the first case replaces the tray's entries with a decoy that fits no
    // silhouette.
    const auto all = tray->LstInfos;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tray->Setup(all);
        Frames(2);
        SetHintPoints(2);
        c.arrange();
        // Cleared after arrange, so that a line found below was written by the press and not by
        // the setup.
        log->Clear();
        view().OnHintClick();
        if (c.line) {
            EXPECT_TRUE(log->Contains(c.line));
        }
        // A fixed number of frames instead of Settled, which would run to its limit in the drag
        // case, where the rug stays lifted.
        Frames(40);
        // The fill and hint counts run on across the cases, so zero here also covers the cases
        // before.
        EXPECT_EQ(game->FillCount, 0);
        EXPECT_EQ(properties().HintPoint(), 2);
        EXPECT_EQ(view().HintCount, 0);
        if (game->CurrentDeco()) Up({100, 700});  // the drag ends off its silhouette
        Frames(2);
    }
}

TEST_F(UIViewRoomPlayAidsTest, TheHelpPlacesThreeItemsOneAfterAnother) {
    SetHelp(2);
    Reshow(view().param());
    EXPECT_FALSE(view().widgets().btnHelp->gameObject()->activeSelf()) << "the two themes are not complete";
    auto help = view().OnHelpClick();
    EXPECT_TRUE(log->Contains("_canUseHelp2"));
    // A help is taken at the press, from 2 to 1, before an item is placed. A hint works the other
    // way round and pays after the placement.
    EXPECT_EQ(properties().Help(), 1);
    EXPECT_TRUE(view().IsAidRunning());
    // The second press returns a finished task and takes nothing, which is why the balance is
    // still 1 after the first has run out.
    auto second = view().OnHelpClick();  // ignored while the first runs
    EXPECT_TRUE(second.IsCompleted());
    Await(std::move(help), 300);
    // One help stands for up to three items, and the single booster_room event below shows that it
    // is reported per help and not per item.
    EXPECT_EQ(game->FillCount, 3);
    EXPECT_EQ(properties().Help(), 1);
    EXPECT_FALSE(view().IsAidRunning());
    EXPECT_EQ(Events("booster_room"), std::vector<std::string>{R"(UmCustomEvent(booster_room,{"id":"101","value":"1"}))"});

    // The fourth item; then none is left and the help is gone.
    hub->Room().CompleteRoom(100000, 30, false);
    // Both rooms of the tables are now complete, and with them the two themes that kept the help
    // button hidden at the first show.
    hub->Room().CompleteRoom(100001, 30, false);
    SetHelp(1);
    Reshow(view().param());
    EXPECT_TRUE(view().widgets().btnHelp->gameObject()->activeSelf());
    // Four silhouettes less the three just filled.
    ASSERT_EQ(game->ListDecoShadows().size(), 1u);
    // The tray gets exactly the entry for the last silhouette, so the help finds one match and
    // then has nothing for its second item.
    tray->Setup({EntryFor(game->ListDecoShadows().front())});
    Frames(2);
    Await(view().OnHelpClick(), 300);
    EXPECT_EQ(game->FillCount, 4);
    // The one help is spent, so the button goes although the themes are still complete.
    EXPECT_FALSE(view().widgets().btnHelp->gameObject()->activeSelf());
    EXPECT_TRUE(log->Contains("find not item"));
}

TEST_F(UIViewRoomPlayAidsTest, AHelpThatPlacesNothingIsGivenBackAndOneDuringADragIsRefused) {
    SetHelp(1);
    tray->Setup({Decoy()});
    Frames(2);
    Await(view().OnHelpClick(), 300);
    // Since the press takes the help at once, a balance of 1 after the run means that it was
    // returned.
    EXPECT_EQ(properties().Help(), 1);
    EXPECT_FALSE(view().IsAidRunning());

    // Real entries replace the decoy, because the rug has to be in the tray to be lifted.
    tray->Setup({EntryFor(Loaded(kRug)), EntryFor(Loaded(kTable))});
    Frames(2);
    LiftTo(kRug, {100, 700});
    Await(view().OnHelpClick());
    EXPECT_TRUE(log->Contains("Help refused: an aid or a drag is running"));
    // Refused before payment, so here there is nothing to give back.
    EXPECT_EQ(properties().Help(), 1);
    EXPECT_EQ(game->FillCount, 0);

    SetHelp(0);
    // The drag is let go before the press, so that the answer comes from the empty balance and not
    // from the refusal during a drag.
    Up({100, 700});
    Await(view().OnHelpClick());
    EXPECT_TRUE(log->Contains("show package help!"));
}

TEST_F(UIViewRoomPlayAidsTest, RotateFlipsTheRoomAndRecentresUnlessZoomedIn) {
    // Read anew at each use, as the centre may move when the room turns.
    const auto centre = [this] { return screenBound()->WorldCenterPosition(); };
    for (const int from : {0, 1, 2, 3}) {
        areaManager->SetWorldDirect(from);
        view().OnButtonRotateClick();
        // The button switches between two sides: from 0 it goes to 1, and from 1, 2 or 3 back to
        // 0.
        EXPECT_EQ(areaManager->WorldDirect(), from == 0 ? 1 : 0) << from;
        // A turn takes 0.2 s, which is 12 frames at 60 a second; the thirteenth is past its end.
        Frames(13);  // the turn shown
        EXPECT_NEAR(panZoom->transform()->position().x, centre().x, 1e-3);
        EXPECT_NEAR(panZoom->transform()->position().y, centre().y, 1e-3);
    }
    // Zoomed in over the table, the camera stays on it.
    QLXDeco* table = Left(kTable).front().Deco();
    Drop(kTable, DropPointFor(Loaded(kTable)));
    // Half the size that fits the whole room, which is close enough for the rotate button to leave
    // the view where the player put it.
    panZoom->SetZoom(screenBound()->FitCameraSize() * 0.5f);
    const host::Vector3 p = table->transform()->position();
    panZoom->FlyTo({p.x, p.y + 0.05f, 0}, false, 0, 0);
    view().OnButtonRotateClick();
    Frames(13);
    // The table's position is read again after the turn, so the camera is compared with where the
    // table is now, within 0.2.
    EXPECT_NEAR(panZoom->transform()->position().x, table->transform()->position().x, 0.2f);

    areaManager->SetWorldDirect(0);
    view().OnButtonRotateLeftClick();
    // The direction wraps: one step left of 0 is 3, and two steps right from there pass 0 and end
    // at 1.
    EXPECT_EQ(areaManager->WorldDirect(), 3);
    view().OnButtonRotateRightClick();
    view().OnButtonRotateRightClick();
    EXPECT_EQ(areaManager->WorldDirect(), 1);
}

// The room is turned at the press; the view then swings in from the side it turned to, a little wider,
// and settles on its new place and size within 0.2 s, easing out.
TEST_F(UIViewRoomPlayAidsTest, EachTurnOfTheRoomIsShownAsTheViewSettlingOnItsNewPlace) {
    struct Case {
        const char* name;
        void (UIViewRoomPlay::*press)();
        int direction;  // after the press, from 0
        // The sign that makes the start offset positive for either direction. For a left turn an
        // offset of -0.3 times -1 gives 0.3, so one set of checks serves the three buttons.
        float side;
        bool recentres;
    };
    const Case cases[] = {{"rotate", &UIViewRoomPlay::OnButtonRotateClick, 1, 1, true},
                          {"left", &UIViewRoomPlay::OnButtonRotateLeftClick, 3, -1, false},
                          {"right", &UIViewRoomPlay::OnButtonRotateRightClick, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        areaManager->SetWorldDirect(0);
        // The size before the press is also the size the turn has to end on, so repeated turns do
        // not drift in zoom.
        const float size = panZoom->Zoom();
        const host::Vector3 before = panZoom->transform()->position();
        (view().*c.press)();
        EXPECT_EQ(areaManager->WorldDirect(), c.direction);
        // Taken after the press, when the room already has its new direction.
        const host::Vector2 centre = screenBound()->WorldCenterPosition();
        // Only the rotate button moves to the room's centre; left and right come back to where the
        // view was.
        const float endX = c.recentres ? centre.x : before.x;
        EXPECT_TRUE(panZoom->IsTurning());
        EXPECT_GT(panZoom->Zoom(), size * 1.05f);
        const float startOff = (panZoom->transform()->position().x - endX) * c.side;
        EXPECT_GT(startOff, 0.0f) << "it comes from the side it turned to";
        Frames(6);  // half the time: most of the way
        const float midOff = (panZoom->transform()->position().x - endX) * c.side;
        EXPECT_GT(midOff, 0.0f);
        // At 6 of 12 frames a steady movement would have half of the way left. Less than 40
        // percent left shows the easing out.
        EXPECT_LT(midOff, startOff * 0.4f);
        Frames(7);
        EXPECT_FALSE(panZoom->IsTurning());
        EXPECT_NEAR(panZoom->transform()->position().x, endX, 1e-4);
        EXPECT_FLOAT_EQ(panZoom->Zoom(), size);
    }
}

TEST_F(UIViewRoomPlayAidsTest, BackAsksAndResumesOnlyTheClockItStopped) {
    ASSERT_TRUE(timer->IsPlaying());
    // Kept to show that the 30 frames behind the question cost the player no time.
    const int left = timer->TimeLeft();
    view().OnBackToMenuClick();
    Frames(30);
    EXPECT_FALSE(timer->IsPlaying());
    auto* box = dynamic_cast<tarn::ui::UIMessageBox*>(Shown("MessageBox"));
    ASSERT_NE(box, nullptr);
    auto param = box->MessageBoxParameter();
    EXPECT_EQ(param->MessageTitle, "");
    EXPECT_EQ(param->MessageBody, LingoLocalizationManager::GetString("txtLeaveRoom", LocalizationCategory::SceneRoom));
    EXPECT_EQ(param->MessageBoxType, tarn::ui::UIMessageBox::MessageBoxType::OK_Cancel);
    // The answer is given through the box's callback, without pressing a button on the box.
    EXPECT_TRUE(param->OnMessageBoxActionCallback(MessageBoxAction::Deny));
    EXPECT_TRUE(timer->IsPlaying());
    EXPECT_EQ(timer->TimeLeft(), left);

    // Behind the pause overlay the clock stays stopped whatever the answer.
    scene->PauseGame();
    view().OnBackToMenuClick();
    Frames(30);
    auto again = dynamic_cast<tarn::ui::UIMessageBox*>(Shown("MessageBox"))->MessageBoxParameter();
    again->OnMessageBoxActionCallback(MessageBoxAction::Deny);
    // The clock had already been stopped by the pause when back was pressed, so this box did not
    // stop it and must not start it.
    EXPECT_FALSE(timer->IsPlaying());

    // Accept: the level's end (a room outside the road reports level -1) and the menu on the room.
    again->OnMessageBoxActionCallback(MessageBoxAction::Accept);
    EXPECT_EQ(Events("level_end"),
              std::vector<std::string>{R"(UmCustomEvent(level_end,{"level":"-1","level_mode":"main","success":"false"}))"});
    // Carries out the scene change that Accept asked for; the recorded calls and the manager's
    // parameter are read after it.
    RunChange();
    ASSERT_EQ(calls.back(), "menu");
    // Casting through a pointer gives null for a parameter of another type, which the assertion
    // reports instead of an exception.
    const auto* menu = std::any_cast<UISceneMenu::Param>(&sceneManager->Param());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->MenuTab, UISceneMenu::MenuTab::Room);
    EXPECT_EQ(menu->TargetRoomTypeId, 101);
}

TEST_F(UIViewRoomPlayAidsTest, BackInAWonderRoomPausesItsClockBehindThePausePopup) {
    // These choose the wonder's clock and are set before the room opens.
    totalTime = 0;
    wonderClock = true;
    ConfigWonderRecord record;
    record.Id = 300000;
    OpenRoom(UISceneRoom::Param(record));
    RunChange();
    scene->OnClickResumeGame();
    // Set by hand so that the popup has a group to report: it must come back as Turn 2 below.
    wonderSetup->currentGroup = 2;
    ASSERT_FALSE(timer->IsPausedWonder());
    roomPlay->OnBackToMenuClick();
    Frames(30);
    EXPECT_TRUE(timer->IsPausedWonder());
    auto* popup = dynamic_cast<UIWonderDlg*>(Shown("WonderMessage"));
    ASSERT_NE(popup, nullptr);
    auto param = popup->ParameterAs<UIWonderDlg::Param>();
    EXPECT_EQ(param->Mode, UIWonderDlg::Mode::Pause);
    EXPECT_EQ(param->Turn, 2);
    // Continue releases the clock that the back button paused.
    popup->OnContinueClick();
    EXPECT_FALSE(timer->IsPausedWonder());

    calls.clear();
    roomPlay->OnBackToMenuClick();
    Frames(30);
    dynamic_cast<UIWonderDlg*>(Shown("WonderMessage"))->OnBackToHomeClick();
    RunChange();
    // The order matters as much as the entries: the wonder's progress is saved before the menu
    // takes over.
    EXPECT_EQ(calls, (std::vector<std::string>{"wonder save", "menu"}));
    const auto* menu = std::any_cast<UISceneMenu::Param>(&sceneManager->Param());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->MenuTab, UISceneMenu::MenuTab::Wonder);
}

TEST_F(UIViewRoomPlayAidsTest, SettingsOpensItsPopupAndCloseHidesTheView) {
    view().OnSettingClick();
    Frames(30);
    EXPECT_TRUE(dynamic_cast<UISettingPopup*>(Shown("Setting")));
    Await(view().Close(), 120);
    Frames(30);
    EXPECT_FALSE(UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomPlay));
}

// Every control of the view as the renderer receives it: on the 540 x 960 screen and clear of the tray,
// with the counter's text following the fills.
TEST_F(UIViewRoomPlayAidsTest, TheDrawListHasEveryControlOnScreenAboveTheTray) {
    // The help button needs both a help to spend and the two themes complete. Without them it is
    // hidden and its two entries in the table would not be drawn.
    SetHelp(1);
    hub->Room().CompleteRoom(100000, 30, false);
    hub->Room().CompleteRoom(100001, 30, false);
    Reshow(view().param());
    // Finds a command by the object that issued it. Null means that the object was not drawn, even
    // if it exists and is active.
    const auto drawn = [this](const host::Object* source) -> const host::DrawCommand* {
        for (const host::DrawCommand& cmd : engine->Service<host::FrameRenderer>().drawList().commands)
            if (cmd.source.Get() == source) return &cmd;
        return nullptr;
    };
    const auto counterText = [&] {
        const host::DrawCommand* cmd = drawn(view().widgets().txtCounter.Get());
        return cmd ? cmd->text : std::string("<not drawn>");
    };
    const host::Rect screen(0, 0, 540, 960);
    const host::Rect trayRect(0, 0, 540, UIViewRoomPlay::kTrayHeight);
    const UIViewRoomPlay::Widgets& w = view().widgets();
    // The order is fixed by the index lists further down, which pick the seven buttons as 0, 1, 3,
    // 5, 7, 8 and 9.
    const std::vector<std::pair<const char*, const host::Object*>> controls = {
        {"back", w.btnBack->GetComponent<host::Image>()},
        {"settings", w.btnSetting->GetComponent<host::Image>()},
        {"counter", w.objCounter->GetComponent<host::Image>()},
        {"hint", w.btnHint->GetComponent<host::Image>()},
        {"hint count", w.txtHintCount.Get()},
        {"help", w.btnHelp->GetComponent<host::Image>()},
        {"help count", w.txtHelpCount.Get()},
        {"preview", w.btnPreview->GetComponent<host::Image>()},
        {"rotate left", w.btnRotateLeft->GetComponent<host::Image>()},
        {"rotate right", w.btnRotateRight->GetComponent<host::Image>()},
    };
    std::vector<host::Rect> rects;
    for (const auto& [name, source] : controls) {
        SCOPED_TRACE(name);
        const host::DrawCommand* cmd = drawn(source);
        ASSERT_NE(cmd, nullptr);
        const host::Rect r = cmd->ScreenRect();
        EXPECT_GE(r.xMin(), screen.xMin());
        EXPECT_LE(r.xMax(), screen.xMax());
        // The y axis runs upwards from the tray at the bottom, so clear means a lower edge at or
        // above the tray's top, with half a unit for rounding.
        EXPECT_GE(r.yMin(), trayRect.yMax() - 0.5f) << "clear of the tray";
        EXPECT_LE(r.yMax(), screen.yMax());
        rects.push_back(r);
    }
    // Every button wears one of the skin's role faces (here, without the skin's sprites, its role colour).
    for (std::size_t i : {0u, 1u, 3u, 5u, 7u, 8u, 9u}) {
        // The cast holds because the chosen indices are images; 4 and 6 are texts, and 2 is the
        // counter's image, which is no button.
        const host::Color c = static_cast<const host::Image*>(controls[i].second)->color();
        EXPECT_TRUE(c == L::kPrimary || c == L::kSecondary || c == L::kWarning) << controls[i].first;
    }
    // The buttons do not cover one another.
    for (std::size_t a : {0u, 1u, 3u, 5u, 7u, 8u, 9u})
        for (std::size_t b : {0u, 1u, 3u, 5u, 7u, 8u, 9u})
            if (a < b) {
                // With a below b each pair is compared once, 21 pairs for seven buttons.
                EXPECT_FALSE(rects[a].Overlaps(rects[b])) << controls[a].first << " / " << controls[b].first;
            }

    EXPECT_EQ(counterText(), "0/4");
    Drop(kTable, DropPointFor(Loaded(kTable)));
    // The draw list is read from the renderer, so a frame has to run before the new text is in it.
    Frame();
    EXPECT_EQ(counterText(), "1/4");
    view().OnHintClick();
    Settled();
    EXPECT_EQ(counterText(), "2/4");
}

}  // namespace
}  // namespace velmo
