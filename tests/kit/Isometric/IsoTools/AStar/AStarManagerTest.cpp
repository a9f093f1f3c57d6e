/*
 * Tests a grid of cells that finds walking routes between iso positions. A grid goes through fixed
 * stages: it is allocated when made, Init fills it with fresh cells, Add locks cells or redirects
 * them to another position, and Setup links neighbouring free cells. Searches give no route until
 * Setup has run, so obstacles meant to shape a route are added between Init and Setup. Cell
 * indexes grow as iso coordinates fall, which decides which way an obstacle extends from its
 * position.
 */
#include "kit/Isometric/IsoTools/AStar/AStarManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/LogType.h"
#include "host/core/Random.h"
#include "host/core/World.h"
#include "kit/Isometric/IsoTools/AStar/StreetIso.h"
#include "kit/Isometric/IsoTools/IsoObject.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::GameObject;
using host::Vector2;
using host::Vector3;
using Node = AStarManager::Node;

// The defaults are a plain 3x3 grid with the diagonal rule on; a test names only the options it
// changes.
struct GridOptions {
    Vector2 size{3, 3};
    bool diagonal = true;
    bool saveEmptyNode = false;
    bool invert = false;
};

// Cell (i, j) lies at iso (10 - i, 10 - j).
class AStarTest : public host::testing::EngineTest {
protected:
    static constexpr float kStart = 10.0f;

    // The fields are set while the build scope is open, because the manager allocates its grid
    // from size by the time this returns. A size set later would come too late for that
    // allocation.
    AStarManager* Make(const GridOptions& o = {}) {
        host::BuildScope build(engine->world());
        auto* grid = GameObject::Create("Grid")->AddComponent<AStarManager>();
        grid->startIsoPos = {kStart, kStart};
        grid->size = o.size;
        grid->diagonal = o.diagonal;
        grid->saveEmptyNode = o.saveEmptyNode;
        grid->invert = o.invert;
        return grid;
    }
    // For grids without obstacles. Tests that need some start from Make, so they can call Add
    // before Setup builds the links.
    AStarManager* Ready(const GridOptions& o = {}) {
        AStarManager* grid = Make(o);
        grid->Init();
        grid->Setup();
        return grid;
    }
    // Inverse of the grid's own conversion: cell (1, 2) lies at iso (9, 8, 0).
    static Vector3 Iso(int i, int j) { return {kStart - i, kStart - j, 0}; }
    IsoObject* Obstacle(Vector3 isoPos, Vector3 size, const char* name = "Table") {
        auto* iso = GameObject::Create(name)->AddComponent<IsoObject>();
        iso->SetPosition(isoPos);
        iso->SetSize(size);
        return iso;
    }
    // The steps in walking order.
    static std::vector<Vector3> Steps(AStarManager::PathStack path) {
        std::vector<Vector3> steps;
        for (; !path.stack.empty(); path.stack.pop()) steps.push_back(path.stack.top());
        return steps;
    }
    // Compares addresses, so a link to a replaced node of the same cell does not count. It looks
    // in one direction only.
    static bool Links(const Node& from, const Node& to) {
        return std::find(from.emptyNodes.begin(), from.emptyNodes.end(), &to) != from.emptyNodes.end();
    }
};

// A key is i * height + j: with height 5, cell (1, 0) has key 5. A third index adds a whole layer
// of 2 * 5 cells, so (1, 3, 1) gives 10 + 5 + 3 = 18.
TEST_F(AStarTest, KeysAndArrayIndexesAreUniquePerCell) {
    AStarManager* grid = Make({.size = {2, 5}});
    grid->Init();
    EXPECT_EQ(grid->NodeAt(0, 2)->key, 2);
    EXPECT_EQ(grid->NodeAt(1, 0)->key, 5);
    EXPECT_EQ(grid->GetArrayIndex(1, 0), 5);
    EXPECT_EQ(grid->GetArrayIndex(IsoTools::Index(1, 3, 1)), 10 + 5 + 3);
    EXPECT_EQ(grid->NodeAt(1, 3)->isoPos, Vector3(9, 7, 0));
    EXPECT_EQ(grid->NodeAt(1, 3)->index, IsoTools::Index(1, 3, 0));
    EXPECT_EQ(grid->NodeAt(2, 0), nullptr);
    // The conversion does not clamp: index 2 is already outside a grid of width 2.
    EXPECT_EQ(grid->IsoToIndex({8.5f, 9.5f, 2}), IsoTools::Index(2, 0, 2));  // 1.5 -> 2, 0.5 -> 0
    EXPECT_EQ(grid->IndexToIso(3, 4, 1), Vector3(7, 6, 1));
}

TEST_F(AStarTest, TheLastManagerMadeIsTheInstance) {
    AStarManager* first = Make();
    EXPECT_EQ(AStarManager::Instance(), first);
    AStarManager* second = Make();
    EXPECT_EQ(AStarManager::Instance(), second);
    host::Object::DestroyImmediate(second->gameObject());
    // Destroying the current instance leaves none; the first manager does not take over again.
    EXPECT_EQ(AStarManager::Instance(), nullptr);
}

// With invert every cell begins locked and has to be opened by Add. A repeated Init also withdraws
// the ready state, so Setup must follow it before the next search.
TEST_F(AStarTest, InitMakesEveryCellFreshAndInvertLocksThem) {
    AStarManager* grid = Make({.invert = true});
    EXPECT_EQ(grid->NodeAt(0, 0), nullptr);  // allocated, not filled
    grid->Init();
    EXPECT_TRUE(grid->NodeAt(2, 1)->isLock);
    grid->Setup();
    EXPECT_TRUE(grid->IsSetup());
    grid->Init();
    EXPECT_FALSE(grid->IsSetup());
}

// A diagonal step costs the same as a straight one, so two diagonal steps beat four straight ones.
TEST_F(AStarTest, CornerToCornerTakesTheDiagonalAtOneCostPerStep) {
    AStarManager* grid = Ready();
    const auto path = grid->FindByIsoPos(Iso(0, 0), Iso(2, 2), nullptr);
    ASSERT_TRUE(path);
    EXPECT_EQ(Steps(*path), (std::vector<Vector3>{Iso(1, 1), Iso(2, 2)}));
    EXPECT_EQ(path->endPos, Iso(2, 2));
}

// Cell (1, 0) is locked and (0, 1) is free. With the rule off, that one locked side is enough to
// cut the link from (0, 0) to (1, 1); with it on, the link stays.
TEST_F(AStarTest, WithoutTheDiagonalRuleADiagonalNeedsBothSidesFree) {
    for (const bool diagonal : {false, true}) {
        SCOPED_TRACE(diagonal);
        AStarManager* grid = Make({.diagonal = diagonal});
        grid->Init();
        grid->Add(Iso(1, 0), {1, 1}, true);  // beside the diagonal (0,0)-(1,1)
        grid->Setup();
        EXPECT_EQ(Links(*grid->NodeAt(0, 0), *grid->NodeAt(1, 1)), diagonal);
        EXPECT_TRUE(Links(*grid->NodeAt(0, 1), *grid->NodeAt(1, 2)));   // both sides free
        EXPECT_FALSE(Links(*grid->NodeAt(0, 0), *grid->NodeAt(1, 0)));  // never into a locked cell
    }
}

// A single row of five cells with both ends locked. The start moves from cell 0 to 1 and the end
// from 4 to 3, which leaves cells 2 and 3 as the steps.
TEST_F(AStarTest, LockedStartAndEndMoveToTheirNearestFreeCells) {
    AStarManager* grid = Make({.size = {5, 1}});
    grid->Init();
    grid->Add(Iso(0, 0), {1, 1}, true);
    grid->Add(Iso(4, 0), {1, 1}, true);
    grid->Setup();
    EXPECT_EQ(grid->NodeAt(0, 0)->emptyNearlest, grid->NodeAt(1, 0).get());
    EXPECT_EQ(grid->GetValidNode(grid->NodeAt(0, 0), nullptr), grid->NodeAt(1, 0));
    const auto path = grid->FindByIsoPos(Iso(0, 0), Iso(4, 0), nullptr);
    ASSERT_TRUE(path);
    EXPECT_EQ(Steps(*path), (std::vector<Vector3>{Iso(2, 0), Iso(3, 0)}));

    // With a target the end cell is kept, locked or not: the walk stops beside the target instead.
    IsoObject* target = Obstacle(Iso(4, 0), {1, 1, 1});
    EXPECT_EQ(grid->GetValidNode(grid->NodeAt(4, 0), target), grid->NodeAt(4, 0));
    const auto toTarget = grid->FindByIsoPos(Iso(1, 0), Iso(4, 0), target);
    ASSERT_TRUE(toTarget);
    // Iso x of the target is 6: the ring reaches x 5 (cell 5 does not exist), so cell 3 is the first inside.
    EXPECT_EQ(Steps(*toTarget), (std::vector<Vector3>{Iso(2, 0), Iso(3, 0)}));
}

// The ring reaches one cell beyond the target on each side. Coming from (0, 0) along the diagonal,
// (3, 3) is the first cell in it, three steps away, and the walk ends there although (4, 4) was
// asked for.
TEST_F(AStarTest, ATargetEndsTheWalkInTheRingAroundIt) {
    AStarManager* grid = Ready({.size = {6, 6}});
    IsoObject* target = Obstacle(Iso(4, 4), {1, 1, 1});  // iso (6, 6)
    const auto path = grid->FindByIsoPos(Iso(0, 0), Iso(4, 4), target);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->endPos, Iso(3, 3));  // iso (7, 7): x and y within 5..7
    EXPECT_EQ(Steps(*path).size(), 3u);
}

TEST_F(AStarTest, SearchAnswersForSpecialRequests) {
    AStarManager* grid = Make();
    grid->Init();
    EXPECT_FALSE(grid->FindByIsoPos(Iso(0, 0), Iso(2, 2), nullptr)) << "before Setup";
    grid->Setup();
    // Start and end in the same cell count as a route with no steps, which differs from having no
    // route at all.
    const auto same = grid->FindByIsoPos(Iso(1, 1), Iso(1, 1), nullptr);
    ASSERT_TRUE(same);
    EXPECT_TRUE(same->stack.empty());
    EXPECT_FALSE(grid->Find(nullptr, grid->NodeAt(0, 0), nullptr));
    // Far outside the grid: the nearest edge cells.
    const auto clamped = grid->FindByIsoPos({100, 100, 0}, {-50, 10, 0}, nullptr);
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->endPos, Iso(2, 0));
}

TEST_F(AStarTest, AWallWithoutAGapHasNoRoute) {
    AStarManager* grid = Make({.size = {3, 3}});
    grid->Init();
    // An obstacle extends from its position towards lower indexes, so 3 cells from j 2 fill the
    // whole column and leave no gap for a diagonal either.
    ASSERT_TRUE(grid->Add(Iso(1, 2), {1, 3}, true));  // cells (1, 0)..(1, 2)
    grid->Setup();
    EXPECT_TRUE(grid->NodeAt(1, 2)->isLock);
    EXPECT_FALSE(grid->FindByIsoPos(Iso(0, 1), Iso(2, 1), nullptr));
}

// The back links are how a search rebuilds its route. Links left over from an earlier search could
// be followed by the next one, so they are cleared along the path.
TEST_F(AStarTest, ReconstructionClearsTheBackLinksOfThePath) {
    AStarManager* grid = Ready();
    ASSERT_TRUE(grid->FindByIsoPos(Iso(0, 0), Iso(2, 2), nullptr));
    EXPECT_EQ(grid->NodeAt(2, 2)->from, nullptr);
    EXPECT_EQ(grid->NodeAt(1, 1)->from, nullptr);
    // A second search on the same grid finds the same path.
    const auto again = grid->FindByIsoPos(Iso(0, 0), Iso(2, 2), nullptr);
    ASSERT_TRUE(again);
    EXPECT_EQ(Steps(*again), (std::vector<Vector3>{Iso(1, 1), Iso(2, 2)}));
}

// An obstacle that sticks out is refused as a whole, not cut to the grid. The logged pairs are
// index and obstacle size, then index and grid size, first for x and then for y: at cell (0, 0) a
// width of 2 would need column -1.
TEST_F(AStarTest, ObstaclesOutsideTheGridChangeNoCellAndLogOneLine) {
    AStarManager* grid = Make();
    grid->Init();
    const auto before = grid->NodeAt(0, 0);
    struct Case {
        Vector3 pos;
        Vector3 size;
        std::string line;
    };
    const Case cases[] = {
        {Iso(0, 0), {2, 1, 1}, "Table:velmo.IsoTools.Index\n0 - 2\n0 - 3\n0 - 1\n0 - 3"},
        {Iso(3, 1), {1, 1, 1}, "Table:velmo.IsoTools.Index\n3 - 1\n3 - 3\n1 - 1\n1 - 3"},
        {Iso(1, -1), {1, 1, 1}, "Table:velmo.IsoTools.Index\n1 - 1\n1 - 3\n-1 - 1\n-1 - 3"},
    };
    for (const Case& c : cases) {
        log->Clear();
        EXPECT_FALSE(grid->Add(Obstacle(c.pos, c.size), true));
        EXPECT_EQ(log->Texts(host::LogType::Error), std::vector<std::string>{c.line});
    }
    log->Clear();
    EXPECT_FALSE(grid->Add({12, 10, 0}, {3, 1}, true));
    EXPECT_EQ(log->Texts(host::LogType::Error),
              std::vector<std::string>{"(12, 10, 0):velmo.IsoTools.Index\n-2 - 3\n-2 - 3\n0 - 1\n0 - 3"});
    // Add puts new nodes in place of the old ones, so finding the same node here shows that the
    // refusal came before any cell was touched.
    EXPECT_EQ(grid->NodeAt(0, 0), before);
    EXPECT_FALSE(grid->NodeAt(0, 0)->isLock);
    // The cast picks the overload for obstacles; a null one is refused.
    EXPECT_FALSE(grid->Add(static_cast<const IsoObject*>(nullptr), true));
}

TEST_F(AStarTest, AnObstacleLocksTheCellsBelowItsIndex) {
    AStarManager* grid = Make({.size = {4, 4}});
    grid->Init();
    // From index (2, 3), a size of 2 by 3 reaches down to i = 2 - 2 + 1 = 1 and j = 3 - 3 + 1 = 1.
    EXPECT_TRUE(grid->Add(Obstacle(Iso(2, 3), {2, 3, 1}), true));  // cells 1..2 by 1..3
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(grid->NodeAt(i, j)->isLock, i >= 1 && i <= 2 && j >= 1) << i << "," << j;
    // An extent of 0 covers no cell but still counts as success. The call asks for unlocked cells,
    // so (1, 1) staying locked shows that nothing was written.
    EXPECT_TRUE(grid->Add(Iso(1, 1), {0, 2}, false)) << "no extent, nothing made";
    EXPECT_TRUE(grid->NodeAt(1, 1)->isLock);
}

// The street's cell (0, 1) keeps its place in the grid but reports the position of the real
// object, here (8, 8, 1). The cell under that object gets a pointer back to the street's node.
TEST_F(AStarTest, AStreetCellStandsForItsRealPosition) {
    AStarManager* grid = Make({.size = {3, 3}});
    grid->Init();
    auto* cell = Obstacle(Iso(0, 1), {1, 1, 1}, "Street");
    auto* street = cell->gameObject()->AddComponent<StreetIso>();
    IsoObject* real = Obstacle(Iso(2, 2) + Vector3(0, 0, 1), {1, 1, 1}, "Door");
    street->SetRealIso(real);
    // Taken before Add and checked after it: the cell under the real object is changed in place,
    // not replaced.
    const auto underReal = grid->NodeAt(2, 2);
    ASSERT_TRUE(grid->Add(street));
    const auto node = grid->NodeAt(0, 1);
    EXPECT_TRUE(node->virtualPos);
    EXPECT_FALSE(node->isLock);
    EXPECT_EQ(node->isoPos, real->Position());
    EXPECT_EQ(underReal->virtualNode, node.get());
    grid->Setup();
    EXPECT_TRUE(grid->FindByIsoPos(Iso(0, 0), Iso(0, 1), nullptr));

    // A street without a real position is a free obstacle.
    street->SetRealIso(nullptr);
    EXPECT_TRUE(grid->Add(street));
    EXPECT_FALSE(grid->NodeAt(0, 1)->virtualPos);
}

// Both positions have to be inside the grid. First the street's own cell (3, 1) is outside; then
// the street sits at (0, 0), and only the real position, at cell (-4, 7), is the reason for the
// refusal.
TEST_F(AStarTest, AStreetOutsideTheGridOrPointingOutsideItIsRefused) {
    AStarManager* grid = Make({.size = {3, 3}});
    grid->Init();
    auto* cell = Obstacle(Iso(3, 1), {1, 1, 1}, "Street");
    auto* street = cell->gameObject()->AddComponent<StreetIso>();
    IsoObject* real = Obstacle(Iso(1, 1), {1, 1, 1}, "Door");
    street->SetRealIso(real);
    EXPECT_FALSE(grid->Add(street));
    EXPECT_EQ(log->Texts(host::LogType::Error),
              std::vector<std::string>{"Street:velmo.IsoTools.Index\n1,3\n3-1\n3-3\n1-1"});

    // A real position outside the grid would have linked a cell that does not exist.
    cell->SetPosition(Iso(0, 0));
    real->SetPosition(Iso(-4, 7));
    const auto before = grid->NodeAt(0, 0);
    log->Clear();
    EXPECT_FALSE(grid->Add(street));
    EXPECT_EQ(
        log->Texts(host::LogType::Error),
        std::vector<std::string>{"Street: the real position (14, 3, 0) of the street lies outside the grid"});
    EXPECT_EQ(grid->NodeAt(0, 0), before);
}

// Links between cells are plain pointers and do not keep a node alive, so a replaced node has to
// survive as long as some list may still name it.
TEST_F(AStarTest, NodesNamedByListsOutliveAddAndInit) {
    AStarManager* grid = Ready({.saveEmptyNode = true});
    const AStarManager::NodeRef held = grid->NodeAt(1, 1);
    Node* neighbour = grid->NodeAt(0, 0)->emptyNodes.front();
    grid->Add(Iso(0, 1), {1, 1}, true);  // replaces a node the lists still name
    EXPECT_EQ(neighbour->key, 1);        // stale, but alive
    // The list is a snapshot from the last Setup. It still counts 9 although one cell has been
    // locked since.
    EXPECT_EQ(grid->EmptyNodes()->size(), 9u);
    grid->Init();
    // The held node is detached, not freed; the empty list stays until the next Setup.
    EXPECT_TRUE(held->emptyNodes.empty());
    EXPECT_EQ(held->isoPos, Iso(1, 1));
    EXPECT_EQ(grid->EmptyNodes()->size(), 9u);
    grid->Setup();
    EXPECT_EQ(grid->EmptyNodes()->size(), 9u);
    EXPECT_NE(grid->EmptyNodes()->front(), held);
}

// One of nine cells is locked, which leaves 8. The second Setup rebuilds the list; appending to it
// would give 16.
TEST_F(AStarTest, SetupCollectsFreeRealCellsOnce) {
    AStarManager* grid = Make({.saveEmptyNode = true});
    grid->Init();
    grid->Add(Iso(1, 1), {1, 1}, true);
    grid->Setup();
    grid->Setup();
    EXPECT_EQ(grid->EmptyNodes()->size(), 8u);
    EXPECT_EQ(Make()->EmptyNodes(), nullptr) << "not asked to collect";
}

// Both kinds of draw take their numbers from the shared generator, so the same seed and the same
// order of calls give the same ten cells. The grid is not rebuilt in between, which lets the nodes
// be compared by address.
TEST_F(AStarTest, RandomCellsComeFromTheSharedGenerator) {
    AStarManager* grid = Ready({.size = {10, 10}, .saveEmptyNode = true});
    const auto draw = [&] {
        std::vector<const Node*> nodes;
        for (int i = 0; i < 5; ++i) nodes.push_back(grid->RandomEmptyPos().get());
        for (int i = 0; i < 5; ++i) nodes.push_back(grid->GetRandomNode().get());
        return nodes;
    };
    host::Random::InitState(7);
    const auto first = draw();
    host::Random::InitState(7);
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(std::count(first.begin(), first.end(), nullptr), 0);
    // Without a collected list of free cells there is nothing to draw from, and the answer is
    // null.
    EXPECT_EQ(Ready()->RandomEmptyPos(), nullptr);
}

// A negative size is reported once, when the grid is made. After that each call has to cope with a
// grid of no cells: searches and draws answer with nothing, and Add refuses.
TEST_F(AStarTest, ANegativeSizeGivesAnEmptyGridAndOneLine) {
    AStarManager* grid = Make({.size = {-3, 4}});
    EXPECT_EQ(log->Texts(host::LogType::Error),
              std::vector<std::string>{
                  "AStarManager Grid: the grid size (-3, 4) is negative; the grid stays empty"});
    grid->Init();
    grid->Setup();
    EXPECT_EQ(grid->GridWidth() * grid->GridHeight(), 0);
    EXPECT_FALSE(grid->FindByIsoPos(Iso(0, 0), Iso(1, 1), nullptr));
    EXPECT_EQ(grid->GetRandomNode(), nullptr);
    EXPECT_FALSE(grid->Add(Iso(0, 0), {1, 1}, true));
}

}  // namespace
}  // namespace velmo
