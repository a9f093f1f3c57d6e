// Picking up, dragging, dropping and turning a decoration.
#include "kit/Isometric/Deco/Scripts/Edit/DecoEdit.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector3;

// A 6x4 room at the origin with a carpet over x 1 to 3 and y 1 to 3. Boxes put at x 4 are clear of
// it.
class DecoEditTest : public host::testing::EngineTest {
protected:
    DecoEditTest() {
        world.AddRoom({});
        carpet = world.Place("carpet", {1, 1, 0});
    }
    // Sets the decoration by hand, because the component looks for the one on its own object only
    // when it starts, which needs a frame. Without a manager there is nothing to run the placement
    // search.
    DecoEdit* EditOf(Deco* deco, bool withManager = true) {
        auto* edit = deco->gameObject()->AddComponent<DecoEdit>();
        if (withManager) edit->SetAreaManager(world.manager);
        edit->SetDeco(deco);
        return edit;
    }
    static void DragTo(DecoEdit* edit, Vector3 iso) {
        edit->StartMove();
        const host::Vector2 at = IsoWorld::IsoToWorld(iso);
        edit->Move({at.x, at.y, 0});
        edit->EndMove();
    }

    testing::DecoWorld world;
    Deco* carpet = nullptr;
};

// Halves go to the even neighbour: (2.5, 3.5) becomes (2, 4) and (4.5, 1.5) becomes (4, 2). The
// room is 4 deep, so y 4 is the first row outside it, while (4, 2) is free floor.
TEST_F(DecoEditTest, ADropRoundsHalvesToEvenBeforeTheSearch) {
    Deco* box = world.Place("box", {4, 0, 0});
    box->SetAlignment(false);
    DecoEdit* edit = EditOf(box);
    DragTo(edit, {2.5f, 3.5f, 0});
    EXPECT_EQ(box->Position(), Vector3(2, 4, 0));
    EXPECT_EQ(box->PieceParent(), nullptr);  // off the room
    DragTo(edit, {4.5f, 1.5f, 0});
    EXPECT_EQ(box->Position(), Vector3(4, 2, 0));
    EXPECT_NE(box->PieceParent(), nullptr);
    EXPECT_EQ(edit->ListOverlaps(), std::nullopt);
}

TEST_F(DecoEditTest, ADropOnAHeldSpotLeavesItUnplacedWithTheBlocker) {
    Deco* box = world.Place("box", {4, 0, 0});
    DecoEdit* edit = EditOf(box);
    DragTo(edit, {2, 2, 0});
    EXPECT_EQ(box->PieceParent(), nullptr);
    // The blockers are kept by the edit component and not by the decoration, whose own overlap
    // list stays empty.
    EXPECT_TRUE(box->LstOverlapPieces().empty());
    ASSERT_TRUE(edit->ListOverlaps());
    EXPECT_EQ(*edit->ListOverlaps(), std::vector<Deco*>{carpet});

    // Nowhere of an accepted face: nothing changes, the last blockers stay.
    box->CanInFaces = 1 << testing::WallpaperFace;
    DragTo(edit, {4, 2, 0});
    ASSERT_TRUE(edit->ListOverlaps());
    EXPECT_EQ(*edit->ListOverlaps(), std::vector<Deco*>{carpet});
    EXPECT_EQ(box->PieceParent(), nullptr);
}

// Directions run from 0 to 3, so 3 + 1 wraps to 0 and 0 - 1 to 3. The box has separate front and
// back sprites and can use all four.
TEST_F(DecoEditTest, ATurnWrapsOnceAndFoldsASingleSprite) {
    struct Case {
        const char* kind;
        int from, delta, to;
    };
    const Case cases[] = {
        {"box", 3, 1, 0},
        {"box", 0, -1, 3},
        {"carpet", 1, 1, 0},  // one sprite for both sides: 2 folds onto 0
    };
    for (const Case& c : cases) {
        Deco* deco = world.Create(c.kind, {3, 2, 0}, c.from);
        ASSERT_EQ(deco->WorldDirect(), c.from);
        EditOf(deco)->Rotate(c.delta);
        EXPECT_EQ(deco->WorldDirect(), c.to) << c.kind << " " << c.from;
        // The cases share the spot (3, 2), so each decoration has to leave before the next one is
        // made there.
        deco->Remove();
    }
}

// Dragging writes only the transform. The logical position stays (4, 0, 0) because ending the move
// and turning both do nothing without a manager.
TEST_F(DecoEditTest, WithoutAManagerOnlyPickUpAndDragAct) {
    Deco* box = world.Place("box", {4, 0, 0});
    DecoEdit* edit = EditOf(box, false);
    edit->StartMove();
    EXPECT_EQ(box->PieceParent(), nullptr);
    edit->Move({1, 2, 0});
    EXPECT_EQ(box->transform()->position(), Vector3(1, 2, 0));
    edit->EndMove();
    edit->Rotate(1);
    EXPECT_EQ(box->Position(), Vector3(4, 0, 0));
    EXPECT_EQ(box->WorldDirect(), 0);
    EXPECT_EQ(edit->ListOverlaps(), std::nullopt);
}

TEST_F(DecoEditTest, FindsTheDecorationOnItsObjectWhenItStarts) {
    Deco* box = world.Place("box", {4, 0, 0});
    auto* edit = box->gameObject()->AddComponent<DecoEdit>();
    EXPECT_EQ(edit->GetDeco(), nullptr);
    // The lookup happens at the component's start, which the first frame after adding it brings.
    Frame();
    EXPECT_EQ(edit->GetDeco(), box);
}

}  // namespace
}  // namespace velmo
