// The three turn controllers on the room scene's own objects: a 9 x 9 room whose decorations are read by
// the map loader, dealt through the mode object, filled as a drop fills them (the tray entry taken out,
// then the puzzle's fill). Dealing shuffles with the shared generator, seeded for each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/DecoTurnModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ShadowTurnLimitDecoModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ShadowTurnModeController.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "host/core/Debug.h"
#include "host/core/Random.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo {
namespace {

// Rows of the decoration tables. The ids also serve as the names of the game objects, which is how
// DecoOf finds them.
constexpr int kTable = 7101, kVase = 7102, kRug = 7103, kSofa = 7104, kLamp = 7105;

// One decoration of the map: a name for the test, its row, where it stands (z 1: on the table below it)
// and what more its info says.
struct Piece {
    // Used in the tests alone and not written to the map; two pieces may share an id, so the cases
    // need a name to tell them apart.
    std::string name;
    int id;
    int x, y, z = 0;
    // Pasted right after the id inside the escaped info text, so it has to begin with a comma and
    // bring its own escaped quotes.
    std::string info = "";
};

// Far to near these are: table (x + y 12), lamp B, lamp, sofa B, rug B, sofa A, rug A, and last the vase
// on the table (z 1).
const std::vector<Piece> kRoom = {
    {"rugA", kRug, 1, 1},  {"rugB", kRug, 4, 1},   {"sofaA", kSofa, 1, 4}, {"lampB", kLamp, 7, 1},
    {"lamp", kLamp, 1, 7}, {"sofaB", kSofa, 4, 4}, {"table", kTable, 6, 6}, {"onTable", kVase, 6, 6, 1},
};

// Builds the map as text so that the real loader reads it. Pieces with z 0 go to the floor level
// under "1", others to the level above under "2", each in the order given.
std::string MapText(const std::vector<Piece>& pieces) {
    std::string floor, above;
    for (const Piece& p : pieces) {
        // The info is JSON held in a JSON string, so its quotes are escaped once for the map and
        // once more for C++.
        const std::string deco = "{\"Info\": \"{\\\"Id\\\":" + std::to_string(p.id) + p.info + "}\", \"Position\": {\"X\": " +
                                 std::to_string(p.x) + ", \"Y\": " + std::to_string(p.y) + ", \"Z\": " + std::to_string(p.z) + "}}";
        std::string& level = p.z == 0 ? floor : above;
        // The comma goes in front of each piece but the first of its level, so an empty level
        // stays a valid empty list.
        level += (level.empty() ? "" : ", ") + deco;
    }
    return "{\"0\": [{\"Size\": {\"X\": 9, \"Y\": 9, \"Z\": 1}}], \"1\": [" + floor + "], \"2\": [" + above + "]}";
}

// Start opens a room and deals it, Fill plays one drop, and the name helpers turn the game's
// silhouettes back into the names of the pieces. The members are public because the cases are
// lambdas outside the class and work on the fixture from there.
class TurnModeControllersTest : public testing::RoomSceneFixture {
public:
    TurnModeControllersTest() {
        host::Screen::SetResolution(540, 960);
        LoadDecoTables();
        WriteDecoBundles();
        // The lamp's row gets a bundle written here, next to the ones that WriteDecoBundles makes.
        WriteBundle("7002", {"7105"});
        loadMap = true;
    }

    // Opens the room and deals it in the mode.
    void Start(FillShadowPlayMode playMode, int decoEachTurn, int shadowEachTurn, std::vector<Piece> room = kRoom) {
        // Stored first, because the map text is made from it and DecoOf looks names up in it
        // later.
        pieces = std::move(room);
        OpenRoom(UISceneRoom::Param(101, MapText(pieces)));
        RunChange();
        // A failure here leaves Start alone, so the caller has to ask HasFatalFailure before it
        // goes on.
        ASSERT_TRUE(loaded && !loaded->empty()) << "the map was read";
        mode = dynamic_cast<FillShadowGameMode*>(game->scene().ModeController.Get());
        ASSERT_TRUE(mode);
        // The record is filled in by hand, so the mode and the amounts per turn come from the case
        // and not from a table.
        ConfigRoomRecord record;
        record.Id = 101;
        record.PlayMode = playMode;
        record.DecoEachTurn = decoEachTurn;
        record.ShadowEachTurn = shadowEachTurn;
        // Deals the first turn; what a case checks first is the state right after this call.
        mode->Init(record, *loaded);
    }
    // For cases started in the ShadowTurn mode; the cast has to succeed, as its result is
    // dereferenced. The two accessors below work in the same way for their own modes.
    ShadowTurnModeController& ShadowTurn() const {
        return *dynamic_cast<ShadowTurnModeController*>(mode->controllers().ShadowTurn.Get());
    }
    ShadowTurnLimitDecoModeController& Limited() const {
        return *dynamic_cast<ShadowTurnLimitDecoModeController*>(mode->controllers().ShadowTurnLimitDeco.Get());
    }
    DecoTurnModeController& DecoTurn() const {
        return *dynamic_cast<DecoTurnModeController*>(mode->controllers().DecoTurn.Get());
    }

    // ---- the room's pieces by name ----
    QLXDeco* DecoOf(const std::string& name) const {
        // Goes from the name to the piece and from there to the scene object. An unknown name
        // gives null.
        const auto p = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& q) { return q.name == name; });
        if (p == pieces.end()) return nullptr;
        for (QLXDeco* deco : host::GameObject::FindObjectsOfType<QLXDeco>()) {
            // Where the loader puts the map's positions in this room.
            const host::Vector3 at = deco->Position() - host::Vector3{-1, -1, 1};
            // The id alone is not enough, as both rugs have the same one, so the place decides.
            // The table at (6, 6, 0) stands at (5, 5, 1) in the scene, and taking off (-1, -1, 1)
            // leads back to its map position.
            if (deco->Spr() && deco->gameObject()->name() == std::to_string(p->id) && at.x == p->x && at.y == p->y &&
                at.z == p->z)
                return deco;
        }
        return nullptr;
    }
    std::string NameOf(const QLXDecoShadow& shadow) const {
        for (const Piece& p : pieces)
            if (DecoOf(p.name) == shadow.Deco()) return p.name;
        return "?";
    }
    // Keeps the order of the list, so comparing names also checks the order in which silhouettes
    // were dealt.
    std::vector<std::string> Names(const std::vector<QLXDecoShadow>& shadows) const {
        std::vector<std::string> names;
        for (const QLXDecoShadow& s : shadows) names.push_back(NameOf(s));
        return names;
    }
    bool Shown(const std::string& name) const {
        QLXDeco* deco = DecoOf(name);
        // A piece that cannot be found counts as not shown.
        return deco && deco->Spr()->enabled();
    }
    std::vector<std::string> ShownSilhouettes() const {
        std::vector<std::string> names;
        for (const QLXDecoShadow& s : game->ListDecoShadows())
            if (s.Deco() && s.Deco()->Spr()->enabled()) names.push_back(NameOf(s));
        // Sorted, so these expectations are written alphabetically and say nothing about the
        // dealing order.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The deco ids of the tray's entries.
    std::multiset<int> TrayIds() const {
        // A multiset keeps two lamps as two entries and ignores the order in the tray, which the
        // shuffle may change.
        std::multiset<int> ids;
        for (const auto& info : tray->LstInfos) ids.insert(info->Id);
        return ids;
    }
    static std::multiset<int> Ids(std::initializer_list<int> ids) { return std::multiset<int>(ids); }

    // What a drop does: the tray entry that fits the silhouette goes, then the puzzle fills it.
    void Fill(const std::string& name) {
        const QLXDeco* deco = DecoOf(name);
        const auto& list = game->ListDecoShadows();
        // Found by deco, because sofas, rugs and lamps come in pairs with equal ids.
        const auto at = std::find_if(list.begin(), list.end(), [&](const QLXDecoShadow& s) { return s.Deco() == deco; });
        ASSERT_NE(at, list.end()) << name << " is still to fill";
        const auto& infos = tray->LstInfos;
        // The first entry that fits is taken. With two lamps in the tray it does not matter which
        // one goes, as they have the same id.
        const auto entry = std::find_if(infos.begin(), infos.end(), [&](const UIDecoScroll::InfoPtr& info) {
            return at->IsFitWithUIItem(info->Id, info->Color, info->WorldDirect);
        });
        // Taken out before the fill, because the deal of the next batch depends on the tray being
        // empty. When no entry fits, the silhouette is filled anyway and the tray stays as it is.
        if (entry != infos.end()) tray->RemoveItemAt(static_cast<int>(entry - infos.begin()));
        game->FillDecoShadow(&*at);
        Frame();
    }

    std::vector<Piece> pieces;
    // Null until Start has run; it belongs to the scene.
    FillShadowGameMode* mode = nullptr;
};

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters and digits. play runs after the first deal and holds the checks.
struct WorkedCase {
    const char* name;
    FillShadowPlayMode mode;
    int decoEachTurn;
    int shadowEachTurn;
    std::vector<Piece> room;
    std::function<void(TurnModeControllersTest&)> play;
};

// Keeps the order of what is left, which matters because pieces that are equally far are dealt in
// list order.
std::vector<Piece> Without(const std::vector<Piece>& room, const std::set<std::string>& names) {
    std::vector<Piece> kept;
    for (const Piece& p : room)
        if (!names.count(p.name)) kept.push_back(p);
    return kept;
}

class TurnModeWorkedCases : public TurnModeControllersTest, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(TurnModeWorkedCases, DealAsTheRulesSay) {
    // Seeded for each case before the room opens, so a case deals the same whether it runs alone
    // or with the others.
    host::Random::InitState(55);
    const WorkedCase& c = GetParam();
    Start(c.mode, c.decoEachTurn, c.shadowEachTurn, c.room);
    if (HasFatalFailure()) return;
    c.play(*this);
}

using T = TurnModeControllersTest;
const FillShadowPlayMode kDeco = FillShadowPlayMode::DecoTurn, kShadow = FillShadowPlayMode::ShadowTurn,
                         kLimited = FillShadowPlayMode::ShadowTurnLimitDeco;

// The expected turns follow from x + y, larger first, with ties in list order. In kRoom the table
// has 12, then lampB, lamp and sofaB have 8, rugB and sofaA 5 and rugA 2. The vase also has 12 but
// comes last because it is on level 1.
INSTANTIATE_TEST_SUITE_P(
    Table, TurnModeWorkedCases,
    ::testing::Values(
        WorkedCase{"DecoTurnSevenByThreeDealsThreeThreeOne", kDeco, 3, 0, Without(kRoom, {"sofaB"}),
                   [](T& t) {
                       // Without sofaB the sums are 12, 8, 8, 5, 5, 2 and the vase, so the first
                       // three are the table and both lamps.
                       EXPECT_EQ(t.TrayIds(), T::Ids({kTable, kLamp, kLamp})) << "the three farthest";
                       // Seven pieces less the three dealt.
                       EXPECT_EQ(t.DecoTurn().LstDecoNeedFill().size(), 4u);
                       EXPECT_EQ(t.game->ListDecoShadows().size(), 7u) << "every silhouette open";
                       EXPECT_FALSE(t.Shown("onTable")) << "on a deco still showing its silhouette";
                       t.Fill("table");
                       EXPECT_TRUE(t.Shown("onTable")) << "revealed with the deco below";
                       t.Fill("lampB");
                       EXPECT_EQ(t.TrayIds(), T::Ids({kLamp})) << "no batch while the tray holds an item";
                       // A missed drop puts the item back: still no batch.
                       t.tray->RemoveItemAt(0);
                       // RemoveItemAt is the lift and this is the return, so the tray is empty for
                       // a moment without a fill and must not be dealt a batch.
                       t.tray->RestoreSelectedItem();
                       EXPECT_EQ(t.TrayIds(), T::Ids({kLamp}));
                       t.Fill("lamp");
                       // The next three by distance: rugB and sofaA with 5, rugA with 2.
                       EXPECT_EQ(t.TrayIds(), T::Ids({kRug, kSofa, kRug}));
                       for (const char* name : {"rugB", "sofaA", "rugA"}) t.Fill(name);
                       EXPECT_EQ(t.TrayIds(), T::Ids({kVase}));
                       // Complete means that nothing is left to deal. The vase is still in the
                       // tray, so the game is not won yet.
                       EXPECT_TRUE(t.DecoTurn().IsCompleteAllTurns());
                       EXPECT_FALSE(t.game->IsWinGame());
                       t.Fill("onTable");
                       EXPECT_TRUE(t.game->IsWinGame());
                   }},
        WorkedCase{"ShadowTurnLeavesItemsOnDecosToTheDecoBelow", kShadow, 0, 2,
                   {{"rug", kRug, 1, 1},
                    {"table", kTable, 6, 6},
                    {"onTable", kVase, 6, 6, 1},
                    {"scenery", kTable, 1, 6, 0, ",\\\"IsStatic\\\":true"},
                    {"onScenery", kVase, 1, 6, 1},
                    {"placed", kTable, 6, 1, 0, ",\\\"FillIndex\\\":0"},
                    {"onPlaced", kVase, 6, 1, 1}},
                   [](T& t) {
                       // Seven pieces give five items: the static one and the one with a fill
                       // index are already in place and need none.
                       EXPECT_EQ(t.TrayIds(), T::Ids({kRug, kTable, kVase, kVase, kVase})) << "every item at once";
                       // The table's sum is 12 and the rug's is 2. The three vases stand on other
                       // decos and are left out of the turn.
                       EXPECT_EQ(t.Names(t.ShadowTurn().CurrentTurn()), (std::vector<std::string>{"table", "rug"}));
                       EXPECT_TRUE(t.ShadowTurn().LstSortedShadowTurn().empty()) << "items on decos are never dealt";
                       EXPECT_TRUE(t.ShadowTurn().IsCompleteAllTurns());
                       EXPECT_EQ(t.ShownSilhouettes(), (std::vector<std::string>{"onPlaced", "onScenery", "rug", "table"}))
                           << "on scenery or a deco the map placed: at once";
                       // The two vases on pieces already in place can be filled before the table,
                       // although neither is part of a turn.
                       t.Fill("rug");
                       t.Fill("onScenery");
                       t.Fill("onPlaced");
                       EXPECT_FALSE(t.game->IsWinGame()) << "the vase on the table is still to fill";
                       t.Fill("table");
                       EXPECT_TRUE(t.Shown("onTable"));
                       EXPECT_FALSE(t.game->IsWinGame());
                       t.Fill("onTable");
                       EXPECT_TRUE(t.game->IsWinGame());
                   }},
        WorkedCase{"ShadowTurnDealsTheNextTurnWhenTheShownAreFilled", kShadow, 0, 3, kRoom,
                   [](T& t) {
                       // The first three by distance, in order, while the tray already holds the
                       // items of all eight pieces.
                       EXPECT_EQ(t.Names(t.ShadowTurn().CurrentTurn()), (std::vector<std::string>{"table", "lampB", "lamp"}));
                       EXPECT_EQ(t.ShownSilhouettes(), (std::vector<std::string>{"lamp", "lampB", "table"}));
                       EXPECT_EQ(t.tray->LstInfos.size(), 8u);
                       t.Fill("lampB");
                       t.Fill("lamp");
                       EXPECT_EQ(t.ShownSilhouettes(), (std::vector<std::string>{"table"})) << "no turn before it is done";
                       t.Fill("table");
                       EXPECT_EQ(t.Names(t.ShadowTurn().CurrentTurn()), (std::vector<std::string>{"sofaB", "rugB", "sofaA"}));
                       // Four are shown for a turn of three: the vase was revealed by filling the
                       // table and is not one of the turn's own.
                       EXPECT_EQ(t.ShownSilhouettes(), (std::vector<std::string>{"onTable", "rugB", "sofaA", "sofaB"}));
                   }},
        WorkedCase{"LimitedTwoAndFiveDealsTwoItemsAndTwoDecoys", kLimited, 5, 2, kRoom,
                   [](T& t) {
                       EXPECT_EQ(t.Names(t.Limited().LstDecoNeedFill()), (std::vector<std::string>{"table", "lampB"}));
                       EXPECT_EQ(t.ShownSilhouettes(), (std::vector<std::string>{"lampB", "table"})) << "decoys stay hidden";
                       std::multiset<int> tray = t.TrayIds();
                       // Five items less the two of the turn leave 3 decoys wanted. Shared out
                       // over two silhouettes, 3 / 2 rounds down to 1 each, so 2 decoys are dealt
                       // and the tray holds 4.
                       ASSERT_EQ(tray.size(), 4u) << "3 wanted, one per turn silhouette";
                       EXPECT_EQ(tray.count(kTable), 1u);
                       // At least one, because the second lamp may be drawn as a decoy. The room
                       // has a single table, so its count is exact.
                       EXPECT_GE(tray.count(kLamp), 1u);
                       EXPECT_EQ(t.mode->LstShadowNeedFill().size(), 2u) << "the help booster's turn";
                   }},
        WorkedCase{"LimitedTwoAndSixDealsTwoItemsAndFourDecoys", kLimited, 6, 2, kRoom,
                   [](T& t) {
                       // Here 6 - 2 = 4 divides evenly, so the tray holds 2 items and 2 x 2
                       // decoys.
                       EXPECT_EQ(t.TrayIds().size(), 6u) << "k = 4 / 2 = 2 per turn silhouette";
                       EXPECT_EQ(t.ShownSilhouettes(), (std::vector<std::string>{"lampB", "table"}));
                   }},
        WorkedCase{"LimitedOneItemForTwoSilhouettesLetsTheOtherLeadTheNextTurn", kLimited, 1, 2, kRoom,
                   [](T& t) {
                       EXPECT_EQ(t.TrayIds(), T::Ids({kTable})) << "the farther of the two";
                       t.Fill("table");
                       // With one item per turn, lampB is shown but gets no item at first. It and
                       // the freed vase both go ahead of the lamp, which has not been dealt yet.
                       EXPECT_EQ(t.Names(t.Limited().LstDecoNeedFill()), (std::vector<std::string>{"lampB", "onTable"}))
                           << "the rest of the turn, then what stood on the table, far to near";
                       EXPECT_EQ(t.TrayIds(), T::Ids({kLamp}));
                   }},
        WorkedCase{"LimitedFillingADecoThatCarriesOthersPutsThemAheadOfTheUndealt", kLimited, 2, 2, kRoom,
                   [](T& t) {
                       t.Fill("table");
                       // The turn still has lampB open, so the vase waits in the priority list. In
                       // the other two modes it would be shown as soon as the table is filled.
                       EXPECT_EQ(t.Names(t.Limited().Priority()), (std::vector<std::string>{"onTable"}));
                       EXPECT_FALSE(t.Shown("onTable")) << "shown when dealt";
                       t.Fill("lampB");
                       // The priority list is used up first: the vase comes before the lamp,
                       // although the lamp is ahead of it by distance.
                       EXPECT_EQ(t.Names(t.Limited().LstDecoNeedFill()), (std::vector<std::string>{"onTable", "lamp"}));
                       EXPECT_TRUE(t.Shown("onTable"));
                   }},
        WorkedCase{"LimitedHoldsBackACandidateStandingOnAnEarlierOne", kLimited, 3, 3,
                   {{"table", kTable, 6, 6}, {"onTable", kVase, 6, 6, 1}, {"rug", kRug, 1, 1}},
                   [](T& t) {
                       // Far to near: table, rug, then the vase on the table, which would show before the table.
                       EXPECT_EQ(t.Names(t.Limited().LstDecoNeedFill()), (std::vector<std::string>{"table", "rug"}));
                       // Three were asked for but the turn has two; the vase stays among the
                       // undealt until its table is filled.
                       EXPECT_EQ(t.Names(t.Limited().LstAllNeedFill()), (std::vector<std::string>{"onTable"}));
                       t.Fill("table");
                       t.Fill("rug");
                       EXPECT_EQ(t.Names(t.Limited().LstDecoNeedFill()), (std::vector<std::string>{"onTable"}));
                   }},
        WorkedCase{"LimitedLastFillWinsWithDecoysStillInTheTray", kLimited, 2, 1,
                   {{"lamp", kLamp, 1, 7}, {"sofa", kSofa, 4, 4}, {"rug", kRug, 1, 1}},
                   [](T& t) {
                       // Far to near: lamp, sofa (as far, listed later), rug; a turn of one with one decoy.
                       EXPECT_EQ(t.Names(t.Limited().LstDecoNeedFill()), (std::vector<std::string>{"lamp"}));
                       // The lamp at (1, 7) and the sofa at (4, 4) both add up to 8, so their
                       // places in the list decide.
                       t.Fill("lamp");
                       EXPECT_EQ(t.Names(t.Limited().LstDecoNeedFill()), (std::vector<std::string>{"sofa"}));
                       EXPECT_EQ(t.TrayIds(), T::Ids({kSofa, kRug}));
                       // Calls the game directly, because Fill would also take the rug's entry out
                       // of the tray, and here it has to stay behind as a decoy.
                       t.game->FillDecoShadow(&*std::find_if(
                           t.game->ListDecoShadows().begin(), t.game->ListDecoShadows().end(),
                           [&](const QLXDecoShadow& s) { return s.Deco() == t.DecoOf("rug"); }));  // a hint's fill
                       EXPECT_EQ(t.TrayIds(), T::Ids({kSofa, kRug})) << "the turn is not done";
                       t.Fill("sofa");
                       // The win depends on the silhouettes and not on the tray: the rug's item is
                       // left over, its silhouette having been filled without it.
                       EXPECT_FALSE(t.tray->LstInfos.empty()) << "the decoy is left";
                       EXPECT_TRUE(t.game->IsWinGame());
                   }}),
    [](const ::testing::TestParamInfo<WorkedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmo
