// The room puzzle on the room scene's own objects: a small room (a table and a rug on the floor, a vase on
// the table) with the real tray, clock, camera and blocker, played with scripted fingers.
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/Common/LayerIdDefine.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameMode.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/MessagePopup/UIQLXMessagePopup.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Money/UIMoneyController.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/input/GestureScript.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "host/storage/PlayerPrefs.h"
#include "kit/ResourceManager/AtlasSystem/AtlasRegistry.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"
#include "tests/game/Scripts/UI/InstantPopup.h"
#include "tests/game/Scripts/Network/Controllers/FakePlayerParts.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;
using MessageBoxAction = tarn::ui::UIMessageBox::MessageBoxAction;

// The info is JSON held in a JSON string, hence the doubly escaped quotes. The position is put in
// as it stands, so it must already be valid JSON.
std::string Deco(int id, const std::string& position) {
    return "{\"Info\": \"{\\\"Id\\\":" + std::to_string(id) + "}\", \"Position\": " + position + "}";
}
// Table and rug on the floor of a 6 x 6 room, the vase on the table.
const std::string kMap = "{\"0\": [{\"Size\": {\"X\": 6, \"Y\": 6, \"Z\": 1}}], \"1\": [" +
                         Deco(7101, R"({"X": 1, "Y": 1})") + ", " + Deco(7103, R"({"X": 3, "Y": 3})") +
                         "], \"2\": [" + Deco(7102, R"({"X": 1, "Y": 1, "Z": 1})") + "]}";

// Answers with whatever a test writes into its fields. The defaults are normal play with the turns
// complete, so a test that leaves them alone wins by its last fill.
class FakeMode : public IFillShadowGameMode {
public:
    FillShadowPlayMode PlayMode() const override { return mode; }
    bool IsCompleteAllTurns() const override { return completeAllTurns; }
    FillShadowPlayMode mode = FillShadowPlayMode::Normal;
    bool completeAllTurns = true;
};

// Keeps the calls as text in their order and offers what a test puts into offer, whatever count is
// asked for. An empty offer stands for a room in which no hint is possible.
class FakeHint : public IFillShadowGameHint {
public:
    bool IsUsingHint(int, int, int) const override { return false; }
    std::vector<QLXDecoShadow> GetListCanHintShadow(int count) override {
        calls.push_back("GetListCanHintShadow " + std::to_string(count));
        return offer;
    }
    void ShowHint(const QLXDecoShadow& s) override { calls.push_back("ShowHint " + std::to_string(s.Id)); }
    void HideHint(const QLXDecoShadow& s) override { calls.push_back("HideHint " + std::to_string(s.Id)); }
    std::vector<QLXDecoShadow> offer;
    std::vector<std::string> calls;
};

// "RoomResult" as a plain popup that keeps its parameter.
class RecordingResult : public tarn::ui::UIPopup {};

// Opens the room scene with its real objects and replaces only the mode and the hint by fakes.
// Each test starts with the clock running, three silhouettes in play and three matching items in
// the tray.
class FillShadowGameTest : public testing::RoomSceneFixture {
protected:
    // Kept short so that a time-up takes a few ticks; a bonus of 30 then gives a total of 33.
    static constexpr int kTotalTime = 3;

    FillShadowGameTest() : script(*engine) {
        host::Screen::SetResolution(540, 960);
        host::Screen::SetDpi(258);
        LoadDecoTables();
        WriteDecoBundles();
        // Item 7105 is not part of the map, so opening the room does not load its bundle. The test
        // of the late deco depends on that.
        WriteBundle("7002", {"7105"});
        RegisterRoomResult();
        loadMap = true;
        totalTime = kTotalTime;
        OpenRoom(UISceneRoom::Param(101, kMap));
        RunChange();
        scene->OnClickResumeGame();  // off the pause overlay, the clock running
        mode = host::GameObject::Create("Mode")->AddComponent<FakeMode>();
        hint = host::GameObject::Create("Hint")->AddComponent<FakeHint>();
        // Starts from the game's present companions, so that everything but the two fakes stays as
        // the scene has set it.
        FillShadowGame::Scene companions = game->scene();
        companions.ModeController = mode;
        companions.HintController = hint;
        game->SetScene(companions);
        // Subscribed before Start, so changes begins with a false from the start of play. Tests
        // that compare the whole list have to count it.
        game->OnFillSuccess.Subscribe(game.Get(), [this](const QLXDecoShadow& s) { filled.push_back(s.Id); });
        game->OnChangeCurrentDeco.Subscribe(game.Get(), [this](QLXDeco* d) { changes.push_back(d != nullptr); });
        Start(*loaded);
    }

    // The silhouettes handed over and the tray filled with them, every item drawn facing its silhouette.
    void Start(const RoomManager::Silhouettes& shadows) {
        game->Init(shadows, false);
        std::vector<UIDecoScroll::InfoPtr> infos;
        for (const QLXDecoShadow& s : shadows) {
            auto info = std::make_shared<UIDecoScroll::Info>(s);
            info->WorldDirect = s.Deco()->WorldDirect();
            infos.push_back(info);
        }
        tray->Setup(infos);
        Frames(2);
    }

    // Two steps are needed: the template says how the popup is built, and the managers' database
    // leads the name "RoomResult" to that template. The popup only has to keep its parameter for
    // Result.
    void RegisterRoomResult() {
        engine->templates().Register("TestRoomResult", [] {
            host::GameObject* root = host::DefaultControls::CreateUIObject("RoomResult");
            root->AddComponent<host::Canvas>();
            root->AddComponent<host::GraphicRaycaster>();
            root->AddComponent<host::CanvasGroup>();
            root->AddComponent<RecordingResult>();
            root->AddComponent<tarn::ui::UIPopupController>();
            return root;
        });
        for (auto* popups : host::GameObject::FindObjectsOfType<tarn::ui::UIPopupManager>())
            popups->database.database.push_back({"RoomResult", "TestRoomResult"});
    }

    // ---- where things are on screen ----
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 p = mainCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Works only for an entry in view. For any other the check fails and the point is (0, 0), so
    // jump or scroll to the entry first.
    Vector2 ItemPoint(int index) const {
        UIDecoScrollItem* view = tray->GetUIItemByItemIndex(index);
        EXPECT_TRUE(view) << "no view at " << index;
        if (!view) return {};
        auto* rect = dynamic_cast<host::RectTransform*>(view->transform());
        const auto corners = rect->GetWorldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;  // canvas units are pixels
        return {centre.x, centre.y};
    }
    // The finger point that puts a dragged deco onto the silhouette's deco.
    Vector2 DropPointFor(const QLXDecoShadow& s) const {
        // A dragged deco hangs one world unit above the finger, so the finger has to be one unit
        // below the target: for a silhouette at y 4 it points at y 3.
        return ScreenOf(s.Deco()->transform()->position() - Vector3{0, 1, 0});
    }
    // Searches the list the room was loaded with and not the game's shrinking one, so a silhouette
    // can still be found after it has been filled.
    const QLXDecoShadow& Shadow(int id) const {
        for (const QLXDecoShadow& s : *loaded)
            if (s.Id == id) return s;
        throw std::runtime_error("no silhouette");
    }
    // The first entry with the id, or -1 if the tray has none, as while the item is being dragged.
    int ItemIndex(int id) const {
        for (std::size_t i = 0; i < tray->LstInfos.size(); ++i)
            if (tray->LstInfos[i]->Id == id) return static_cast<int>(i);
        return -1;
    }
    std::vector<int> TrayIds() const {
        std::vector<int> ids;
        for (const auto& info : tray->LstInfos) ids.push_back(info->Id);
        return ids;
    }

    // ---- fingers: each touch change is followed by a frame ----
    void Down(Vector2 p) {
        script.Down(0, p);
        Frame();
    }
    void Move(Vector2 p) {
        script.Move(0, p);
        Frame();
    }
    void Up(Vector2 p) {
        script.Up(0, p);
        Frame();
    }
    // Lifts an item out of the tray and carries it to `to`, finger still down.
    void LiftTo(int id, Vector2 to) {
        const Vector2 from = ItemPoint(ItemIndex(id));
        Down(from);
        Move(from + Vector2{0, 20});
        Move(from + Vector2{0, 60});
        Frames(2);
        for (int i = 1; i <= 6; ++i) Move(from + Vector2{0, 60} + (to - from - Vector2{0, 60}) * (i / 6.0f));
    }
    void Drop(int id, Vector2 to) {
        LiftTo(id, to);
        Up(to);
        Frames(2);
    }
    // Ticks the clock by hand until it stops, without running a frame, so the waits that follow a
    // time-up are still ahead. The bound keeps a clock that does not stop from hanging the test: 4
    // ticks at first, 3 + 10 * 30 + 1 = 304 after ten continues.
    void TimeUp() {
        for (int i = 0; i < kTotalTime + game->ContinueCount * game->BonusTime() + 1 && timer->IsPlaying(); ++i)
            timer->UpdateTimerPerSecond();
    }
    // The time-up's wait with or without a hint, then the offer on screen.
    tarn::ui::UIMessageBox* Offer() {
        Frames(5 * 60);
        auto* box = dynamic_cast<tarn::ui::UIMessageBox*>(tarn::ui::UIManager::Instance()->GetPopup("MessageBox"));
        return box && box->gameObject()->activeInHierarchy() &&
                       box->VisibilityState() != tarn::ui::VisibilityState::Hidden
                   ? box
                   : nullptr;
    }
    // Waits as Offer does. Null means no offer or a box with another kind of parameter, so tests
    // assert it before they use the callback.
    std::shared_ptr<UIQLXMessagePopup::Param> OfferParam() {
        auto* box = Offer();
        return box ? std::dynamic_pointer_cast<UIQLXMessagePopup::Param>(box->MessageBoxParameter()) : nullptr;
    }
    // Runs no frames itself: the caller has to give the popup time to appear before asking.
    std::shared_ptr<UIRoomResultDlg::Param> Result() const {
        auto* popup = tarn::ui::UIManager::Instance()->GetPopup("RoomResult");
        return popup ? popup->ParameterAs<UIRoomResultDlg::Param>() : nullptr;
    }
    static bool CompletionShown() {
        return UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomCompleted);
    }
    // Counts the decos whose sprite is on the layer used while an item is carried. Zero after a
    // drag means that nothing was left hanging in the scene.
    int Loose() const {
        int count = 0;
        for (QLXDeco* d : host::GameObject::FindObjectsOfType<QLXDeco>())
            if (d->Spr() && d->Spr()->gameObject()->layer() == LayerIdDefine::DecoUI) ++count;
        return count;
    }

    host::GestureScript script;
    FakeMode* mode = nullptr;
    FakeHint* hint = nullptr;
    std::vector<int> filled;
    // One entry for each change of the current deco: true when one is taken up, false when there
    // is none any more.
    std::vector<bool> changes;
};

TEST_F(FillShadowGameTest, InitHandsOverTheSilhouettesAndCountsThePlay) {
    EXPECT_EQ(game->ListDecoShadows().size(), 3u);
    ASSERT_TRUE(game->GetShadow(0));
    EXPECT_EQ(game->GetShadow(0)->Id, 7101) << "index 0 is the first silhouette";
    EXPECT_FALSE(game->GetShadow(3));
    EXPECT_FALSE(game->GetShadow(-1));
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_FALSE(game->IsWinGame());
    EXPECT_FALSE(game->IsFindoutMode());
    EXPECT_EQ(host::PlayerPrefs::GetInt(FillShadowGame::kPlayCounterKey), 1);
    // A play with nothing to fill still raises the stored counter, but it does not count as
    // playing.
    game->Init({}, false);
    EXPECT_TRUE(log->Contains("FillShadowGame.Init: a play without silhouettes"));
    EXPECT_EQ(host::PlayerPrefs::GetInt(FillShadowGame::kPlayCounterKey), 2);
    EXPECT_FALSE(game->IsPlaying());
}

TEST_F(FillShadowGameTest, ASidewaysPanOverTheTrayScrollsAndMakesNoDeco) {
    const Vector2 from = ItemPoint(0);
    // 200 pixels to the left and only 5 up, which the tray has to take as a scroll.
    script.PanFromTo(from, from + Vector2{-200, 5}, 8);
    Frames(3);
    EXPECT_EQ(TrayIds(), (std::vector<int>{7101, 7103, 7102}));
    EXPECT_FALSE(game->CurrentDeco());
    EXPECT_EQ(Loose(), 0);
    EXPECT_FALSE(panZoom->IsLockedPan);
}

// A lift is judged on the pan's travel, not on its first step: a slanted lift that starts with a sideways
// jitter takes the item; a pan that goes on mostly sideways scrolls.
TEST_F(FillShadowGameTest, ASlantedLiftStartingWithASidewaysJitterTakesTheItem) {
    struct Case {
        std::vector<Vector2> steps;  // after the pan has begun
        bool lifts;
    } cases[] = {
        {{{6, 0}, {10, 9}, {10, 9}, {10, 9}}, true},
        {{{-5, 0}, {-9, 12}, {-9, 12}}, true},
        {{{8, 1}, {12, 1}, {12, 1}, {12, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.steps.size()) + " steps, lifts " + (c.lifts ? "yes" : "no"));
        // Brings the tray back to its start, so that entry 1 has a view and lies under the finger
        // in each round.
        tray->JumpToIndex(0);
        Frames(2);
        Vector2 at = ItemPoint(1);
        Down(at);
        at += Vector2{0, 30};  // past the pan threshold: the pan begins
        Move(at);
        for (const Vector2& step : c.steps) Move(at += step);
        EXPECT_EQ(game->CurrentDeco() != nullptr, c.lifts);
        Move({100, 700});  // away from every silhouette: a lifted item goes back
        Up({100, 700});
        Frames(3);
        EXPECT_EQ(tray->LstInfos.size(), 3u);
    }
}

TEST_F(FillShadowGameTest, APanOutsideTheTrayLeavesTheCameraFreeAndMakesNoDeco) {
    Down({270, 600});
    // Already a pan, checked while the finger is still down: the camera must be free during the
    // pan and not only after it.
    Move({270, 640});
    EXPECT_FALSE(panZoom->IsLockedPan);
    Move({270, 700});
    Up({270, 700});
    Frames(2);
    EXPECT_EQ(Loose(), 0);
    EXPECT_EQ(tray->LstInfos.size(), 3u);
}

TEST_F(FillShadowGameTest, AnUpwardDragCarriesTheDecoAboveTheFingerAndGlowsOverItsSilhouette) {
    const Vector2 away{100, 700};
    LiftTo(7103, away);
    QLXDeco* deco = game->CurrentDeco();
    ASSERT_TRUE(deco);
    EXPECT_TRUE(panZoom->IsLockedPan);
    EXPECT_TRUE(tray->IsLockScroll());
    EXPECT_EQ(TrayIds(), (std::vector<int>{7101, 7102}));
    EXPECT_EQ(deco->Spr()->gameObject()->layer(), LayerIdDefine::DecoUI);
    // The finger's place in the world, taken from the same conversion the game's input uses, so
    // that the offset of one unit can be checked directly.
    const Vector3 finger = FingerEventSystem::GetWorldPos(away);
    EXPECT_NEAR(deco->transform()->position().x, finger.x, 1e-3);
    EXPECT_NEAR(deco->transform()->position().y, finger.y + 1, 1e-3);
    // The glow may not have been made yet, so a missing effect counts as not glowing here. Over
    // the silhouette it has to exist.
    EXPECT_FALSE(deco->GlowEffect() && deco->GlowEffect()->IsShowing());

    Move(DropPointFor(Shadow(7103)));
    ASSERT_TRUE(deco->GlowEffect());
    EXPECT_TRUE(deco->GlowEffect()->IsShowing());
    Move(away);
    EXPECT_FALSE(deco->GlowEffect()->IsShowing());
    Up(away);
    Frames(2);
    // The first false belongs to the start of play, the true to the lift and the last false to the
    // missed drop.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));
}

TEST_F(FillShadowGameTest, AMissedDropPutsTheItemBackAtItsIndex) {
    Drop(7103, {100, 700});
    // The item returns to index 1, between its old neighbours, and is not added at the end.
    EXPECT_EQ(TrayIds(), (std::vector<int>{7101, 7103, 7102}));
    EXPECT_FALSE(game->CurrentDeco());
    EXPECT_EQ(Loose(), 0);
    EXPECT_TRUE(filled.empty());
    EXPECT_FALSE(panZoom->IsLockedPan);
    EXPECT_FALSE(tray->IsLockScroll());
}

TEST_F(FillShadowGameTest, AFillRevealsTheDecoStandingOnItAndTheLastFillWinsOnce) {
    QLXDeco* table = Shadow(7101).Deco();
    QLXDeco* vase = Shadow(7102).Deco();
    EXPECT_FALSE(vase->Spr()->enabled());
    Drop(7101, DropPointFor(Shadow(7101)));
    EXPECT_EQ(filled, std::vector<int>{7101});
    EXPECT_FALSE(table->IsShowingShadow());
    // The fill index counts from 0 in the order of filling, whatever the order of the silhouettes:
    // the table gets 0 and the vase, filled next, gets 1.
    EXPECT_EQ(table->ParseInfo<DecoInfo>()->FillIndex, 0);
    EXPECT_EQ(game->FillCount, 1);
    EXPECT_TRUE(vase->Spr()->enabled()) << "one level up is revealed";
    // A fill asks the hint to hide even when nothing is highlighted, so a hint controller has to
    // accept that call.
    EXPECT_EQ(hint->calls.back(), "HideHint 7101");
    EXPECT_EQ(TrayIds(), (std::vector<int>{7103, 7102}));
    EXPECT_EQ(Loose(), 0);

    Drop(7102, DropPointFor(Shadow(7102)));
    EXPECT_EQ(vase->ParseInfo<DecoInfo>()->FillIndex, 1);
    EXPECT_FALSE(CompletionShown());
    EXPECT_FALSE(game->WinRecord());
    Drop(7103, DropPointFor(Shadow(7103)));
    EXPECT_EQ(filled, (std::vector<int>{7101, 7102, 7103}));
    EXPECT_TRUE(game->IsWinGame());
    EXPECT_FALSE(timer->IsPlaying());
    ASSERT_TRUE(game->WinRecord()) << "recorded at the win, before the fireworks";
    EXPECT_EQ(game->WinRecord()->RoomId, 101);
    // At 60 frames a second this is a little more than the second the fireworks take.
    Frames(70);  // the fireworks' second
    EXPECT_TRUE(CompletionShown());
    // Hidden by hand, so that a completion shown a second time would be noticed below.
    UIRoomViewManager::Instance()->HideView(UIRoomViewManager::RoomViewType::RoomCompleted, true);
    game->SetupWinGame();  // the wonder's event or a late time-up
    game->SetupTimesUp();
    Frames(3);
    EXPECT_FALSE(CompletionShown()) << "the completion is shown once";
}

TEST_F(FillShadowGameTest, OutsideNormalModeTheChildrenStayHidden) {
    mode->mode = FillShadowPlayMode::DecoTurn;
    game->FillDecoShadow(game->GetShadow(0));
    EXPECT_FALSE(Shadow(7102).Deco()->Spr()->enabled());
    // A null silhouette is ignored: the count stays at the one fill made before.
    game->FillDecoShadow(nullptr);
    EXPECT_EQ(game->FillCount, 1);
    // The copy lies at another address than the list's own entry, so removal cannot rest on
    // comparing pointers. Two fills out of three then leave one silhouette.
    const QLXDecoShadow copy = *game->GetShadow(0);  // a silhouette handed in by value leaves the list too
    game->FillDecoShadow(&copy);
    EXPECT_EQ(game->ListDecoShadows().size(), 1u);
}

TEST_F(FillShadowGameTest, TimeUpMidDragDropsTheItemAndAFittingLastDropWins) {
    // The list shrinks with each fill, so index 0 names a new silhouette the second time.
    game->FillDecoShadowAt(0);
    game->FillDecoShadowAt(0);
    ASSERT_EQ(game->ListDecoShadows().size(), 1u);
    const int last = game->ListDecoShadows()[0].Id;
    // The tray is cut down to the entry of the one silhouette left, which puts it in view for the
    // lift.
    tray->Setup({tray->LstInfos[static_cast<std::size_t>(ItemIndex(last))]});
    Frames(2);
    LiftTo(last, DropPointFor(Shadow(last)));
    ASSERT_TRUE(game->CurrentDeco());
    // The time runs out while the finger still holds the item over its silhouette. The game drops
    // it there by itself, and that last fill counts before the loss is decided.
    TimeUp();
    EXPECT_FALSE(game->CurrentDeco());
    EXPECT_EQ(filled.back(), last);
    EXPECT_FALSE(inputBlocker->IsBlocking()) << "won, not lost";
    // The finger leaves the screen after the game has already taken the item from it; this late
    // release must not disturb the win.
    Up(DropPointFor(Shadow(last)));
    Frames(70);  // the fireworks' second
    EXPECT_TRUE(CompletionShown());
}

TEST_F(FillShadowGameTest, TimeUpMidDragWithAMissPutsTheItemBackAndOffersMoreTime) {
    LiftTo(7103, {100, 700});
    TimeUp();
    EXPECT_FALSE(game->CurrentDeco());
    EXPECT_EQ(TrayIds(), (std::vector<int>{7101, 7103, 7102}));
    EXPECT_TRUE(game->IsLoseGame());
    // Input is blocked from the time-up until the offer appears, so the player cannot touch the
    // room during the wait.
    EXPECT_TRUE(inputBlocker->IsBlocking());
    Up({100, 700});
    auto param = OfferParam();
    ASSERT_TRUE(param);
    EXPECT_FALSE(inputBlocker->IsBlocking());
    EXPECT_EQ(param->MessageTitle, "");
    EXPECT_EQ(param->MessageBoxType, tarn::ui::UIMessageBox::MessageBoxType::AdsOrBuy);
    EXPECT_EQ(param->costResourceId, 2);
    EXPECT_EQ(param->costResourceCount, 10);
    EXPECT_EQ(param->adsType, AdsType::Bonus_Time);
    // One hint is asked for and the fake offers none, so no ShowHint follows and the offer comes
    // without a camera flight.
    EXPECT_EQ(hint->calls, std::vector<std::string>{"GetListCanHintShadow 1"});
}

TEST_F(FillShadowGameTest, WithAHintTheTimeUpShowsItAndFliesTheCameraThere) {
    // With something on offer, the time-up takes the longer path: it asks for a hint, shows it and
    // moves the camera before the box opens.
    hint->offer = {Shadow(7103)};
    const float before = panZoom->Zoom();
    TimeUp();
    // The hint is not shown at once. After 30 frames it may at most have been asked for; by frame
    // 75 it must be on display.
    Frames(30);
    EXPECT_TRUE(hint->calls.empty() || hint->calls.back() == "GetListCanHintShadow 1");
    Frames(45);
    EXPECT_EQ(hint->calls.back(), "ShowHint 7103");
    Frames(90);
    EXPECT_LE(panZoom->Zoom(), before);
    // 165 frames after the time-up the flight still has the screen, so input stays blocked until
    // the offer is there.
    EXPECT_TRUE(inputBlocker->IsBlocking());
    ASSERT_TRUE(OfferParam());
    EXPECT_FALSE(inputBlocker->IsBlocking());
}

TEST_F(FillShadowGameTest, AcceptingTheOfferContinuesWithTheBonusTime) {
    TimeUp();
    auto param = OfferParam();
    ASSERT_TRUE(param);
    // The callback's result tells the box whether it may close: true here, false in the test
    // below, where the payment fails.
    EXPECT_TRUE(param->OnMessageBoxActionCallback(MessageBoxAction::Accept));
    EXPECT_EQ(game->ContinueCount, 1);
    EXPECT_EQ(timer->TotalTime(), kTotalTime + 30);
    // The clock had stopped at the time-up, so continuing has to start it again as well as
    // lengthen it from 3 to 33.
    EXPECT_TRUE(timer->IsPlaying());
    EXPECT_TRUE(game->IsPlaying());
}

TEST_F(FillShadowGameTest, AdsAcceptPaysSixVouchersOrKeepsTheOffer) {
    // Shared between the test and the property object, which writes its calls here. The object
    // itself is moved into the hub, so the test keeps only a reference to it.
    auto journal = std::make_shared<std::vector<std::string>>();
    PlayerDatabase::Parts parts;
    parts.Properties = std::make_unique<testing::RecordingProperty>(journal, testing::InitPlan{});
    auto& properties = dynamic_cast<testing::RecordingProperty&>(
        host::GameObject::Create("Hub")->AddComponent<PlayerDatabase>(std::move(parts))->Properties());

    TimeUp();
    auto param = OfferParam();
    ASSERT_TRUE(param);
    // Makes the named call answer no. The player is then told, nothing is subtracted and the offer
    // remains open for another try.
    properties.refuse = {"IsEnoughVoucher"};
    EXPECT_FALSE(param->OnMessageBoxActionCallback(MessageBoxAction::AdsAccept)) << "the offer stays";
    Frames(2);
    EXPECT_EQ(game->ContinueCount, 0);
    EXPECT_FALSE(timer->IsPlaying());
    bool alerted = false;
    for (const std::string& text : AlertTexts()) alerted |= text.find("txtNotEnoughCurrency") != std::string::npos;
    EXPECT_TRUE(alerted);
    EXPECT_EQ(*journal, std::vector<std::string>{"IsEnoughVoucher(6)"});

    properties.refuse = {};
    EXPECT_TRUE(param->OnMessageBoxActionCallback(MessageBoxAction::AdsAccept));
    // The same parameter is used a second time. The vouchers are checked afresh, and only then are
    // six taken.
    EXPECT_EQ(*journal, (std::vector<std::string>{"IsEnoughVoucher(6)", "IsEnoughVoucher(6)",
                                                  "SubtractVoucher(6,TripleReward)"}));
    EXPECT_EQ(game->ContinueCount, 1);
    EXPECT_TRUE(timer->IsPlaying());
    Frames(60);
    EXPECT_FALSE(Offer()) << "closed";
}

TEST_F(FillShadowGameTest, DenyingTheOfferShowsTheLoseResultWithReplay) {
    TimeUp();
    auto param = OfferParam();
    ASSERT_TRUE(param);
    // Refusing also returns true: the box closes and the lose result takes its place, carrying the
    // room's id and an action to play it again.
    EXPECT_TRUE(param->OnMessageBoxActionCallback(MessageBoxAction::Deny));
    Frames(2);
    auto result = Result();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Mode, UIRoomResultDlg::ShowMode::ReadyToPlay);
    EXPECT_TRUE(result->IsLoseGamne);
    EXPECT_EQ(result->RoomId, 101);
    EXPECT_TRUE(result->ActionConfirmPlay);
    EXPECT_EQ(game->ContinueCount, 0);
}

// The continue offer on the game's own box with its money bar, paid from a hub that holds `gems`.
class FillShadowGameOfferTest : public FillShadowGameTest {
protected:
    // Adds what the real box needs on top of the base fixture: its own template, an icon for the
    // price, a shop to send the player to and a hub with gems. All of it has to be in place before
    // the time runs out.
    FillShadowGameOfferTest() {
        UIQLXMessagePopup::RegisterTemplate(engine->templates());
        WriteBundle("commonicons", {"2"});
        // The room's view asked for the icons, then missing, when it showed: forget that miss.
        AtlasRegistry::Current().allAtlas().erase("commonicons");
        VelmoResourceManager::StreamingAssetKit().Clear("commonicons");
        engine->templates().Register("TestShop", [] { return testing::BuildInstantPopup("Shop"); });
        for (auto* popups : host::GameObject::FindObjectsOfType<tarn::ui::UIPopupManager>())
            popups->database.database.push_back({"Shop", "TestShop"});
        PlayerDatabase::Parts parts;
        // The hub takes over the property object, so the plain pointer kept beside it is good only
        // as long as the hub lives.
        parts.Properties = std::make_unique<testing::RecordingProperty>(journal, testing::InitPlan{});
        properties = &dynamic_cast<testing::RecordingProperty&>(
            host::GameObject::Create("Hub")->AddComponent<PlayerDatabase>(std::move(parts))->Properties());
    }
    // Waits five seconds through Offer and gives null if the box on screen is not the game's own
    // kind.
    UIQLXMessagePopup* Box() { return dynamic_cast<UIQLXMessagePopup*>(Offer()); }

    // Set here and not in the constructor's body, which already hands it to the property object.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    testing::RecordingProperty* properties = nullptr;
};

TEST_F(FillShadowGameOfferTest, BuyingMoreTimeOnTheRealBoxPaysTenGemsFliesThemAndContinues) {
    properties->gem = 25;
    TimeUp();
    UIQLXMessagePopup* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_costResourceCount->text(), "10");
    EXPECT_EQ(box->_costResourceCount->color(), box->_colorCanBuyResource);
    ASSERT_TRUE(box->_costResourceIcon->gameObject()->activeSelf());
    ASSERT_TRUE(box->_costResourceIcon->sprite());
    EXPECT_EQ(box->_costResourceIcon->sprite()->name(), "2");
    ASSERT_TRUE(box->_uiMoneyController->gameObject()->activeSelf());
    EXPECT_EQ(box->_uiMoneyController->UiMoney->LblGem()->text(), "25");

    // Drops whatever was recorded while the box was being shown, so that the next check sees the
    // purchase alone.
    journal->clear();
    box->OnBuyNotAdsClick();
    EXPECT_EQ(*journal, (std::vector<std::string>{"IsEnoughGem(10)", "SubtractGem(10,BuyBonusTime)"}));
    // The gems are taken at once, but the game goes on only when their flight has ended. Both
    // halves matter: the price is already paid while the count is still 0.
    EXPECT_EQ(game->ContinueCount, 0) << "not before the gems have flown";
    Frames(60);
    EXPECT_EQ(game->ContinueCount, 1);
    EXPECT_TRUE(timer->IsPlaying());
    EXPECT_EQ(timer->TotalTime(), kTotalTime + 30);
    Frames(30);
    EXPECT_FALSE(Offer()) << "closed";
}

TEST_F(FillShadowGameOfferTest, ShortOfGemsTheOfferIsRedAndBuyAsksTheShopForTheSixMissing) {
    properties->gem = 4;
    // Set before the time-up, because the box picks the price's colour when it shows.
    properties->refuse = {"IsEnoughGem"};
    TimeUp();
    UIQLXMessagePopup* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_costResourceCount->color(), box->_colorLackOfResource);
    box->OnBuyNotAdsClick();
    Frames(2);
    auto* shop = tarn::ui::UIManager::Instance()->GetPopup("Shop");
    ASSERT_TRUE(shop);
    auto request = shop->ParameterAs<UIShopDlg::ItemTypeToBuy>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Type, ItemType::Gem);
    // The shop is asked for the difference and not for the price: 10 - 4 = 6.
    EXPECT_EQ(request->AmountRequire, 6);
    EXPECT_TRUE(request->isLacked);
    for (const std::string& call : *journal) EXPECT_EQ(call.find("SubtractGem"), std::string::npos);
    EXPECT_EQ(game->ContinueCount, 0);
    // The offer stays up under the shop, so the player can still buy the time after getting the
    // gems.
    EXPECT_EQ(box->VisibilityState(), tarn::ui::VisibilityState::Shown);
}

TEST_F(FillShadowGameOfferTest, APriceIconThatArrivesAfterTheBoxHidIsNotWritten) {
    properties->gem = 25;
    TimeUp();
    auto* ui = tarn::ui::UIManager::Instance();
    tarn::ui::UIPopup* popup = nullptr;
    // Waits frame by frame for the box. Offer would run its full five seconds, and by then the
    // icon would have arrived.
    for (int i = 0; i < 5 * 60 && !(popup = ui->GetPopup("MessageBox")); ++i) Frame();
    ASSERT_TRUE(popup);
    auto* box = dynamic_cast<UIQLXMessagePopup*>(popup);
    ASSERT_TRUE(box);
    for (int i = 0; i < 60 && !box->CurrentParam(); ++i) Frame();  // its showing has begun the load
    ASSERT_TRUE(box->CurrentParam());
    // Without this the test would prove nothing: the icon has to be still on its way when the box
    // is hidden.
    ASSERT_FALSE(box->_costResourceIcon->gameObject()->activeSelf()) << "the load has not landed yet";
    box->Hide(true);
    Frames(5 * 60);  // as long as the first test's offer takes to show its icon
    EXPECT_FALSE(box->_costResourceIcon->gameObject()->activeSelf());
    EXPECT_FALSE(box->_costResourceIcon->sprite());
}

TEST_F(FillShadowGameTest, TheEleventhTimeUpGoesStraightToTheResult) {
    // With the continues used up, the next time-up must skip the offer and go to the lost result
    // by itself.
    game->ContinueCount = FillShadowGame::kMaxContinues;
    TimeUp();
    Frames(5 * 60);
    EXPECT_FALSE(Offer());
    ASSERT_TRUE(Result());
    EXPECT_TRUE(Result()->IsLoseGamne);
}

TEST_F(FillShadowGameTest, ADecoThatArrivesAfterItsPanEndedIsDestroyedAndTheItemStays) {
    // The lamp's theme is not loaded yet, so its deco takes frames to make.
    auto lamp = std::make_shared<UIDecoScroll::Info>();
    // The entry is made by hand with an id only, as the lamp has no silhouette in this room.
    lamp->Id = 7105;
    tray->Setup({lamp});
    Frames(2);
    const Vector2 from = ItemPoint(0);
    Down(from);
    Move(from + Vector2{0, 20});
    Move(from + Vector2{0, 60});
    Move(from + Vector2{0, 90});
    // The finger leaves while the deco is still being made. When the deco arrives there is no pan
    // to carry it, so it must be removed.
    Up(from + Vector2{0, 90});
    Frames(30);
    EXPECT_EQ(Loose(), 0);
    EXPECT_FALSE(game->CurrentDeco());
    // The entry was not taken, as it leaves the tray only once there is a deco to carry.
    EXPECT_EQ(tray->LstInfos.size(), 1u);
    EXPECT_FALSE(panZoom->IsLockedPan);

    // With its theme loaded by now, the same lift makes the deco at once: it was the lift that lost it.
    Down(from);
    Move(from + Vector2{0, 20});
    Move(from + Vector2{0, 60});
    Move(from + Vector2{0, 90});
    EXPECT_EQ(Loose(), 1);
    EXPECT_TRUE(game->CurrentDeco());
    EXPECT_TRUE(tray->LstInfos.empty());
    Up(from + Vector2{0, 90});
    Frames(2);
    // The lamp has no silhouette to land on, so this drop is a miss and the entry comes back.
    EXPECT_EQ(tray->LstInfos.size(), 1u);
}

TEST_F(FillShadowGameTest, TheBarsMoveAndTheSilhouettesHide) {
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Bars");
    auto* top = dynamic_cast<host::RectTransform*>(host::DefaultControls::CreateUIObject("Top", canvas->transform())->transform());
    auto* bottom =
        dynamic_cast<host::RectTransform*>(host::DefaultControls::CreateUIObject("Bottom", canvas->transform())->transform());
    // Only the two bars are exchanged; the mode, the hint and the other companions stay as they
    // were.
    FillShadowGame::Scene companions = game->scene();
    companions.rectTransformTop = top;
    companions.rectTransformBottom = bottom;
    game->SetScene(companions);
    game->MoveTopPartRoomView();
    game->MoveBottomPartRoomView();
    // With y growing upwards, the top bar ends 100 units below its anchor and the bottom bar 100
    // above.
    EXPECT_EQ(top->anchoredPosition().y, -100);
    EXPECT_EQ(bottom->anchoredPosition().y, 100);
    game->HideAllShadow();
    for (const QLXDecoShadow& s : game->ListDecoShadows()) EXPECT_FALSE(s.Deco()->Spr()->enabled());
}

TEST_F(FillShadowGameTest, ReplayingTheLostRoomOpensItAgainFromItsAtlas) {
    // Replay looks for an atlas named after the room and for the map under the same name inside
    // it, so both are called "101".
    WriteTextBundle("101", {{"101", kMap}});
    // The view's preview asked for the room's atlas, then missing, when it showed: forget that miss.
    AtlasRegistry::Current().allAtlas().erase("101");
    VelmoResourceManager::StreamingAssetKit().Clear("101");
    TimeUp();
    auto param = OfferParam();
    ASSERT_TRUE(param);
    param->OnMessageBoxActionCallback(MessageBoxAction::Deny);
    Frames(2);
    ASSERT_TRUE(Result());
    ASSERT_TRUE(Result()->LoadFirst);
    // The result carries its own load check, to be finished before the play is confirmed. It is
    // polled for at most 30 frames.
    const host::Task<bool> loads = Result()->LoadFirst();
    for (int i = 0; i < 30 && !loads.IsCompleted(); ++i) Frame();
    EXPECT_TRUE(loads.IsCompleted() && loads.Result()) << "the load check finds the atlas and its map";
    // The reference turns false when the old game is destroyed with its scene, which is how the
    // test tells a new room from the old one.
    const host::Ref<FillShadowGame> before = game;
    Result()->ActionConfirmPlay();
    // Goes on until the old game is gone and another one stands in its place; 120 frames are the
    // limit.
    for (int i = 0; i < 120 && (before || !game || game == before); ++i) Frame();
    EXPECT_FALSE(before) << "the room scene was changed";
    EXPECT_TRUE(game);
}

TEST_F(FillShadowGameTest, WithoutARoomOrItsAtlasTheResultAndReplayDoNothing) {
    game->Replay();  // no atlas "101"
    Frames(30);
    EXPECT_TRUE(game) << "still the same scene";
    // This atlas exists but has no entry "102", so it fails one step later than room 101, whose
    // atlas is missing altogether.
    WriteTextBundle("102", {{"other", "{}"}});
    for (int room : {101, 102, 0}) {
        const host::Task<bool> loads = FillShadowGame::CanLoadRoom(room);
        for (int i = 0; i < 30 && !loads.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(loads.IsCompleted() && !loads.Result()) << room << ": no atlas, no map, or no room";
    }

    FillShadowGame::Scene companions = game->scene();
    companions.sceneManager = {};  // room id 0, as in a wonder
    game->SetScene(companions);
    // With a room id of 0 there is nothing to replay, so no result popup is opened.
    game->ShowResultLoseGame();
    Frames(2);
    EXPECT_FALSE(Result());
}

}  // namespace
}  // namespace velmo
