// Shipped find-out rooms played headless from their record and map, through the scene manager and the
// real room scene with its own find-out set-up: scripted taps at the screen points of the decorations find
// the wanted items four at a time to the win and the cards, wrong taps cost time in runs of three, the
// hint points at an item and the help booster finds three; a timed-out play continues or goes back to the
// menu; rooms that cannot be played leave.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Common/LayerIdDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FindoutTurnModeController.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/UI/MessagePopup/UIQLXMessagePopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaSystem.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListSubItem.h"
#include "game/Scripts/UI/Room/UIRoomResultCard.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomCompleted.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/core/GameObject.h"
#include "host/core/Random.h"
#include "host/input/GestureScript.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "host/storage/StorageService.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/EventSystem.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/PhysicsRaycasterBridge.h"
#include "host/ui/RectTransform.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"
#include "publisher-sdk/VeySDKManager/ClassRegistry.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "tests/game/Content/GameContentFixture.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomTapHits.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;
using MessageBoxAction = tarn::ui::UIMessageBox::MessageBoxAction;
using View = UIRoomViewManager::RoomViewType;

// Plays a real room with computed taps. SetUp builds the player parts and the recording SDK, Open
// enters the room and counts finds, PointFor and WrongPoint turn the room's current state into
// screen points, and Tap sends them as scripted touches followed by frames. Points are worked out
// again for each find because which items are wanted depends on the draw and on what is already
// found. Game time moves only while a helper runs frames, at 60 to the second.
class FindoutPlayFlowTest : public testing::RoomSceneFixtureOn<testing::GameContentFixture>,
                            protected testing::RoomTapHits {
protected:
    FindoutPlayFlowTest() : script(*engine) {}

    void SetUp() override {
        GameContentFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check is
        // what stops the rest from running on a half-built fixture.
        if (HasFatalFailure()) return;
        UseBuiltBundles();
        // The screen size is fixed because taps are given in pixels: the background tap at (270,
        // 900) in the wrong-tap test means the upper middle of a 540 by 960 screen and would land
        // elsewhere on another size.
        host::Screen::SetResolution(540, 960);
        host::Screen::SetDpi(258);
        withSetups = false;
        realRoomSetup = true;
        realFindoutSetup = true;
        // Runs when the room scene is built, so after each Open these members point at the
        // components of the room just opened. Tests that open several rooms in a row depend on
        // that.
        onBuild = [this](const RoomSceneBuilder::Objects& o) {
            completed = o.completed;
            findoutTurn = o.findoutTurn;
            hint = o.hint;
            cards = o.cards;
        };
        host::GameObject* coffer = host::GameObject::Create("Coffer");
        host::Object::DontDestroyOnLoad(coffer);
        coffer->AddComponent<CofferSetting>();
        // The save loader is static state shared by the models, so it is set before any part's
        // Init runs and taken away again in TearDown; otherwise the next test would start with a
        // loader from an engine that is gone.
        BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(coffer->AddComponent<CofferSaveLoader>()));
        hub = coffer->AddComponent<PlayerDatabase>();
        for (PlayerPart* part : std::vector<PlayerPart*>{&hub->Properties(), &hub->Room(), &hub->Tutorial(),
                                                         &hub->Findout(), &hub->Energy(), &hub->Inventory()}) {
            // Init is asynchronous: each round lets the store finish its work and then runs a
            // frame so the waiting task can go on. The limit of 50 rounds keeps a load that never
            // ends from hanging the test.
            const host::Task<> init = part->Init();
            for (int i = 0; i < 50 && !init.IsCompleted(); ++i) {
                engine->Service<host::StorageService>().saveStore().WaitUntilIdle();
                Frame();
            }
        }
        auto backEnd = std::make_unique<VeySDK::testing::RecordingVeySDKInterface>();
        // The raw pointer is taken before the move, since the manager owns the back end
        // afterwards. It stays valid until ResetForTests in TearDown and must not be deleted here.
        sdk = backEnd.get();
        VeySDK::VeySDKManager::ResetForTests(std::move(backEnd));
        VeySDK::VeySDKManager::Instance()->IsLogin = true;
        host::GameObject* glue = host::GameObject::Create("VEYSDKHandler");
        host::Object::DontDestroyOnLoad(glue);
        glue->AddComponent<VEYSDKHandler>();
    }
    void TearDown() override {
        // The engine goes first, so scene objects are destroyed while the save loader and the SDK
        // manager they may use still exist. The static state is reset after that, and the log
        // filter last, before the base tears down.
        engine.reset();
        BaseModel::SetSaveLoader({});
        VeySDK::VeySDKManager::ResetForTests();
        VeySDK::ClassRegistry::Instance().ResetForTests();
        VeySDK::AnalyticsManager::Instance().ResetForTests();
        host::Debug::SetFilter(host::LogType::Log);
        GameContentFixture::TearDown();
    }

    // Through the scene manager, as the menu's find-out tab opens a room; the player taps the pause overlay.
    bool Open(int room, std::optional<std::string> map = std::nullopt) {
        // The optional is tested for presence, not for content: without a map the room's own
        // bundled text is used, while an empty string would be handed on as it is.
        OpenRoom(UISceneRoom::Param(room, map ? *map : BundleMapText(room), true));
        RunChange(600);
        // False means the room did not come up: the overlay is still showing after the change,
        // there is no game, or the game is not in find-out mode. The callers assert on the result,
        // because the steps after it need a live game.
        if (overlay->IsShowing() || !game || !game->IsFindoutMode()) return false;
        for (int i = 0; i < 60 && roomPlay->VisibilityState() != tarn::ui::VisibilityState::Shown; ++i) Frame();
        Frames(20);
        // Counts finds through the event, independently of FillCount, so a test can check that
        // each find was announced once. The counter is not set back by Open, so it adds up over
        // all rooms opened in one test.
        game->OnFindSuccess.Subscribe(game.Get(), [this] { ++finds; });
        scene->OnClickResumeGame();
        host::Debug::SetFilter(host::LogType::Log);  // the UI manager keeps only errors
        return true;
    }

    // ---- where things are on screen ----
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 p = mainCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    bool Tapped(const QLXDeco* deco) const {
        const auto& tapped = game->TappedDecos();
        return std::any_of(tapped.begin(), tapped.end(), [deco](const host::Ref<QLXDeco>& d) { return d.Get() == deco; });
    }
    // A screen point over a room deco of the entry's item not found yet.
    std::optional<Vector2> PointFor(const UIDecoScrollItem::Info& entry) const {
        for (const QLXDecoShadow& s : game->ListDecoShadows()) {
            QLXDeco* deco = s.Deco();
            const auto info = InfoOf(deco);
            // Id and Color together make an item, so the same Id in another colour is a different
            // entry. Decos already tapped stay in this list, which is why they have to be passed
            // over here.
            if (!info || info->Id != entry.Id || info->Color != entry.Color || Tapped(deco)) continue;
            const Vector2 point = ScreenOf(deco->Spr()->bounds().center);
            // The centre of a sprite's bounds need not be a place where the deco can be hit. The
            // point counts only when the hits there include this very deco; otherwise the next
            // deco of the same item is tried.
            const auto hits = RoomHits(point);
            if (hits && std::find(hits->begin(), hits->end(), deco) != hits->end()) return point;
        }
        return std::nullopt;
    }
    // A point over decos of the room none of which is a wanted item.
    std::optional<Vector2> WrongPoint() const {
        std::set<std::pair<int, int>> wanted;
        // The wanted set is rebuilt on every call because the needed list shrinks with each find;
        // a set kept from earlier would rule out points that have since become wrong ones.
        for (const QLXDecoShadow& s : game->DecosShadowNeeded()) wanted.insert({s.Id, s.Color});
        for (const QLXDecoShadow& s : game->ListDecoShadows()) {
            if (!s.Deco()) continue;
            const Vector2 point = ScreenOf(s.Deco()->Spr()->bounds().center);
            const auto hits = RoomHits(point);
            // A point with no deco under it is background, which the game does not count as a
            // wrong tap, so it is of no use here.
            if (!hits || hits->empty()) continue;
            // Every deco under the point has to be unwanted, not just the front one: with a wanted
            // item anywhere in the stack the tap could turn out to be a find.
            const bool clean = std::none_of(hits->begin(), hits->end(), [&](const QLXDeco* d) {
                const auto info = InfoOf(d);
                return info && wanted.count({info->Id, info->Color});
            });
            if (clean) return point;
        }
        return std::nullopt;
    }
    // The first tray entry not found yet.
    UIDecoScrollItem::InfoPtr NextEntry() const {
        // Found entries stay in the tray with their tick until the next batch replaces them, so
        // the search skips them instead of taking the first element. Null means that every entry
        // now in the tray has been found.
        for (const auto& info : tray->LstInfos)
            if (!info->isFound) return info;
        return nullptr;
    }
    Vector2 TrayPoint() const {
        UIDecoScrollItem* view = tray->GetUIItemByItemIndex(0);
        const auto corners = static_cast<host::RectTransform*>(view->transform())->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre. The result is used
        // as a screen point without going through a camera, which needs a canvas whose world units
        // are screen pixels.
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        return {centre.x, centre.y};
    }

    // ---- fingers ----
    // A tap, then time for the double tap to be ruled out and the tap handled.
    void Tap(Vector2 point) {
        script.TapAt(point);
        Frames(30);
    }
    // Taps the next entry's item in the room; false when no point reaches one.
    bool FindNext() {
        const UIDecoScrollItem::InfoPtr entry = NextEntry();
        if (!entry) return false;
        const std::optional<Vector2> point = PointFor(*entry);
        if (!point) {
            ADD_FAILURE() << "no point over a deco of " << entry->Id;
            return false;
        }
        // Success is a rise of exactly one, so a tap that finds nothing and a tap that counts
        // twice both give false. Together with the 30 frames in Tap, one call runs 65 frames, a
        // little over a second, which matters wherever a test measures time.
        const int before = game->FillCount;
        Tap(*point);
        Frames(35);  // the flight back lands
        return game->FillCount == before + 1;
    }
    void WrongTap() {
        const std::optional<Vector2> point = WrongPoint();
        // The assertion leaves only this helper: the failure is recorded, but the calling test
        // carries on with its next step.
        ASSERT_TRUE(point) << "no point over unwanted decos";
        Tap(*point);
    }
    // Waits `seconds` of game time.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60)); }

    void TimeUp() {
        // Ticks the clock directly and runs no frame, so everything that waits on game time, such
        // as the delayed win or the lose sequence, stands still until the caller runs frames. The
        // limit ends the loop should the timer never stop.
        for (int i = 0; i < 100000 && timer->IsPlaying(); ++i) timer->UpdateTimerPerSecond();
    }
    std::shared_ptr<UIQLXMessagePopup::Param> Offer() {
        // Runs six seconds of frames first, so that the lose sequence can end and bring up its
        // box. That time passes even when no offer is expected. Null stands for no box, an
        // inactive or hidden one, or a box with another kind of parameter.
        Frames(6 * 60);
        auto* box = dynamic_cast<tarn::ui::UIMessageBox*>(tarn::ui::UIManager::Instance()->GetPopup("MessageBox"));
        if (!box || !box->gameObject()->activeInHierarchy() || box->VisibilityState() == tarn::ui::VisibilityState::Hidden)
            return nullptr;
        return std::dynamic_pointer_cast<UIQLXMessagePopup::Param>(box->MessageBoxParameter());
    }
    bool Visible(View view) const { return UIRoomViewManager::Instance()->IsViewVisible(view); }
    std::vector<std::string> Events(const std::string& name) const {
        // Keeps the recorded calls that start with the event's name. The comma belongs to the
        // prefix, so asking for "level_end" does not also bring in events whose names merely begin
        // that way.
        std::vector<std::string> found;
        for (const std::string& call : sdk->calls)
            if (call.rfind("UmCustomEvent(" + name + ",", 0) == 0) found.push_back(call);
        return found;
    }
    // One "level_end" of a find-out play, then the menu opens on its Challenge tab.
    void ExpectFindoutLevelEnd() const {
        const std::vector<std::string> ends = Events("level_end");
        ASSERT_EQ(ends.size(), 1u);
        // The payload is compared as raw text, in which the success flag is the quoted string
        // "false" and not a JSON boolean.
        EXPECT_NE(ends[0].find(R"("level_mode":"findout")"), std::string::npos) << ends[0];
        EXPECT_NE(ends[0].find(R"("success":"false")"), std::string::npos) << ends[0];
    }
    void ExpectMenuOnChallengeTab() {
        RunChange();
        EXPECT_EQ(sceneManager->CurrentScene(), "scene_menu");
        // The pointer form of any_cast gives null when the scene was opened with another parameter
        // type, so a wrong scene shows up as a failed assertion and not as an exception.
        const auto* menu = std::any_cast<UISceneMenu::Param>(&sceneManager->Param());
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->MenuTab, UISceneMenu::MenuTab::Challenge);
    }
    std::string Counter() const { return roomPlay->widgets().txtCounter->text(); }
    // The shipped find-out table's text.
    static std::string FindoutTable() {
        // VELMO_SOURCE_DIR has to be set in the environment, because a std::string cannot be made
        // from a null pointer. A file that cannot be opened gives an empty text.
        std::ifstream file(std::string(std::getenv("VELMO_SOURCE_DIR")) + "/content/bundles/configs/ConfigFindout.tsv");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Loads the shipped find-out table with one row changed.
    void ChangeRow(int id, const std::string& column, const std::string& value) {
        // Starts from the shipped text each time, so a change made by an earlier call is dropped
        // and two calls do not add up.
        const std::string text = FindoutTable();
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            // The min turns "no newline found" into the end of the text, so a last line without a
            // newline is kept, while a closing newline adds no empty line. For "a\nb\n" the steps
            // are 0 to 1, then 2 to 3, and at 4 the loop ends.
            const std::size_t end = std::min(text.find('\n', at), text.size());
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        // Splits on tabs and keeps empty cells, so columns hold their positions: "a\t\tb" gives
        // "a", "" and "b". Even an empty line gives one cell.
        const auto cells = [](const std::string& line) {
            std::vector<std::string> out;
            for (std::size_t at = 0;;) {
                const std::size_t tab = line.find('\t', at);
                out.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
                if (tab == std::string::npos) return out;
                at = tab + 1;
            }
        };
        const std::vector<std::string> header = cells(lines[0]);
        // The column must exist in the header and the row must reach that far. For an unknown name
        // the search gives the header's size, which is no valid index into a row.
        const auto column_at = std::find(header.begin(), header.end(), column) - header.begin();
        std::string changed;
        for (const std::string& line : lines) {
            std::vector<std::string> row = cells(line);
            // Rows are picked by comparing the first cell as text with the id's digits, so the
            // header line can never match and is written back unchanged.
            if (!row.empty() && row[0] == std::to_string(id)) row[static_cast<std::size_t>(column_at)] = value;
            for (std::size_t i = 0; i < row.size(); ++i) changed += (i ? "\t" : "") + row[i];
            changed += "\n";
        }
        ConfigManager::ConfigFindout().Clear();  // loading appends
        ConfigManager::ConfigFindout().LoadFromString(changed);
    }

    host::GestureScript script;
    PlayerDatabase* hub = nullptr;
    VeySDK::testing::RecordingVeySDKInterface* sdk = nullptr;
    host::Ref<UIViewRoomCompleted> completed;
    host::Ref<FindoutTurnModeController> findoutTurn;
    host::Ref<FillShadowGameHint> hint;
    host::Ref<UIRoomResultCard> cards;
    int finds = 0;
};

TEST_F(FindoutPlayFlowTest, TheRoomShowsCompleteAndItsItemsAreFoundFourAtATimeToTheWinAndTheCards) {
    // Each test seeds the generator before it opens the room, because the wanted items are drawn
    // while the room is set up. Seeding after Open would leave the draw to chance.
    host::Random::InitState(11);
    ASSERT_TRUE(Open(100000));
    const ConfigFindoutRecord* row = ConfigManager::ConfigFindout().GetById(100000);
    ASSERT_TRUE(row);
    // The numbers below all follow from six needed items: four in the tray, two waiting, and a
    // counter of "0/6". Asserting it first makes a changed table fail here and not further down.
    ASSERT_EQ(row->ItemNeeded, 6);
    EXPECT_EQ(tray->LstInfos.size(), 4u) << "the first four";
    EXPECT_EQ(findoutTurn->LstDecoNeedFind().size(), 2u);
    EXPECT_EQ(game->DecosShadowNeeded().size(), 6u);
    for (const QLXDecoShadow& s : game->ListDecoShadows()) {
        ASSERT_TRUE(s.Deco());
        EXPECT_FALSE(s.Deco()->IsShowingShadow()) << "the room is shown complete";
        EXPECT_GE(InfoOf(s.Deco())->FillIndex, 0) << "every deco numbered";
    }
    EXPECT_EQ(Counter(), "0/6");
    EXPECT_TRUE(timer->display().objTimer->activeSelf()) << "a find-out room shows its clock";
    EXPECT_EQ(timer->TotalTime(), row->TimeoutInSec);
    EXPECT_TRUE(timer->IsPlaying());

    // A tap on the tray is no tap in the room, whatever stands behind it.
    Tap(TrayPoint());
    EXPECT_EQ(game->FillCount, 0);
    EXPECT_EQ(game->FailCounter(), 0);

    // The entry is found at the tap, before its deco has flown back; a hint on it passes over the deco found.
    const UIDecoScrollItem::InfoPtr firstEntry = NextEntry();
    const std::optional<Vector2> firstPoint = PointFor(*firstEntry);
    ASSERT_TRUE(firstPoint);
    script.TapAt(*firstPoint);
    // Stops at the first frame on which the find counts, so that the deco is still flying.
    // FindNext would run until it has landed and could not show this moment.
    for (int i = 0; i < 30 && game->FillCount == 0; ++i) Frame();
    EXPECT_TRUE(firstEntry->isFound);
    EXPECT_TRUE(game->CurrentDeco()) << "in flight";
    ASSERT_EQ(game->TappedDecos().size(), 1u);
    const QLXDeco* foundDeco = game->TappedDecos().front().Get();
    EXPECT_EQ(game->FoundoutDecos, std::vector<int>{InfoOf(foundDeco)->FillIndex});
    const std::optional<QLXDecoShadow> pointed = hint->ShowHintFindout(firstEntry);
    // An item may have one deco in the room or several, so both answers are right: no hint at all,
    // or a hint at another deco. Only the deco already found must not be pointed at.
    EXPECT_TRUE(!pointed || pointed->Deco() != foundDeco);
    Frames(40);
    // Starts at 1 because the first find was made by hand above, so the loop brings the total to
    // three, one short of a full tray.
    for (int n = 1; n < 3; ++n) ASSERT_TRUE(FindNext()) << "find " << n;
    EXPECT_EQ(Counter(), "3/6");
    EXPECT_EQ(tray->LstInfos.size(), 4u) << "found entries stay with their tick";
    Frames(40);  // the flight back
    EXPECT_FALSE(game->CurrentDeco()) << "the flying deco is let go when it lands";
    int ticks = 0;
    for (int i = 0; i < 4; ++i)
        if (UIDecoScrollItem* view = tray->GetUIItemByItemIndex(i)) ticks += view->Tick()->gameObject()->activeSelf();
    EXPECT_EQ(ticks, 3);
    ASSERT_TRUE(FindNext());
    // The tray changes only when all four of its entries are found. The two items left over from 6
    // - 4 then move in together, which empties the waiting list.
    EXPECT_EQ(tray->LstInfos.size(), 2u) << "the next entries after the fourth find";
    EXPECT_TRUE(findoutTurn->LstDecoNeedFind().empty());
    EXPECT_EQ(game->FoundoutDecos.size(), 4u);

    // One win, a second after the last find.
    int completions = 0;
    bool wasShown = false;
    ASSERT_TRUE(FindNext());
    // The last find is tapped by hand to catch the gap before the win. Tap runs 30 frames, half of
    // the second the win waits, while FindNext would run 65 and might already be past it.
    const std::optional<Vector2> last = PointFor(*NextEntry());
    ASSERT_TRUE(last);
    Tap(*last);
    EXPECT_EQ(Counter(), "6/6");
    EXPECT_TRUE(game->IsWinGame());
    EXPECT_FALSE(game->IsWon()) << "the win waits a second";
    const auto revealed = [this] {
        const tarn::ui::UIAnimationComponent* buttons = completed ? completed->Buttons() : nullptr;
        return buttons && buttons->VisibilityState == tarn::ui::VisibilityState::Shown;
    };
    for (int i = 0; i < 600 && !(wasShown && revealed()); ++i) {
        Frame();
        const bool shown = completed && completed->VisibilityState() != tarn::ui::VisibilityState::Hidden;
        // Adds one on each change from hidden to shown, so a completed view that opened twice
        // would give 2. The loop goes on until the view's buttons are revealed too, since
        // continuing is the next step.
        completions += shown && !wasShown;
        wasShown = shown;
    }
    Frames(120);
    // Covers a view that had not appeared when the loop ran out but came up during the extra 120
    // frames.
    completions += !wasShown && completed->VisibilityState() != tarn::ui::VisibilityState::Hidden;
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer->IsPlaying());
    ASSERT_TRUE(completed);
    completed->OnContinueClick();
    const auto cardsShown = [this] { return cards && cards->VisibilityState() != tarn::ui::VisibilityState::Hidden; };
    for (int i = 0; i < 300 && !cardsShown(); ++i) Frame();
    EXPECT_TRUE(cardsShown()) << "on to the cards";
    EXPECT_EQ(hub->Findout().GetCurrentLevel(), 2) << "the cards' show records the find-out";
    EXPECT_EQ(finds, 6);
}

// A run of wrong taps, on game time: each row taps at the given seconds after the first.
TEST_F(FindoutPlayFlowTest, TheThirdWrongTapWithinTenSecondsCostsFiveSecondsOnce) {
    host::Random::InitState(12);
    ASSERT_TRUE(Open(100000));
    struct Case {
        const char* name;
        std::vector<std::pair<double, char>> taps;  // seconds after the previous tap; w wrong, f a find, b background
        int penalty;
        int counterAfter;
    };
    const Case cases[] = {
        {"three in nine seconds", {{0, 'w'}, {3, 'w'}, {5, 'w'}}, 5, 0},
        {"three more at once", {{0, 'w'}, {0.5, 'w'}, {0.5, 'w'}}, 5, 0},
        {"two, a pause of ten, a third", {{0, 'w'}, {3, 'w'}, {10, 'w'}}, 0, 1},
        {"a find between", {{0, 'w'}, {1, 'w'}, {1, 'f'}, {1, 'w'}}, 0, 1},
        {"the background", {{0, 'b'}, {1, 'b'}, {1, 'b'}}, 0, 0},
    };
    for (const Case& c : cases) {
        // Clears the count and the window left by the previous case. The third and fourth cases
        // end with a count of 1, which would otherwise become the first wrong tap of the next run.
        game->RestartFindingFailureTimer();
        const int before = timer->TimeLeft();
        for (const auto& [after, kind] : c.taps) {
            // Each tap adds its own half second to the written pause. In the first case the taps
            // come at 0, 3.5 and 9 seconds, still inside the ten-second window. In the third they
            // come at 0, 3.5 and 14, so the last one starts a new run and leaves the count at 1.
            Wait(after);
            if (kind == 'w') WrongTap();
            if (kind == 'f') {
                ASSERT_TRUE(FindNext()) << c.name;
            }
            if (kind == 'b') Tap({270, 900});  // above the room, under the top bar's edge
        }
        // The penalty alone has to be missing. The first case runs more than nine seconds of
        // frames, yet exactly 5 is expected, so this comparison relies on the play clock not being
        // moved by the frames run here.
        EXPECT_EQ(before - timer->TimeLeft(), c.penalty) << c.name;
        // After a penalty the count is back at 0, so the next three wrong taps make a new run and
        // a fourth tap is not charged on its own.
        EXPECT_EQ(game->FailCounter(), c.counterAfter) << c.name;
        EXPECT_TRUE(game->IsPlaying()) << c.name;
    }
    // The window closes on its own after ten seconds.
    WrongTap();
    EXPECT_TRUE(game->IsFailWindowOpen());
    // Tap has already used half a second, so the check comes about 10.7 seconds after the wrong
    // tap, clear of the ten-second limit.
    Wait(10.2);
    EXPECT_FALSE(game->IsFailWindowOpen());
    EXPECT_EQ(game->FailCounter(), 0);
}

TEST_F(FindoutPlayFlowTest, AHintPointsAtAnItemOnceAndTheHelpFindsThreeAndCountsOneUse) {
    host::Random::InitState(13);
    ASSERT_TRUE(Open(100000));
    hub->Properties().AddHintPoint(2);
    hub->Properties().AddHelp(1);
    // The balance is read after the points are added, so the check below does not depend on what a
    // new player starts with.
    const int points = hub->Properties().HintPoint();
    const UIDecoScrollItem::InfoPtr first = NextEntry();

    roomPlay->OnHintClick();
    EXPECT_EQ(hub->Properties().HintPoint(), points - 1);
    ASSERT_EQ(hint->HintedFindout().size(), 1u);
    EXPECT_EQ(hint->HintedFindout()[0], first);
    EXPECT_EQ(hint->ShadowHintCount(), 1);
    EXPECT_TRUE(hint->IsUsingHint(first->Id, first->Color, first->WorldDirect));
    int glowing = 0;
    // The highlight is recognised by its layer: a hinted deco is moved to DecoEditing. At least
    // one is asked for and not exactly one, so the check does not depend on how many objects are
    // raised.
    for (const QLXDecoShadow& s : game->ListDecoShadows())
        glowing += s.Deco() && s.Deco()->Spr()->gameObject()->layer() == LayerIdDefine::DecoEditing;
    EXPECT_GE(glowing, 1) << "a deco of the item is highlighted";

    // The same entry again is refused; the next hint goes to the next entry.
    log->Clear();
    EXPECT_FALSE(hint->ShowHintFindout(first));
    EXPECT_TRUE(log->Contains("cannot show hint"));
    // An entry already hinted is left out of the candidates even though it is not found yet, so
    // with one asked for the second tray entry comes first.
    EXPECT_EQ(hint->GetListCanHintFindout(1).front(), tray->LstInfos[1]);

    // Tapping the highlighted deco finds it.
    ASSERT_TRUE(FindNext());
    EXPECT_TRUE(first->isFound);

    // The help booster: three finds, one use, once the flight back has landed.
    Frames(40);
    const int filled = game->FillCount;
    host::Task<> help = roomPlay->OnHelpClick();
    // The booster spreads its finds over time, so frames have to run until its task is done. The
    // limit of 300 turns a booster that never ends into a failed assertion.
    for (int i = 0; i < 300 && !help.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_EQ(game->FillCount, filled + 3);
    EXPECT_EQ(game->AutoFindCount(), 3);
    EXPECT_EQ(hub->Properties().Help(), 0);
    EXPECT_FALSE(roomPlay->widgets().btnHelpFindout->gameObject()->activeSelf()) << "no help left";
    Frames(40);
    EXPECT_FALSE(game->CurrentDeco());

    // The rest, then the win logs one help use.
    while (!game->IsWinGame()) ASSERT_TRUE(FindNext());
    Frames(90);
    EXPECT_TRUE(game->IsWon());
    const std::vector<std::string> helps = Events("help_findout");
    // One use is logged with the value 1 although it made three finds: the event counts boosters
    // spent, not items found. It is looked for only after the win because the win is what sends
    // it.
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_NE(helps.front().find(R"("value":"1")"), std::string::npos) << helps.front();
}

TEST_F(FindoutPlayFlowTest, TheThirdAutomaticFindAfterTheWinFindsNothingAndAnswersTrue) {
    host::Random::InitState(14);
    ASSERT_TRUE(Open(100000));
    while (game->DecosShadowNeeded().size() > 1) ASSERT_TRUE(FindNext());
    // Five of the six items are found by now; these frames let the last flight land before the
    // automatic finds begin.
    Frames(40);
    for (int k = 0; k < 3; ++k) {
        // The first round finds the last item and wins the room. The next two have nothing left to
        // find and must still answer true without raising the count above six.
        host::Task<bool> find = game->AutoFind();
        int frames = 0;
        for (; frames < 120 && !find.IsCompleted(); ++frames) Frame();
        ASSERT_TRUE(find.IsCompleted());
        EXPECT_TRUE(find.Result()) << k;
        if (k == 0) {
            // Half a second is 30 frames; 29 leaves room for one frame of rounding at the start or
            // the end.
            EXPECT_GE(frames, 29) << "the find waits half a second";
        }
        EXPECT_TRUE(game->IsWon()) << "won at once by the automatic find";
    }
    EXPECT_EQ(game->FillCount, 6);
    EXPECT_EQ(finds, 6);
}

TEST_F(FindoutPlayFlowTest, ATimedOutPlayShowsAnItemThenContinuesWithTheBonusTime) {
    host::Random::InitState(15);
    ASSERT_TRUE(Open(100000));
    ASSERT_TRUE(FindNext());
    // The point is taken while the item can still be found. Tapping this same point after the time
    // is up then shows that the lock refused it, and not that the point was a bad one.
    const std::optional<Vector2> point = PointFor(*NextEntry());
    ASSERT_TRUE(point);
    TimeUp();
    EXPECT_TRUE(game->IsFindLocked());
    EXPECT_TRUE(game->IsLoseGame());
    EXPECT_TRUE(inputBlocker->IsBlocking());
    // The handler is called directly as well as through a scripted tap. The input blocker could
    // swallow the scripted one on its own, so only the direct call shows that the game itself
    // refuses finds.
    game->OnFindoutTap(*point);
    Tap(*point);
    EXPECT_EQ(game->FillCount, 1) << "no taps after the time ran out";
    const float zoom = panZoom->Zoom();
    const auto offer = Offer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(hint->ShadowHintCount(), 1) << "the answer pointed at an item";
    // The view must not be closer in than before; zooming out or staying put are both fine, and
    // 0.001 allows for float rounding.
    EXPECT_LT(panZoom->Zoom(), zoom + 0.001f);
    EXPECT_FALSE(inputBlocker->IsBlocking());
    EXPECT_EQ(offer->costResourceCount, 10);

    // The callback is called without pressing the box's button, so it only carries out the
    // purchase and the box has to be closed separately.
    EXPECT_TRUE(offer->OnMessageBoxActionCallback(MessageBoxAction::Accept));
    tarn::ui::UIManager::Instance()->GetPopup("MessageBox")->OnCloseClick();  // the box's own buy closes it
    EXPECT_EQ(game->ContinueCount, 1);
    EXPECT_TRUE(timer->IsPlaying());
    EXPECT_FALSE(game->IsFindLocked());
    ASSERT_EQ(Events("buy_findout_bonus_time").size(), 1u);
    EXPECT_NE(Events("buy_findout_bonus_time").front().find("findout_level"), std::string::npos);
    Frames(60);
    ASSERT_TRUE(FindNext()) << "taps count again";
}

TEST_F(FindoutPlayFlowTest, ATimedOutPlayDeniedGoesToTheMenusChallengeTab) {
    host::Random::InitState(16);
    ASSERT_TRUE(Open(100000));
    TimeUp();
    const auto offer = Offer();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->OnMessageBoxActionCallback(MessageBoxAction::Deny));
    // Checked before any frame runs, so the event has to be sent by the answer itself and not by
    // the scene change that follows.
    ExpectFindoutLevelEnd();
    ExpectMenuOnChallengeTab();
}

TEST_F(FindoutPlayFlowTest, TheBackButtonLeavesForTheMenusChallengeTab) {
    host::Random::InitState(18);
    ASSERT_TRUE(Open(100000));
    roomPlay->OnBackToMenuClick();
    Frames(30);
    auto* box = dynamic_cast<tarn::ui::UIMessageBox*>(tarn::ui::UIManager::Instance()->GetPopup("MessageBox"));
    ASSERT_TRUE(box);
    const auto param = box->MessageBoxParameter();
    // Offer is not used here: it waits six seconds and accepts only the time-up box's own
    // parameter type, whereas the question about leaving is read through the general message box
    // parameter.
    ASSERT_TRUE(param && param->OnMessageBoxActionCallback);
    param->OnMessageBoxActionCallback(MessageBoxAction::Accept);
    ExpectFindoutLevelEnd();
    ExpectMenuOnChallengeTab();
}

TEST_F(FindoutPlayFlowTest, TheTimeRunningOutInTheSecondAfterTheLastFindStillWinsOnce) {
    host::Random::InitState(17);
    ASSERT_TRUE(Open(100000));
    while (!game->IsWinGame()) ASSERT_TRUE(FindNext());
    // Because TimeUp runs no frames, the delayed win is not brought forward by it: the clock
    // reaches its end in a room that is already fully found, and that has to count as the win.
    TimeUp();
    EXPECT_TRUE(game->IsWon()) << "time-up in a found room is its win";
    EXPECT_FALSE(inputBlocker->IsBlocking()) << "no lose sequence";
    EXPECT_TRUE(game->WinRecord());
    Frames(120);  // the delayed win comes and does nothing
    // Still 1 after the delayed win has come, so the play was recorded once although both the
    // clock and the delay led to a win.
    EXPECT_EQ(game->PlayNumber(), 1);
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(Visible(View::RoomCompleted));
}

// Three wanted of four silhouettes: the groups are 2, 1 and 1, so only two are drawn; the counter counts
// those two and the room is won at 2/2.
TEST_F(FindoutPlayFlowTest, ADrawOfFewerThanTheRowAsksCountsWhatItWants) {
    nlohmann::ordered_json map = nlohmann::ordered_json::parse(BundleMapText(100000));
    nlohmann::ordered_json cut = nlohmann::ordered_json::object();
    // Layer "0" is copied whole, and only the decos of layer "1" are cut down, so the room keeps
    // its base.
    cut["0"] = map["0"];
    int kept = 0;
    for (const auto& deco : map["1"]) {
        // Info is itself JSON stored as a string, so static scenery is recognised by searching its
        // text.
        const bool scenery = deco["Info"].get<std::string>().find("IsStatic") != std::string::npos;
        // For scenery the || stops before kept++, so it is always kept and never counted. For
        // other decos the count goes 0, 1, 2, 3 and the fifth compares 4 < 4, which drops it and
        // all later ones.
        if (scenery || kept++ < 4) cut["1"].push_back(deco);
    }
    ChangeRow(100003, "ItemNeeded", "3");
    host::Random::InitState(19);
    ASSERT_TRUE(Open(100003, cut.dump()));
    // The list holds the four kept decos and one more for each wanted item, 4 + 2 = 6 here.
    EXPECT_EQ(game->ListDecoShadows().size(), 4u + game->DecosShadowNeeded().size());
    ASSERT_EQ(game->DecosShadowNeeded().size(), 2u);
    EXPECT_EQ(Counter(), "0/2");
    while (!game->IsWinGame()) ASSERT_TRUE(FindNext());
    EXPECT_EQ(Counter(), "2/2");
    // The table is static and outlives the room, so the shipped rows are put back for whatever
    // reads it next.
    ConfigManager::ConfigFindout().Clear();
    ConfigManager::ConfigFindout().LoadFromString(FindoutTable());
}

TEST_F(FindoutPlayFlowTest, RoomsThatCannotBePlayedLeaveWithTheirLine) {
    struct Case {
        const char* name;
        int room;
        // An empty column leaves the shipped row as it is, for the cases whose fault lies in the
        // room number or the map.
        std::string column, value;  // a change of the room's row
        // No value means the room's bundled map, while an empty string is passed on as it stands
        // and makes the "no map" case.
        std::optional<std::string> map;
        std::string line;
    };
    // Has layer "0" only, so the room has a base but no silhouettes to draw from.
    const std::string bare = R"({"0":[{"Info":"{\"Id\":0}","Size":{"X":6,"Y":6,"Z":1}}]})";
    const Case cases[] = {
        {"no row", 100001, "", "", std::nullopt, "Error! ConfigFindoutRecord null 100001"},
        {"none wanted", 100003, "ItemNeeded", "0", std::nullopt, "Findout Mode Error: Number of needed item is 0?"},
        {"more wanted than there are", 100003, "ItemNeeded", "999", std::nullopt,
         "Findout Mode Error: Number of needed item is larger than the total number of existing item"},
        {"a map without silhouettes", 100003, "", "", bare,
         "Findout Mode Error: Number of needed item is larger than the total number of existing item"},
        {"no map", 100003, "", "", std::string(), "Param Json Is Null!"},
    };
    for (const Case& c : cases) {
        if (!c.column.empty()) ChangeRow(c.room, c.column, c.value);
        // Two cases expect the same line, so without clearing the log the second could pass on the
        // message of the first.
        log->Clear();
        calls.clear();
        OpenRoom(UISceneRoom::Param(c.room, c.map ? *c.map : BundleMapText(c.room), true));
        RunChange(600);
        EXPECT_TRUE(log->Contains(c.line)) << c.name;
        EXPECT_EQ(sceneManager->CurrentScene(), "scene_menu") << c.name;
        EXPECT_FALSE(overlay->IsShowing()) << c.name;
        // Put back after every case, so a changed ItemNeeded does not reach the next case for the
        // same room.
        ConfigManager::ConfigFindout().Clear();
        ConfigManager::ConfigFindout().LoadFromString(FindoutTable());
    }
}


// The reward cards after a find-out win, on the room scene's own card view and the shipped tables.
class FindoutCardsTest : public FindoutPlayFlowTest {
protected:
    // A snapshot of everything a card can pay or cost. Two of them, taken around a pick, give the
    // pick's effect; decos maps each row id of the find-out gacha table to the number owned.
    struct Wallet {
        int coin, gem, energy, hint, help, voucher;
        std::map<int, int> decos;
    };
    void ShowCards(std::uint32_t seed) {
        host::Random::InitState(seed);
        // The reward table draws from a generator of its own, so seeding the global one alone
        // would not make the currency cards repeatable.
        ConfigManager::ConfigFindoutReward().Generator().InitState(seed);
        ASSERT_TRUE(Open(100000));
        // The cards are shown directly without playing the room, so these tests do not depend on
        // finds or on the win.
        UIRoomViewManager::Instance()->ShowView(View::RoomCards, std::make_shared<UIRoomResultCard::Param>());
        Frames(30);
        ASSERT_TRUE(cards);
    }
    Wallet Balances() const {
        const PlayerProperty& p = hub->Properties();
        Wallet w{p.Coin(), p.Gem(), hub->Energy().Energy(), p.HintPoint(), p.Help(), p.Voucher(), {}};
        for (const auto& row : ConfigManager::ConfigDecoGachaFindout().Records())
            w.decos[row.Id] = hub->Inventory().GetItemCount(std::to_string(row.Id));
        return w;
    }
    // The card's reveal as the wallet saw it: what went up, by how much.
    static std::map<std::string, int> Gained(const Wallet& before, const Wallet& after) {
        std::map<std::string, int> gained;
        const auto add = [&](const char* name, int d) {
            if (d != 0) gained[name] = d;
        };
        add("coin", after.coin - before.coin);
        add("gem", after.gem - before.gem);
        add("energy", after.energy - before.energy);
        add("hint", after.hint - before.hint);
        add("help", after.help - before.help);
        add("voucher", after.voucher - before.voucher);
        // Both snapshots must be taken with the same gacha table loaded, because at() throws for
        // an id the earlier one lacks. The amount is set and not added up, which suits a single
        // pick, where at most one decoration changes.
        for (const auto& [id, count] : after.decos)
            if (count != before.decos.at(id)) add("deco", count - before.decos.at(id));
        return gained;
    }
    // What the card view holds taken, as the wallet would count it.
    std::map<std::string, int> Taken() const {
        std::map<std::string, int> taken;
        const auto& a = cards->AwardProperties();
        const std::pair<ItemType, const char*> names[] = {{ItemType::Coin, "coin"}, {ItemType::Gem, "gem"},
                                                          {ItemType::Energy, "energy"}, {ItemType::HintPoint, "hint"},
                                                          {ItemType::Help, "help"}};
        for (const auto& [type, name] : names)
            if (a.at(type) != 0) taken[name] = a.at(type);
        if (!cards->DrawnGacheRecords().empty()) taken["deco"] = static_cast<int>(cards->DrawnGacheRecords().size());
        return taken;
    }
    int FaceDown() const {
        for (int k = 0; k < UIRoomResultCard::kCards; ++k)
            if (cards->layout().cards[static_cast<std::size_t>(k)]->GetState() == UIGachaListSubItem::CardState::Back)
                return k;
        return -1;
    }
    void Settle() { Frames(130); }  // the moves of 1.5 s
    void ShowAgain() {
        // Hiding first makes the second call a real new show, and that is when the view works out
        // its rates and star lists from the tables loaded at that moment.
        UIRoomViewManager::Instance()->HideView(View::RoomCards, true);
        UIRoomViewManager::Instance()->ShowView(View::RoomCards, std::make_shared<UIRoomResultCard::Param>());
        Frames(5);
    }
    void AnswerBox(MessageBoxAction action) {
        auto* box = dynamic_cast<tarn::ui::UIMessageBox*>(tarn::ui::UIManager::Instance()->GetPopup("MessageBox"));
        ASSERT_TRUE(box);
        const auto param = box->MessageBoxParameter();
        ASSERT_TRUE(param && param->OnMessageBoxActionCallback);
        param->OnMessageBoxActionCallback(action);
    }
};

TEST_F(FindoutCardsTest, TheShowWeighsTheStarsDealsFourFaceDownAndRecordsTheFindout) {
    ShowCards(31);
    EXPECT_EQ(cards->State(), UIRoomResultCard::RoomResultCardState::FIRST_PICK);
    double total = 0;
    std::array<double, 3> weights{};
    for (const auto& row : ConfigManager::ConfigDecoGachaFindout().Records()) {
        total += row.Rate;
        // The star serves as an index less one, so the shipped table may hold only stars 1 to 3
        // here. The invalid star is tried separately below with a table of its own.
        weights[static_cast<std::size_t>(row.Star - 1)] += row.Rate;
    }
    // The view's rates are percentages of the sum over all rows, hence the factor of 100.
    EXPECT_NEAR(cards->RateOneStar(), weights[0] * 100 / total, 1e-3);
    EXPECT_NEAR(cards->RateTwoStar(), weights[1] * 100 / total, 1e-3);
    EXPECT_NEAR(cards->RateThreeStar(), weights[2] * 100 / total, 1e-3);
    for (const auto& card : cards->layout().cards) EXPECT_EQ(card->GetState(), UIGachaListSubItem::CardState::Back);
    EXPECT_FALSE(cards->layout().btnClaim->gameObject()->activeSelf());
    EXPECT_FALSE(cards->layout().btnContinue->gameObject()->activeSelf());
    EXPECT_EQ(cards->layout().txtCost->text(), "20");
    EXPECT_TRUE(cards->layout().bottomTexts->activeSelf());
    EXPECT_FALSE(cards->layout().guideText->activeSelf());
    EXPECT_FALSE(cards->layout().state2->activeSelf());
    EXPECT_EQ(hub->Findout().GetCurrentLevel(), 2);

    // A row of another star stays out of the lists but counts in the total.
    const std::string table = "Id\tName\tThemeId\tRate\tStar\n1031004\tA\t99004\t30\t1\n1071004\tB\t99004\t20\t2\n"
                              "1131004\tC\t99004\t10\t3\n1161004\tD\t99004\t40\t5\n";
    ConfigManager::ConfigDecoGachaFindout().Clear();
    ConfigManager::ConfigDecoGachaFindout().LoadFromString(table);
    log->Clear();
    ShowAgain();
    EXPECT_TRUE(log->Contains("Warning - Some deco has invalid stars; They are ignored but you better check the config"));
    // The four rates add up to 100, so the percentages equal the rates. The five-star row's 40
    // must stay in the sum: without it the total would be 60 and one star would come to 50.
    EXPECT_NEAR(cards->RateOneStar(), 30, 1e-3);
    EXPECT_NEAR(cards->RateTwoStar(), 20, 1e-3);
    EXPECT_NEAR(cards->RateThreeStar(), 10, 1e-3);
    EXPECT_EQ(cards->StarListSize(1) + cards->StarListSize(2) + cards->StarListSize(3), 3u);

    // No rates at all: no decoration can be drawn, every card is a currency.
    ConfigManager::ConfigDecoGachaFindout().Clear();
    ConfigManager::ConfigDecoGachaFindout().LoadFromString("Id\tName\tThemeId\tRate\tStar\n1031004\tA\t99004\t0\t1\n");
    ShowAgain();
    for (int k = 0; k < 4; ++k) {
        if (k > 0) cards->OnDrawNext();
        hub->Properties().AddVoucher(20, "test");
        cards->OnDrawNext();
        cards->OnCardTapped(FaceDown());
        Settle();
    }
    EXPECT_TRUE(cards->DrawnGacheRecords().empty());
    ConfigManager::ConfigDecoGachaFindout().Clear();
}

// Each row picks cards in order: f the free pick, v one paid with vouchers, a one paid with a video. After
// every pick the wallet has gained exactly what the card took, and a voucher pick has cost 20.
TEST_F(FindoutCardsTest, EveryPickIsPaidAtItsRevealAndEachPaidPickCostsItsPrice) {
    struct Case {
        std::uint32_t seed;
        std::string picks;
    };
    const Case cases[] = {{41, "f"}, {42, "fv"}, {43, "fa"}, {44, "fvva"}, {45, "fava"}};
    for (const Case& c : cases) {
        ShowCards(c.seed);
        hub->Properties().AddVoucher(60, "test");
        sdk->videoFlag = true;
        // The video answers at once from inside the call that shows it, so the reward has arrived
        // when AnswerBox returns and no frames are needed in between.
        sdk->onShowReward = [this] { sdk->OnRewardVideo("1"); };
        std::map<std::string, int> before = Taken();
        for (std::size_t i = 0; i < c.picks.size(); ++i) {
            // Taken before OnDrawNext and the tap, so the voucher price falls inside the measured
            // difference wherever in the pick it is charged.
            const Wallet wallet = Balances();
            const int card = FaceDown();
            ASSERT_GE(card, 0);
            // Opens the tap for one paid pick; the vouchers are taken only when a face-down card
            // is tapped. For a video pick the locked tap comes first and brings up the offer that
            // AnswerBox accepts.
            if (c.picks[i] == 'v') cards->OnDrawNext();
            cards->OnCardTapped(card);
            if (c.picks[i] == 'a') AnswerBox(MessageBoxAction::Accept);
            // Read before any frame runs, so the payment has to happen at the tap and not at the
            // end of the card's animation.
            std::map<std::string, int> now = Taken();
            std::map<std::string, int> expected;
            // Taken gives totals since the show, so only what differs from the previous pick
            // belongs to this one. An amount seen for the first time is compared with 0.
            for (const auto& [name, amount] : now)
                if (amount != (before.count(name) ? before.at(name) : 0)) expected[name] = amount - (before.count(name) ? before.at(name) : 0);
            if (c.picks[i] == 'v') expected["voucher"] = -20;
            EXPECT_EQ(Gained(wallet, Balances()), expected) << c.picks << " pick " << i;
            EXPECT_EQ(cards->PickTime(), static_cast<int>(i) + 1) << c.picks;
            // After any pick, free or paid, the tap is locked again, so one payment never covers
            // two cards.
            EXPECT_TRUE(cards->LockedTap());
            before = now;
            Settle();
        }
        EXPECT_LE(cards->DrawnGacheRecords().size(), 1u + static_cast<std::size_t>(c.picks.size()));
        if (c.picks.size() == 4) {
            EXPECT_EQ(cards->State(), UIRoomResultCard::RoomResultCardState::LAST_PICK);
            EXPECT_TRUE(cards->layout().state2->activeSelf()) << "the final arrangement";
        }
        // The claim pays nothing more; what is left is shown only.
        const Wallet claimed = Balances();
        sdk->calls.clear();
        cards->OnClaimCard(0.3f);
        // The second claim comes while the first is still in its pause and must change nothing;
        // the single event checked below depends on that.
        cards->OnClaimCard(0.3f);
        EXPECT_EQ(Gained(claimed, Balances()), (std::map<std::string, int>{})) << c.picks;
        // The claim turns the cards that are left and counts them: after "f" alone PickTime goes
        // from 1 to 4, while the event below still reports one draw.
        EXPECT_EQ(cards->PickTime(), 4) << "every card turned";
        Frames(30);  // the claim's pause
        ASSERT_EQ(Events("reward_findout").size(), 1u) << "once";
        EXPECT_NE(Events("reward_findout")[0].find("\"findout_card_draw\":\"" + std::to_string(c.picks.size()) + "\""),
                  std::string::npos)
            << Events("reward_findout")[0];
        ExpectMenuOnChallengeTab();
    }
}

TEST_F(FindoutCardsTest, APaidPickWaitsForItsPriceAndAFaceDownCard) {
    ShowCards(51);
    cards->OnCardTapped(0);
    // A tap while the first card moves is nothing.
    cards->OnCardTapped(1);
    EXPECT_EQ(cards->PickTime(), 1);
    Settle();
    // Without vouchers: the alert and the voucher popup, nothing else.
    ASSERT_EQ(hub->Properties().Voucher(), 0);
    cards->OnDrawNext();
    Frames(2);
    bool alerted = false;
    for (const std::string& text : AlertTexts()) alerted |= text.find("Vouchers") != std::string::npos;
    EXPECT_TRUE(alerted);
    EXPECT_TRUE(cards->LockedTap());
    // A face-up card is never picked again.
    hub->Properties().AddVoucher(20, "test");
    cards->OnDrawNext();
    EXPECT_FALSE(cards->LockedTap());
    // The refused tap must not use up the draw opened just above, so the same draw still serves
    // the next tap.
    cards->OnCardTapped(0);
    EXPECT_EQ(cards->PickTime(), 1);
    EXPECT_EQ(hub->Properties().Voucher(), 20) << "nothing taken yet";
    // A locked tap offers the video; without one ready, an alert and no pick.
    cards->OnCardTapped(FaceDown());
    EXPECT_EQ(cards->PickTime(), 2);
    // The price goes from 20 to 0 only now, together with the pick that uses the draw.
    EXPECT_EQ(hub->Properties().Voucher(), 0);
    Settle();
    // With no video ready, accepting the offer has to leave the pick count and the lock as they
    // were.
    sdk->videoFlag = false;
    cards->OnCardTapped(FaceDown());
    AnswerBox(MessageBoxAction::Accept);
    Frames(2);
    EXPECT_EQ(cards->PickTime(), 2);
    EXPECT_TRUE(cards->LockedTap());
}

TEST_F(FindoutCardsTest, ARewardRowWithoutARangePaysItsLeastAmountAndSaysSo) {
    host::Random::InitState(71);
    ConfigManager::ConfigRateDecoCard().Clear();
    // With every decoration rate at 0 the card must be a currency, and the reward table below has
    // a single row, so whichever card is tapped pays 5 coins.
    ConfigManager::ConfigRateDecoCard().LoadFromString("Id\tRate\n1\t0\n2\t0\n3\t0\n");
    ConfigManager::ConfigFindoutReward().Clear();
    ConfigManager::ConfigFindoutReward().LoadFromString("Id\tName\tMinNumber\tMaxNum\tRate\n1\tCoins\t5\t5\t1\n");
    ASSERT_TRUE(Open(100000));
    UIRoomViewManager::Instance()->ShowView(View::RoomCards, std::make_shared<UIRoomResultCard::Param>());
    Frames(30);
    const int coins = hub->Properties().Coin();
    log->Clear();
    cards->OnCardTapped(2);
    EXPECT_EQ(hub->Properties().Coin(), coins + 5);
    EXPECT_TRUE(log->Contains("UIRoomResultCard: reward 1 has no range, pays 5"));
    EXPECT_EQ(cards->layout().cards[2]->parts().textAmount->text(), "5");
    // Both tables are static, so the shipped rows are read from their files and put back for the
    // tests that follow.
    for (const char* table : {"ConfigRateDecoCard", "ConfigFindoutReward"}) {
        std::ifstream file(std::string(std::getenv("VELMO_SOURCE_DIR")) + "/content/bundles/configs/" + table + ".tsv");
        std::stringstream text;
        text << file.rdbuf();
        if (std::string(table) == "ConfigRateDecoCard") {
            ConfigManager::ConfigRateDecoCard().Clear();
            ConfigManager::ConfigRateDecoCard().LoadFromString(text.str());
        } else {
            ConfigManager::ConfigFindoutReward().Clear();
            ConfigManager::ConfigFindoutReward().LoadFromString(text.str());
        }
    }
}

TEST_F(FindoutCardsTest, TheCardTurnsToItsBackOrFrontAndFlipsWithItsEffect) {
    ShowCards(61);
    UIGachaListSubItem& card = *cards->layout().cards[0];
    // A face turned by 90 degrees about y is edge-on and cannot be seen; at 0 it faces the player.
    // So exactly one of the two sides should stand at 0 whenever the card is at rest.
    const auto angleOf = [](const host::Ref<host::GameObject>& face) { return face->transform()->localEulerAngles().y; };
    struct Case {
        int star;
        bool light, bubble;
    };
    for (const Case& c : {Case{1, false, true}, Case{2, false, true}, Case{3, true, false}}) {
        auto info = std::make_shared<UIGachaListSubItem::Info>();
        ConfigDecoGachaRecord record;
        record.Id = 1031004;
        record.Star = c.star;
        record.Rate = 4;
        info->Record = record;
        info->isAnimating = true;
        info->isNew = true;
        card.Setup(info);
        EXPECT_EQ(card.GetState(), UIGachaListSubItem::CardState::Back);
        EXPECT_NEAR(angleOf(card.parts().frontSideObj), 90, 0.01);
        EXPECT_NEAR(angleOf(card.parts().backSideObj), 0, 0.01);
        EXPECT_TRUE(card.parts().newItemTag->activeSelf());
        EXPECT_FALSE(card.parts().ownedTag->activeSelf());
        EXPECT_EQ(card.parts().thirdStarObj->activeSelf(), c.star == 3);
        EXPECT_EQ(card.parts().frame->activeSelf(), c.star == 3);
        card.FlipUp();
        card.Show();
        EXPECT_TRUE(card.IsFlipping());
        card.Show();  // a second one while it runs is nothing
        // 25 frames are enough for the flip to end. The angles then come from an animation, hence
        // the tolerance of 0.5 where the angles set directly by Setup allow 0.01.
        Frames(25);
        EXPECT_FALSE(card.IsFlipping());
        EXPECT_NEAR(angleOf(card.parts().frontSideObj), 0, 0.5);
        EXPECT_NEAR(angleOf(card.parts().backSideObj), 90, 0.5);
        EXPECT_EQ(card.parts().fxLightObj->activeSelf(), c.light) << c.star;
        EXPECT_EQ(card.parts().fxBubbleObj->activeSelf(), c.bubble) << c.star;
        card.FlipDown();
        EXPECT_EQ(card.GetState(), UIGachaListSubItem::CardState::Back);
        EXPECT_TRUE(card.parts().backSideStaticObj->activeSelf());
        EXPECT_FALSE(card.parts().frontSideObj->activeSelf());
    }
    card.SetupProperty(ItemType::Gem, 5);
    // A currency card has no stars, and its amount is shown in place of the decoration's slots.
    EXPECT_EQ(card.StarNum(), 0);
    EXPECT_EQ(card.parts().textAmount->text(), "5");
    EXPECT_FALSE(card.parts().slotsObj->activeSelf());
    card.ChangeCardState(false);
    EXPECT_EQ(card.GetState(), UIGachaListSubItem::CardState::Front);
    EXPECT_NEAR(angleOf(card.parts().frontSideObj), 0, 0.01);
    // A card given no info hides itself, so an unused place in the layout stays empty.
    card.Setup(nullptr);
    EXPECT_FALSE(card.gameObject()->activeSelf());
}

TEST(GachaSystemFindout, TheStarOfAPickAtItsBoundaries) {
    struct Case {
        float r, one, two;
        int star;
    };
    // A value up to and including the first rate gives one star, below the sum of both rates two,
    // and from the sum on three: with 30 and 50, 30 gives 1, 79.999 gives 2 and 80 gives 3. At r =
    // 0 the answer is one star even when its rate is 0.
    const Case cases[] = {
        {30, 30, 50, 1}, {0, 30, 50, 1}, {30.001f, 30, 50, 2}, {79.999f, 30, 50, 2}, {80, 30, 50, 3}, {100, 30, 50, 3},
        {0, 0, 50, 1},  {0.001f, 0, 0, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(GachaSystem::FindoutStarOf(c.r, c.one, c.two), c.star) << c.r;
    EXPECT_EQ(GachaSystem::ClaimRewardFindOut({}, {}, {}, 30, 50, 20), nullptr) << "an empty list gives none";
}

}  // namespace
}  // namespace velmo
