// Shipped rooms played headless from their record and map to the win, through the scene manager and the
// real room scene with its own set-up: a main room on its hidden clock, a challenge of today whose day
// says "Normal" on its countdown, the turn rooms in their own modes and a challenge dealt in limited
// turns, each filled by scripted drags from the tray.
#include <gtest/gtest.h>

#include "game/Scripts/UI/Room/UIViewRoomCompleted.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/DecoTurnModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ShadowTurnLimitDecoModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ShadowTurnModeController.h"
#include "host/core/Random.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "host/core/GameObject.h"
#include "host/input/GestureScript.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/RectTransform.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/game/Content/GameContentFixture.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/Mode/TurnModeFakes.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;

// Room tests share this fixture. Open brings a room up and starts recording fills, FillOne picks a
// tray entry and turns it into finger input through ScrollTray and Drag, and the recorded ids in
// filled show whether the drop counted. Fills are judged by what the game reports, not by what the
// finger did, so a drag that lands nowhere shows up as a missing id.
class RoomPlayFlowTest : public testing::RoomSceneFixtureOn<testing::GameContentFixture> {
protected:
    RoomPlayFlowTest() : script(*engine) {}

    void SetUp() override {
        GameContentFixture::SetUp();
        // A fatal assertion in the base set-up leaves just that function, so the flag has to be
        // asked here before anything is built on it.
        if (HasFatalFailure()) return;
        UseBuiltBundles();
        // The helpers use fixed pixels that depend on this size: 270 is the middle of the width,
        // 30 and 510 are the margins for a reachable card, and 75 is the height at which the tray
        // is panned. Another resolution needs all of them changed.
        host::Screen::SetResolution(540, 960);
        host::Screen::SetDpi(258);
        withSetups = false;
        realRoomSetup = true;
        PlayerDatabase::Parts parts;
        // The fake is moved into the database, so tests that need it fetch it back through
        // hub->Challenge() and a cast.
        parts.Challenge = std::make_unique<testing::FakeChallenge>();
        hub = host::GameObject::Create("Hub")->AddComponent<PlayerDatabase>(std::move(parts));
        // Open changes the scene after this. Without the mark the hub would be destroyed along
        // with the scene it was created in, and the raw pointer kept here would dangle.
        host::Object::DontDestroyOnLoad(hub->gameObject());
    }

    // Through the scene manager, as the menu opens a room; the player then taps the pause overlay.
    bool Open(int room) {
        // An empty text means there is no map to play; returning false lets the caller's
        // ASSERT_TRUE(Open(...)) end the test there.
        const std::string map = BundleMapText(room);
        if (map.empty()) return false;
        OpenRoom(UISceneRoom::Param(room, map));
        RunChange(600);
        Frames(20);  // the in-room view's fade
        // The game is tested for null before its list is read, and a room without silhouettes
        // counts as not opened, because it would leave the tests nothing to fill.
        if (overlay->IsShowing() || !game || game->ListDecoShadows().empty()) return false;
        // Subscribed before play resumes so that the first fill is already recorded. Ids are added
        // in the order of the fills and repeats are kept, since two silhouettes may share an id.
        game->OnFillSuccess.Subscribe(game.Get(), [this](const QLXDecoShadow& s) { filled.push_back(s.Id); });
        scene->OnClickResumeGame();
        return true;
    }

    // ---- where things are on screen ----
    Vector2 ScreenOf(Vector3 world) const {
        // The depth that the camera returns is dropped; the gesture script takes plain screen
        // points.
        const Vector3 p = mainCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The centre of the item's view; none when it is not in the tray's view.
    std::optional<Vector2> ItemPoint(int index) const {
        // An item can be in the tray's list and have no view at the moment, which is reported the
        // same way as a view that lies outside the margins.
        UIDecoScrollItem* view = tray->GetUIItemByItemIndex(index);
        if (!view) return std::nullopt;
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre. The result is
        // used as a screen point directly, without the camera that ScreenOf goes through.
        const auto corners = static_cast<host::RectTransform*>(view->transform())->GetWorldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        if (centre.x < 30 || centre.x > 510) return std::nullopt;  // under the tray's edge
        return Vector2{centre.x, centre.y};
    }
    // Where the item is against the tray's view: -1 left of it, 1 right of it, 0 in it.
    int Side(int index) const {
        // Settles the visible case first, so the branch below handles a view whose centre lies
        // outside 30 to 510. A centre at 520 is past 270 and gives 1, one at 10 gives -1.
        if (ItemPoint(index)) return 0;
        if (UIDecoScrollItem* view = tray->GetUIItemByItemIndex(index)) {
            const auto corners = static_cast<host::RectTransform*>(view->transform())->GetWorldCorners();
            return (corners[0].x + corners[2].x) * 0.5f < 270 ? -1 : 1;
        }
        // Without a view there is no position to compare, so the index is set against the first
        // item that has one. If views start at item 5, item 2 gives -1 and item 12 gives 1.
        for (int i = 0; i < static_cast<int>(tray->LstInfos.size()); ++i)
            if (tray->GetUIItemByItemIndex(i)) return index < i ? -1 : 1;
        // No item has a view at all; the search then goes towards later items.
        return 1;
    }
    // The finger aims one world unit below the deco's position. The offset is taken before the
    // projection, so its size in pixels follows the camera.
    Vector2 DropPointFor(const QLXDecoShadow& s) const {
        return ScreenOf(s.Deco()->transform()->position() - Vector3{0, 1, 0});
    }
    // The silhouette an entry may fill now: same deco and colour, shown.
    const QLXDecoShadow* OpenSilhouetteOf(const UIDecoScrollItem::Info& info) const {
        // The direction is left out of the comparison on purpose, as a mirrored item still fits.
        // With several matches the first in the game's order is returned, as a pointer into the
        // game's own list, so it should not be kept across a fill.
        for (const QLXDecoShadow& s : game->ListDecoShadows())
            if (s.Id == info.Id && s.Color == info.Color && s.Deco() && s.Deco()->Spr()->enabled()) return &s;
        return nullptr;
    }
    int HiddenSilhouettes() const {
        int hidden = 0;
        // The condition adds 0 or 1. An entry without a deco is not counted as hidden, so
        // ShownSilhouettes, which subtracts this number, counts it as shown.
        for (const QLXDecoShadow& s : game->ListDecoShadows()) hidden += s.Deco() && !s.Deco()->Spr()->enabled();
        return hidden;
    }

    // ---- fingers ----
    void Touch(void (host::GestureScript::*step)(int, Vector2), Vector2 p) {
        (script.*step)(0, p);
        // One frame per step, so that the engine handles each phase of the touch on its own
        // instead of seeing several at once.
        Frame();
    }
    // A drag has two parts: a straight rise that lifts the item out of the tray, then the way to
    // the target. Going sideways at once could be taken for a scroll of the tray.
    void Drag(Vector2 from, Vector2 to) {
        Touch(&host::GestureScript::Down, from);
        Touch(&host::GestureScript::Move, from + Vector2{0, 20});
        Touch(&host::GestureScript::Move, from + Vector2{0, 60});
        Frames(2);
        // Six equal steps from the lifted point to the target. From (270, 75) to (270, 435) the
        // lift ends at y 135 and the steps are 50 each: 185, 235 and so on up to 435, where the
        // finger is then released.
        for (int i = 1; i <= 6; ++i)
            Touch(&host::GestureScript::Move, from + Vector2{0, 60} + (to - from - Vector2{0, 60}) * (i / 6.0f));
        Touch(&host::GestureScript::Up, to);
        Frames(2);
    }
    // A sideways pan along the tray: towards later items (1) or earlier ones (-1).
    void ScrollTray(int towards) {
        // Towards later items the finger goes from x 390 to 150, towards earlier ones from 150 to
        // 390. The rise of 4 pixels keeps the pan almost level, so it is not a lift. A value of 0
        // would not move sideways at all.
        const Vector2 from{270.0f + 120.0f * static_cast<float>(towards), 75};
        script.PanFromTo(from, from + Vector2{-240.0f * static_cast<float>(towards), 4}, 8);
        // The tray gets time to settle before a caller reads card positions again.
        Frames(20);
    }
    // Fills the first entry that has an open silhouette, scrolling the tray to it; false when none has.
    bool FillOne() {
        for (int i = 0; i < static_cast<int>(tray->LstInfos.size()); ++i) {
            // A copy, because a successful drop takes the entry out of the tray while this
            // function still uses its values.
            const UIDecoScrollItem::Info info = *tray->LstInfos[static_cast<size_t>(i)];
            const QLXDecoShadow* target = OpenSilhouetteOf(info);
            // Skips decoys and items whose silhouette is still hidden; both can be in the tray
            // ahead of one that can be filled.
            if (!target) continue;
            std::optional<Vector2> from = ItemPoint(i);
            // The side is worked out anew before each pan, so a pan that goes too far is followed
            // by one back. Side cannot return 0 here, because from is still empty. Forty pans
            // bound the search.
            for (int k = 0; k < 40 && !from; ++k) {
                ScrollTray(Side(i));
                from = ItemPoint(i);
            }
            if (!from) {
                // ADD_FAILURE is used since an ASSERT macro cannot leave a function that returns a
                // value.
                ADD_FAILURE() << "item " << i << " not reached";
                return false;
            }
            // Counted before the drag, while the tray entry and the silhouette can still be
            // compared.
            if (info.WorldDirect != target->Deco()->WorldDirect()) ++mirrored;
            const size_t before = filled.size();
            Drag(*from, DropPointFor(*target));
            // One drop has to report exactly one fill: none means it missed, two would mean it was
            // counted twice.
            if (filled.size() != before + 1)
                ADD_FAILURE() << "item " << i << " id " << info.Id << " from " << from->x << "," << from->y << " to "
                              << DropPointFor(*target).x << "," << DropPointFor(*target).y
                              << " lock " << game->IsLock << " deco " << (game->CurrentDeco() != nullptr)
                              << " tray " << tray->LstInfos.size() << " blocker " << inputBlocker->gameObject()->activeInHierarchy();
            return filled.size() == before + 1;
        }
        ADD_FAILURE() << "no open silhouette for any of " << tray->LstInfos.size() << " items, hidden " << HiddenSilhouettes();
        return false;
    }
    // Every item onto its silhouette; the tray scrolls back to its start between fills.
    void PlayToTheWin() {
        // Taken from what the room still lists at the time of the call, so a test may fill some
        // items itself and then hand over the rest.
        const size_t total = game->ListDecoShadows().size();
        for (size_t n = 0; n < total && !game->IsWinGame(); ++n) {
            tray->JumpToIndex(0);
            Frames(2);
            // A failed assertion leaves PlayToTheWin alone; the calling test carries on with its
            // own checks.
            ASSERT_TRUE(FillOne()) << "fill " << n << " of " << total;
            hub->ActionUpdateSecondTimer.Invoke();  // a second of play per fill
            // With 10 silhouettes listed at the start this is n = 5, right after the sixth fill.
            if (n == total / 2) {
                EXPECT_TRUE(game->IsPlaying()) << "halfway";
            }
        }
    }

    // A missed drop: the item goes back where it was.
    void MissOnce() {
        // The ids are compared as an ordered list, so an item that came back at another position
        // would fail as well. Call this before any fill, because it ends by expecting filled to be
        // empty.
        std::vector<int> before;
        for (const auto& info : tray->LstInfos) before.push_back(info->Id);
        const std::optional<Vector2> from = ItemPoint(1);
        ASSERT_TRUE(from);
        Drag(*from, {270, 760});  // the open wall above the room
        std::vector<int> after;
        for (const auto& info : tray->LstInfos) after.push_back(info->Id);
        EXPECT_EQ(after, before);
        EXPECT_TRUE(filled.empty());
    }

    // Compares the number of reported fills with the game's own count, so a fill reported twice or
    // not at all shows up. The win and the empty tray hold at once, whereas the completion view is
    // given 240 frames to appear.
    void ExpectWonOnce() {
        EXPECT_TRUE(game->IsWinGame());
        EXPECT_TRUE(tray->LstInfos.empty());
        EXPECT_EQ(filled.size(), game->FillCount == 0 ? 0u : static_cast<size_t>(game->FillCount));
        Frames(240);
        EXPECT_TRUE(UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomCompleted))
            << "the completion";
        EXPECT_TRUE(game->WinRecord()) << "recorded at the win";
        EXPECT_FALSE(timer->IsPlaying());
    }

    // Needs an open room whose mode controller is a FillShadowGameMode, because the result of the
    // cast is dereferenced.
    FillShadowGameMode& Mode() const { return *dynamic_cast<FillShadowGameMode*>(game->scene().ModeController.Get()); }
    template <class C>
    C* Controller(host::Ref<ITurnModeController> FillShadowGameMode::Controllers::*slot) const {
        // The slot is a pointer to a member, so one template serves the different controllers. The
        // result is null when the slot is empty or holds another type, and callers assert on it.
        return dynamic_cast<C*>((Mode().controllers().*slot).Get());
    }
    int ShownSilhouettes() const { return static_cast<int>(game->ListDecoShadows().size()) - HiddenSilhouettes(); }
    // The first tray entry that fits no silhouette shown now.
    int DecoyIndex() const {
        // An item whose silhouette is merely hidden is found too, not just one that belongs to no
        // silhouette of the turn. The result is -1 when each entry has an open silhouette.
        for (int i = 0; i < static_cast<int>(tray->LstInfos.size()); ++i)
            if (!OpenSilhouetteOf(*tray->LstInfos[static_cast<size_t>(i)])) return i;
        return -1;
    }
    template <class T>
    T Await(host::Task<T> task, int limit = 240) {
        // The task advances with the frames, so the wait has to run them. After the limit a
        // default value is returned, which for a bool is false and fails the caller's check too.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : T{};
    }

    host::GestureScript script;
    // Owned by its game object, not by the fixture.
    PlayerDatabase* hub = nullptr;
    std::vector<int> filled;
    int mirrored = 0;
};

// The missed drop comes first, while nothing is filled yet. The pan after it checks that moving
// the tray neither lifts an item nor loses one, and then the whole room is played.
TEST_F(RoomPlayFlowTest, TheFirstMainRoomPlaysToTheWinOnItsHiddenClock) {
    ASSERT_TRUE(Open(100000));
    EXPECT_EQ(game->scene().ModeController->PlayMode(), FillShadowPlayMode::Normal);
    const size_t total = game->ListDecoShadows().size();
    EXPECT_EQ(tray->LstInfos.size(), total) << "every item in the tray";
    EXPECT_GT(HiddenSilhouettes(), 0) << "some stand on decorations still to fill";
    EXPECT_FALSE(timer->display().objTimer->activeSelf());
    EXPECT_TRUE(timer->IsPlaying());

    MissOnce();
    ScrollTray(1);
    EXPECT_EQ(Side(0), -1) << "a sideways pan scrolls the tray";
    EXPECT_FALSE(game->CurrentDeco());
    EXPECT_EQ(tray->LstInfos.size(), total);
    // Read after the miss and the pan, so the later comparison shows that the seconds sent during
    // the fills moved the clock.
    const int played = timer->PlayTime();
    PlayToTheWin();
    EXPECT_EQ(filled.size(), total);
    EXPECT_EQ(HiddenSilhouettes(), 0);
    EXPECT_GT(timer->PlayTime(), played) << "the hidden clock counts";
    EXPECT_GT(mirrored, 0) << "some items came mirrored and were turned on the drop";
    ExpectWonOnce();
}

// A card half under the tray's edge, lifted on a slant: the item comes up with the finger, wherever the
// card stands; a drag mostly along the tray scrolls it.
TEST_F(RoomPlayFlowTest, ASlantedLiftFromACardHalfUnderTheTraysEdgeTakesTheItem) {
    ASSERT_TRUE(Open(100000));
    // Finds a card cut by either edge of the 540 wide screen with more than 20 pixels showing, and
    // returns the middle of its visible part. A left side at 480 gives a touch at x 510; a right
    // side at 60 gives x 30.
    const auto edgeCard = [&]() -> std::optional<std::pair<int, Vector2>> {
        for (int i = 0; i < static_cast<int>(tray->LstInfos.size()); ++i) {
            UIDecoScrollItem* view = tray->GetUIItemByItemIndex(i);
            if (!view) continue;
            const auto c = static_cast<host::RectTransform*>(view->transform())->GetWorldCorners();
            const float y = (c[0].y + c[2].y) * 0.5f;
            if (c[0].x < 540 && c[2].x > 540 && c[0].x < 520) return std::pair{i, Vector2{(c[0].x + 540) * 0.5f, y}};
            if (c[0].x < 0 && c[2].x > 20) return std::pair{i, Vector2{c[2].x * 0.5f, y}};
        }
        return std::nullopt;
    };
    std::optional<std::pair<int, Vector2>> card = edgeCard();
    // Short pans of 40 pixels shift the cards a little at a time until one straddles an edge.
    for (int k = 0; k < 6 && !card; ++k) {
        script.PanFromTo({330, 75}, {290, 77}, 4);
        Frames(20);
        card = edgeCard();
    }
    ASSERT_TRUE(card) << "no card stands half under the edge";
    const int id = tray->LstInfos[static_cast<size_t>(card->first)]->Id;
    const Vector2 from = card->second;
    // The finger moves towards the middle, away from the edge the card is cut by, so it stays on
    // the screen.
    const float inwards = from.x > 270 ? -1.0f : 1.0f;
    Touch(&host::GestureScript::Down, from);
    // Each step goes 14 across and 11 up, ending at 112 across and 88 up. The path is more
    // sideways than upward and still has to lift the item.
    for (int i = 1; i <= 8; ++i) Touch(&host::GestureScript::Move, from + Vector2{inwards * 14.0f * i, 11.0f * i});
    ASSERT_TRUE(game->CurrentDeco()) << "the slanted lift scrolled the tray instead";
    EXPECT_EQ(std::dynamic_pointer_cast<DecoInfo>(game->CurrentDeco()->Info)->Id, id);
    Touch(&host::GestureScript::Up, from + Vector2{inwards * 112.0f, 88});
    Frames(3);

    // Mostly sideways, from the same place: a scroll, no lift.
    const std::size_t count = tray->LstInfos.size();
    // Looked up again, because the lift and the release may have changed which card stands at the
    // edge and where.
    card = edgeCard();
    ASSERT_TRUE(card);
    Touch(&host::GestureScript::Down, card->second);
    // The same 112 pixels across but just 8 up, which has to stay a scroll.
    for (int i = 1; i <= 8; ++i) Touch(&host::GestureScript::Move, card->second + Vector2{inwards * 14.0f * i, 1.0f * i});
    EXPECT_FALSE(game->CurrentDeco());
    Touch(&host::GestureScript::Up, card->second + Vector2{inwards * 112.0f, 8});
    Frames(3);
    EXPECT_EQ(tray->LstInfos.size(), count);
}

TEST_F(RoomPlayFlowTest, ATodaysChallengeSayingNormalPlaysToTheWinOnItsCountdown) {
    auto& challenges = dynamic_cast<testing::FakeChallenge&>(hub->Challenge());
    // Set before the room is opened, so that the day is there when the room's mode is chosen.
    challenges.today[102001] = testing::FakeChallenge::Day(102001, "Normal", 3, 3);
    ASSERT_TRUE(Open(102001));
    // A challenge that is not of today would end up as Normal as well, so the mode alone proves
    // nothing. The absent log line shows that the day itself was used.
    EXPECT_FALSE(log->Contains("Room challenge 102001 is not of today, played as Normal"));
    EXPECT_EQ(game->scene().ModeController->PlayMode(), FillShadowPlayMode::Normal) << "whatever its amounts";
    EXPECT_EQ(tray->LstInfos.size(), game->ListDecoShadows().size());
    EXPECT_TRUE(timer->display().objTimer->activeSelf()) << "a challenge shows its clock";
    const int total = timer->TotalTime();
    EXPECT_GT(total, 0);
    EXPECT_TRUE(timer->IsPlaying());
    // Two seconds are sent by hand with no frames between them, so the expected time is exact:
    // from 180 it would be 178.
    hub->ActionUpdateSecondTimer.Invoke();
    hub->ActionUpdateSecondTimer.Invoke();
    EXPECT_EQ(timer->TimeLeft(), total - 2) << "and it runs";

    PlayToTheWin();
    ExpectWonOnce();
}

TEST_F(RoomPlayFlowTest, TheDecoTurnRoomDealsItsBatchesOfFourToTheWin) {
    // Dealing draws on the shared generator, so it is seeded before the room opens to make each
    // run deal alike.
    host::Random::InitState(2);
    ASSERT_TRUE(Open(100002));
    EXPECT_EQ(Mode().PlayMode(), FillShadowPlayMode::DecoTurn);
    const auto* deco = Controller<DecoTurnModeController>(&FillShadowGameMode::Controllers::DecoTurn);
    ASSERT_TRUE(deco);
    const size_t total = game->ListDecoShadows().size();
    EXPECT_EQ(tray->LstInfos.size(), 4u) << "the first batch";
    EXPECT_EQ(deco->LstDecoNeedFill().size(), total - 4);
    MissOnce();
    // Three of the four are filled, leaving the one item with which the refill rule is tested.
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(FillOne());
    ASSERT_EQ(tray->LstInfos.size(), 1u);
    // A missed drop of the batch's last item puts it back and deals nothing.
    const std::optional<Vector2> last = ItemPoint(0);
    ASSERT_TRUE(last);
    Drag(*last, {270, 760});
    EXPECT_EQ(tray->LstInfos.size(), 1u);
    EXPECT_EQ(deco->LstDecoNeedFill().size(), total - 4);
    ASSERT_TRUE(FillOne());
    // The last batch may be short: 6 silhouettes leave 2 for the second batch, 20 leave a full 4.
    EXPECT_EQ(tray->LstInfos.size(), std::min<size_t>(4, total - 4)) << "the next batch once the tray ran empty";
    PlayToTheWin();
    ExpectWonOnce();
}

TEST_F(RoomPlayFlowTest, TheShadowTurnRoomShowsThreeSilhouettesAtATimeToTheWin) {
    host::Random::InitState(4);
    ASSERT_TRUE(Open(100004));
    EXPECT_EQ(Mode().PlayMode(), FillShadowPlayMode::ShadowTurn);
    const auto* turns = Controller<ShadowTurnModeController>(&FillShadowGameMode::Controllers::ShadowTurn);
    ASSERT_TRUE(turns);
    EXPECT_EQ(tray->LstInfos.size(), game->ListDecoShadows().size()) << "every item at once";
    EXPECT_EQ(turns->CurrentTurn().size(), 3u);
    // At least three, not exactly three, because silhouettes outside the turn may be open too,
    // such as those on scenery.
    EXPECT_GE(ShownSilhouettes(), 3);
    PlayToTheWin();
    EXPECT_TRUE(turns->IsCompleteAllTurns());
    ExpectWonOnce();
}

// Three ways of acting on a turn are tried before normal play: a wrong item, a hint and the help
// booster. The decoy goes first because its check needs filled to be empty.
TEST_F(RoomPlayFlowTest, TheLimitedTurnRoomDealsDecoysThatReturnAndHintsAndHelpsPlaceTheTurn) {
    host::Random::InitState(6);
    ASSERT_TRUE(Open(100006));
    EXPECT_EQ(Mode().PlayMode(), FillShadowPlayMode::ShadowTurnLimitDeco);
    const auto* limited =
        Controller<ShadowTurnLimitDecoModeController>(&FillShadowGameMode::Controllers::ShadowTurnLimitDeco);
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->LstDecoNeedFill().size(), 3u);
    EXPECT_EQ(ShownSilhouettes(), 3) << "the turn only";
    EXPECT_EQ(tray->LstInfos.size(), 4u) << "three items and a decoy";

    // A decoy dropped on a silhouette of the turn fits nowhere and goes back to its place.
    const int decoy = DecoyIndex();
    ASSERT_GE(decoy, 0);
    std::vector<int> before;
    for (const auto& info : tray->LstInfos) before.push_back(info->Id);
    tray->JumpToIndex(decoy);
    Frames(2);
    const std::optional<Vector2> from = ItemPoint(decoy);
    ASSERT_TRUE(from);
    // Aimed at a real open silhouette, so the item is turned down for not fitting and not for
    // landing on empty space.
    Drag(*from, DropPointFor(limited->LstDecoNeedFill().front()));
    std::vector<int> after;
    for (const auto& info : tray->LstInfos) after.push_back(info->Id);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(filled.empty());

    // A paid hint and the help booster each place an item of the turn.
    auto* hint = dynamic_cast<FillShadowGameHint*>(game->scene().HintController.Get());
    ASSERT_TRUE(hint);
    const std::vector<QLXDecoShadow> hinted = hint->GetListCanHintShadow(1);
    ASSERT_EQ(hinted.size(), 1u);
    const std::vector<QLXDecoShadow> turn = limited->LstDecoNeedFill();
    // Compared by deco and not by id, since two silhouettes can have the same id.
    EXPECT_TRUE(std::any_of(turn.begin(), turn.end(), [&](const QLXDecoShadow& s) { return s.Deco() == hinted[0].Deco(); }));
    EXPECT_TRUE(Await(hint->FillHint(hinted)));
    // Copied before the booster runs, because filling the silhouette changes the turn it is read
    // from.
    const QLXDecoShadow helped = limited->LstDecoNeedFill().front();
    EXPECT_TRUE(Await(game->AutoFill()));
    // Both helps report through the same event as a drop, so the hint's id is first and the
    // booster's second.
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(filled[1], helped.Id) << "the turn's first silhouette";

    PlayToTheWin();
    ExpectWonOnce();
}

TEST_F(RoomPlayFlowTest, ATodaysChallengeInLimitedTurnsPlaysToTheWin) {
    host::Random::InitState(8);
    auto& challenges = dynamic_cast<testing::FakeChallenge&>(hub->Challenge());
    // The same room as in the Normal case; the day's text alone changes the mode. Of three items
    // two belong to the turn, which leaves 3 - 2 = 1 decoy.
    challenges.today[102001] = testing::FakeChallenge::Day(102001, "Limit", 3, 2);
    ASSERT_TRUE(Open(102001));
    EXPECT_EQ(Mode().PlayMode(), FillShadowPlayMode::ShadowTurnLimitDeco);
    const auto* limited =
        Controller<ShadowTurnLimitDecoModeController>(&FillShadowGameMode::Controllers::ShadowTurnLimitDeco);
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->LstDecoNeedFill().size(), 2u) << "AmountShadow";
    EXPECT_EQ(tray->LstInfos.size(), 3u) << "AmountDeco: the turn's two and a decoy";
    PlayToTheWin();
    ExpectWonOnce();
}

}  // namespace
}  // namespace velmo
