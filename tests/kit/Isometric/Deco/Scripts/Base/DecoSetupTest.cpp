// Set-up, direction, drawing and sorting of decorations and rooms.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/core/Engine.h"
#include "host/core/World.h"
#include "host/render/SortingGroup.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;

class DecoSetupTest : public host::testing::EngineTest {
protected:
    // Names come in sibling order, and a piece's object is named after its sorting layer, so tests
    // can read the order of the pieces from this list.
    std::vector<std::string> ChildNames(const Deco* deco) {
        std::vector<std::string> names;
        for (const host::Transform* t : deco->transform()->children())
            names.push_back(t->gameObject()->name());
        return names;
    }
    testing::DecoWorld world;
};

TEST_F(DecoSetupTest, ABackDirectionFoldsOntoTheFrontOnlyWhenBothSidesAreOneSprite) {
    struct Case {
        host::Sprite* fl;
        host::Sprite* br;
        int value, stored;
    };
    // With one sprite for both sides, a back direction drops by 2: 2 becomes 0 and 3 becomes 1.
    // Two missing sprites count as equal and fold as well. With distinct sides the value is stored
    // as given.
    const Case cases[] = {
        {&world.front, &world.front, 2, 0}, {&world.front, &world.front, 3, 1},
        {&world.front, &world.front, 1, 1}, {nullptr, nullptr, 2, 0},
        {&world.front, &world.back, 2, 2},  {&world.front, &world.back, 3, 3},
    };
    for (const Case& c : cases) {
        Deco* deco = world.Create("box", {});
        // The sprites go in before the direction, because whether the direction folds depends on
        // them.
        deco->SetupSprite(c.fl, c.br);
        deco->SetWorldDirect(c.value);
        EXPECT_EQ(deco->WorldDirect(), c.stored) << c.value;
    }
}

TEST_F(DecoSetupTest, RefreshShowsTheSideMirroringAndSizeOfTheDirection) {
    struct Case {
        int direct;
        host::Sprite* sprite;
        bool mirrored;
        Vector3 size;
    };
    // Directions 0 and 1 show the front, 2 and 3 the back; the odd ones are mirrored and exchange
    // X and Y of the size, so {2, 1, 3} turns into {1, 2, 3}.
    const Case cases[] = {
        {0, &world.front, false, {2, 1, 3}}, {1, &world.front, true, {1, 2, 3}},
        {2, &world.back, false, {2, 1, 3}},  {3, &world.back, true, {1, 2, 3}},
        {7, &world.back, true, {1, 2, 3}},  // not a direction: everything stays as direction 3 left it
    };
    // One decoration serves all the cases, and their order matters: the row for 7 expects what the
    // row for 3 left behind.
    Deco* deco = world.Create("box", {});
    deco->FLIsoSize = {2, 1, 3};
    for (const Case& c : cases) {
        deco->SetWorldDirect(c.direct);
        EXPECT_EQ(deco->Spr()->sprite().Get(), c.sprite) << c.direct;
        EXPECT_EQ(deco->Spr()->flipX(), c.mirrored) << c.direct;
        EXPECT_EQ(deco->Size(), c.size) << c.direct;
    }
}

TEST_F(DecoSetupTest, TheColliderFitsTheDrawnBoundsOfTheSprite) {
    // 32 px at 100 px per unit, pivot a quarter in from the left at the bottom.
    struct Case {
        int direct;
        float spriteScaleX;
        Vector2 size, offset;
    };
    // 32 px at 100 px per unit is 0.32 units. With the pivot a quarter in, the centre lies (0.5 -
    // 0.25) * 0.32 = 0.08 to its right and half the height, 0.16, above it. Mirroring puts the
    // centre on the other side, hence -0.08.
    const Case cases[] = {
        {0, 1, {0.32f, 0.32f}, {0.08f, 0.16f}},
        {1, 1, {0.32f, 0.32f}, {-0.08f, 0.16f}},
        {0, 2, {0.64f, 0.32f}, {0.32f, 0.16f}},
    };
    for (const Case& c : cases) {
        Deco* deco = world.Create("box", {2, 1, 0});
        deco->SetupSprite(&world.front, &world.back);
        deco->Spr()->transform()->SetLocalScale({c.spriteScaleX, 1, 1});
        deco->SetWorldDirect(c.direct);
        const host::BoxCollider2D* col = deco->BoxCol();
        EXPECT_NEAR(col->size().x, c.size.x, 1e-5f) << c.direct;
        EXPECT_NEAR(col->size().y, c.size.y, 1e-5f);
        EXPECT_NEAR(col->offset().x, c.offset.x, 1e-5f) << c.direct << " scale " << c.spriteScaleX;
        EXPECT_NEAR(col->offset().y, c.offset.y, 1e-5f);
    }
}

// Unlike a plain decoration, a room keeps directions 2 and 3 as they are and is never mirrored;
// only its extents turn.
TEST_F(DecoSetupTest, ARoomTurnsWithoutFoldingAndDrawsItsFloorAtItsIsoSize) {
    DecoRoot* room = world.Create<DecoRoot>("room", {}, 0, {6, 4, 1});
    // A size that matches no sprite here. It must survive every turn, since a room does not fit
    // its collider to what it draws.
    room->BoxCol()->SetSize({9, 9});
    for (int direct : {2, 3, 1, 0}) {
        room->SetWorldDirect(direct);
        EXPECT_EQ(room->WorldDirect(), direct);
        const Vector3 size = direct % 2 ? Vector3(4, 6, 1) : Vector3(6, 4, 1);
        EXPECT_EQ(room->Size(), size) << direct;
        // The drawn size follows the turned extents: at direction 3 the X extent is 4, so the
        // width is 4 * 0.227 = 0.908.
        EXPECT_NEAR(room->Spr()->size().x, size.x * 0.227f, 1e-5f);
        EXPECT_NEAR(room->Spr()->size().y, size.y * 0.227f, 1e-5f);
        EXPECT_EQ(room->Spr()->sprite().Get(), &world.floor);
        EXPECT_FALSE(room->Spr()->flipX());
        EXPECT_EQ(room->BoxCol()->size(), Vector2(9, 9));
    }
}

// The decoration is put together by hand here instead of through the world helper, so that a
// listener can be attached before the parameters arrive.
TEST_F(DecoSetupTest, SetupCopiesTheParametersAndAddsOneChildObjectPerPiece) {
    DecoParameters p = world.ParametersOf("room");
    p.ListColliderRects->push_back(IsoRect(0, 0, 1, 1));
    p.CanInFaces = 6;
    std::vector<std::string> layers;
    Deco* deco = host::GameObject::Create("Owner")->AddComponent<Deco>();
    deco->SetSpr(host::GameObject::Create("Sprite", deco->transform())->AddComponent<host::SpriteRenderer>());
    deco->SetBoxCol(deco->gameObject()->AddComponent<host::BoxCollider2D>());
    // Attached before SetupParameters, because the layer change is raised during that call and a
    // later listener would miss it.
    deco->OnSortingLayerChange += [&](std::string layer) { layers.push_back(layer); };
    deco->SetupParameters(p);

    EXPECT_EQ(deco->FLIsoSize, Vector3(6, 4, 1));
    EXPECT_EQ(deco->Size(), Vector3(6, 4, 1));  // refreshed
    EXPECT_EQ(deco->SortingLayerName(), "Tile");
    EXPECT_EQ(layers, std::vector<std::string>{"Tile"});
    EXPECT_EQ(deco->Spr()->sprite().Get(), &world.floor);
    EXPECT_EQ(deco->CanInFaces, 6);
    EXPECT_EQ(deco->gameObject()->layer(), 13);
    // The collider list is the parameters' own: a later change shows.
    p.ListColliderRects->push_back(IsoRect(1, 0, 1, 1));
    EXPECT_EQ(deco->FLLocalColliderRects().size(), 2u);

    // Piece objects are appended after the existing sprite child, in the order of the parameter
    // list.
    EXPECT_EQ(ChildNames(deco), (std::vector<std::string>{"Sprite", "Indoor", "Tile"}));
    ASSERT_EQ(deco->LstAreaPieces.size(), 2u);
    EXPECT_FALSE(deco->LstAreaPieces[0]->IsWall);
    EXPECT_TRUE(deco->LstAreaPieces[1]->IsWall);
    // Only the piece that sorts its own children has a group, and only it reserves an order.
    EXPECT_EQ(deco->LstAreaPieces[0]->Container()->gameObject()->GetComponent<host::SortingGroup>(), nullptr);
    EXPECT_NE(deco->LstAreaPieces[1]->SortGroup(), nullptr);
    // One order for the sprite and one for the wall piece's group; the floor piece adds nothing.
    EXPECT_EQ(deco->SortStep(), 2);
    EXPECT_EQ(deco->LstAreaPieces[1]->Container()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(DecoSetupTest, ASortingOrderSpreadsOverTheSpriteAndThePieceGroupsBySiblingOrder) {
    Deco* room = world.Create<DecoRoot>("room", {});
    std::vector<int> raised;
    room->OnSortingOrderChange += [&](int order) { raised.push_back(order); };
    // With the sprite moved between the two pieces, the test can tell numbering by sibling
    // position from numbering that always begins with the sprite.
    room->Spr()->transform()->SetSiblingIndex(1);  // children: Indoor, Sprite, Tile
    room->SetSortingLayerOrder(10);
    EXPECT_EQ(room->Spr()->sortingOrder(), 11);
    // The order reported back is the one the sprite received, 11, and not the 10 passed in. The
    // event carries the same 11 and is raised once for the whole spread.
    EXPECT_EQ(room->SortingLayerOrder(), 11);
    EXPECT_EQ(room->LstAreaPieces[1]->SortGroup()->sortingOrder(), 12);
    EXPECT_EQ(raised, std::vector<int>{11});
    room->SetSortingLayerName("Carpet");
    EXPECT_EQ(room->Spr()->sortingLayerName(), "Carpet");
}

TEST_F(DecoSetupTest, SortAreaPiecePutsBackWallsFirstFrontWallsThenFloorsLast) {
    struct Piece {
        const char* name;
        bool wall;
        int direct;
        Vector3 pos;
    };
    struct Case {
        std::vector<Piece> pieces;
        std::vector<std::string> order;
    };
    // Walls facing 2 or 3 go behind the sprite, 3 before 2; walls facing 0 or 1 go in front of it,
    // 0 before 1. Floors come after the sprite by rising Z, and at equal Z the one at (3, 3)
    // precedes the one at (0, 0), because larger X and Y lie further back.
    const Case cases[] = {
        {{{"B1", true, 2, {}}, {"F0", true, 0, {}}, {"B2", true, 3, {}}, {"F1", true, 1, {}}},
         {"B2", "B1", "Sprite", "F0", "F1"}},
        // Floors: low before high, then the one behind before the one in front of it.
        {{{"High", false, 0, {0, 0, 1}}, {"Front", false, 0, {0, 0, 0}}, {"Back", false, 0, {3, 3, 0}}},
         {"Sprite", "Back", "Front", "High"}},
        {{{"Floor", false, 0, {}}, {"Wall", true, 2, {}}}, {"Wall", "Sprite", "Floor"}},
    };
    for (const Case& c : cases) {
        Deco* deco = world.Create("box", {});
        for (const Piece& p : c.pieces) {
            AreaParameters a;
            a.IsWall = p.wall;
            // The layer name serves as a label only: it becomes the name of the piece's object,
            // which ChildNames reads.
            a.SortingLayerName = p.name;
            a.PieceSize = {1, 1};
            deco->AddAreaPiece(a);
            // Direction and position are set on the finished piece, so the explicit SortAreaPiece
            // below is what has to bring the children into their final order.
            deco->LstAreaPieces.back()->SetWorldDirect(p.direct);
            deco->LstAreaPieces.back()->SetWorldIsoPos(p.pos);
        }
        deco->SortAreaPiece();
        EXPECT_EQ(ChildNames(deco), c.order);
        // Pieces already in order stay where they are: the hierarchy does not change.
        const std::uint64_t version = host::Engine::Current().world().hierarchyVersion();
        deco->SortAreaPiece();
        EXPECT_EQ(ChildNames(deco), c.order);
        // The version is compared as well as the names, since moving children away and back would
        // give the same names but still count as a change.
        EXPECT_EQ(host::Engine::Current().world().hierarchyVersion(), version);
        // One out of place is sorted back.
        deco->transform()->GetChild(deco->transform()->childCount() - 1)->SetAsFirstSibling();
        deco->SortAreaPiece();
        EXPECT_EQ(ChildNames(deco), c.order);
    }
}

}  // namespace
}  // namespace velmo
