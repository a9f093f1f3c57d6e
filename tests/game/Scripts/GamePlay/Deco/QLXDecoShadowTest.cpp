/*
 * Checks how a silhouette decides whether a deco or a tray item belongs on it. IsFit takes a live
 * deco and changes it: item, colour and visibility are checked first, then the deco is turned by
 * the item's facing rules, and last its distance decides whether it is moved onto the silhouette.
 * A deco can thus come back turned although it does not fit. IsFitWithUIItem and isFitFindout
 * answer from plain numbers and change no deco.
 */
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Utils/QLXDecoUtil.h"
#include "tests/game/Scripts/GamePlay/Deco/RoomPlayDecos.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector3;
using testing::kBench;
using testing::kBox;
using testing::kClock;
using testing::kTable;

// Silhouettes are placed in the room, while dragged decos are created loose, so both can share one
// cell.
class QLXDecoShadowTest : public host::testing::EngineTest {
protected:
    QLXDecoShadowTest() { decos.world.AddRoom({}, 0, {10, 6, 1}); }

    // A silhouette of the item standing in the room, facing direct.
    QLXDecoShadow Silhouette(int id, int direct, Vector3 at = {3, 2, 0}, int color = 0) {
        QLXDeco* deco = decos.Place("table", id, at, direct, color);
        return QLXDecoShadow(deco, id, color, deco->Spr()->sprite(), 0);
    }
    // A loose dragged deco of the item, its world point offset from the silhouette's deco by dx.
    QLXDeco* Dragged(const QLXDecoShadow& shadow, int id, int direct, float dx = 0, int color = 0) {
        QLXDeco* deco = decos.Create("table", id, shadow.Deco()->Position(), direct, color);
        // The world point is set directly from the silhouette's point, so dx is the exact world
        // distance that IsFit measures.
        deco->transform()->SetPosition(shadow.Deco()->transform()->position() + Vector3(dx, 0, 0));
        return deco;
    }
    testing::RoomPlayDecos decos;
};

TEST_F(QLXDecoShadowTest, TheItemsRowDecidesSymmetricAndBackLikeFront) {
    struct Case {
        int id;
        bool symmetric, backLikeFront;
    };
    // The flags come from the item's row by id, so no deco is needed. The id 999 has no row and
    // gets false for both.
    const Case cases[] = {
        {kTable, false, false}, {kBox, true, false}, {kBench, false, true}, {kClock, false, false}, {999, false, false},
    };
    for (const Case& c : cases) {
        const QLXDecoShadow shadow(nullptr, c.id, 3, nullptr, 7);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(shadow.Symmetric, c.symmetric);
        EXPECT_EQ(shadow.BackLikeFront, c.backLikeFront);
        EXPECT_EQ(shadow.Color, 3);
        EXPECT_EQ(shadow.Group, 7);
    }
}

TEST_F(QLXDecoShadowTest, FitTurnsTheDraggedDecoByTheItemsFacingRules) {
    struct Case {
        int id;
        int silhouette, dragged;
        int resulting;
    };
    // Directions 0 and 1 are the front view and its mirror, 2 and 3 the back view and its mirror.
    // A dragged deco keeps its direction when the item looks the same that way; otherwise it takes
    // the silhouette's. A bench at 2 over a silhouette at 0 stays at 2, while a table there turns
    // to 0.
    const Case cases[] = {
        {kTable, 0, 0, 0}, {kTable, 0, 1, 0}, {kTable, 0, 2, 0}, {kTable, 0, 3, 0},
        {kTable, 1, 0, 1}, {kTable, 2, 1, 2}, {kTable, 3, 2, 3},
        {kBox, 0, 1, 1},    // symmetric: the mirror is the same shape
        {kBox, 0, 2, 0},    // but a back view is still turned to the front
        {kBox, 1, 3, 1},
        {kBench, 0, 2, 2},  // the back looks like the front
        {kBench, 1, 3, 3},
        {kBench, 0, 1, 0},  // a mirror is not the same for it
        {kBench, 0, 3, 0},
    };
    for (const Case& c : cases) {
        const QLXDecoShadow shadow = Silhouette(c.id, c.silhouette);
        QLXDeco* dragged = Dragged(shadow, c.id, c.dragged);
        SCOPED_TRACE(std::to_string(c.id) + ": " + std::to_string(c.silhouette) + " <- " + std::to_string(c.dragged));
        // The fit must be asked before the direction is read, because the turn is a side effect of
        // it.
        EXPECT_TRUE(shadow.IsFit(dragged));
        EXPECT_EQ(dragged->WorldDirect(), c.resulting);
    }
}

TEST_F(QLXDecoShadowTest, ADropFitsWithinAThirdOfAWorldUnitAndLandsOnTheSilhouette) {
    const QLXDecoShadow shadow = Silhouette(kTable, 0);
    const Vector3 target = shadow.Deco()->transform()->position();
    // The limit lies between 0.33 and 0.35. Inside it the deco is moved by the remaining distance,
    // so its position equals the target exactly.
    QLXDeco* near = Dragged(shadow, kTable, 0, 0.33f);
    EXPECT_TRUE(shadow.IsFit(near));
    EXPECT_EQ(near->transform()->position(), target);

    // Direction 1 makes the turn visible, and the saved position shows that a failed fit does not
    // move the deco.
    QLXDeco* far = Dragged(shadow, kTable, 1, 0.35f);
    const Vector3 dropped = far->transform()->position();
    EXPECT_FALSE(shadow.IsFit(far));
    EXPECT_EQ(far->transform()->position(), dropped);
    EXPECT_EQ(far->WorldDirect(), 0);  // turned on the way even though it does not fit
}

TEST_F(QLXDecoShadowTest, AHiddenSilhouetteOrAnotherItemNeverFitsAndTurnsNothing) {
    const QLXDecoShadow shadow = Silhouette(kTable, 0, {3, 2, 0}, 1);
    // Each of these two differs from the silhouette in one respect: the first in colour, the
    // second in item. Both stand at distance 0, so the distance cannot be the reason for the
    // refusal.
    QLXDeco* otherColour = Dragged(shadow, kTable, 1, 0, 2);
    QLXDeco* otherItem = Dragged(shadow, kBox, 1, 0, 1);
    EXPECT_FALSE(shadow.IsFit(otherColour));
    EXPECT_FALSE(shadow.IsFit(otherItem));
    EXPECT_EQ(otherColour->WorldDirect(), 1);

    QLXDeco* right = Dragged(shadow, kTable, 1, 0, 1);
    // A hidden silhouette shows as a disabled renderer. The same deco fits once the renderer is
    // back on, so nothing else kept it out.
    shadow.Deco()->Spr()->SetEnabled(false);
    EXPECT_FALSE(shadow.IsFit(right));
    EXPECT_EQ(right->WorldDirect(), 1);
    shadow.Deco()->Spr()->SetEnabled(true);
    EXPECT_TRUE(shadow.IsFit(right));
}

TEST_F(QLXDecoShadowTest, BadInputGetsAFalseAnswer) {
    const QLXDecoShadow shadow = Silhouette(kTable, 0);
    QLXDeco* noInfo = Dragged(shadow, kTable, 0);
    noInfo->Info.reset();
    EXPECT_FALSE(shadow.IsFit(noInfo));
    EXPECT_FALSE(shadow.IsFit(nullptr));

    QLXDeco* outside = Dragged(shadow, kTable, 0);
    // The setter keeps 5 as it is, so the range check is left to IsFit. Its message names the
    // silhouette's direction first, then the dragged deco's.
    outside->SetWorldDirect(5);
    log->Clear();
    EXPECT_FALSE(shadow.IsFit(outside));
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"QLXDecoShadow.IsFit: direction out of range 0, 5"}));

    // A deco added to a bare object has no sprite renderer, so there is no visible silhouette to
    // fit.
    QLXDeco* noRenderer = host::GameObject::Create("bare")->AddComponent<QLXDeco>();
    const QLXDecoShadow bare(noRenderer, kTable, 0, nullptr, 0);
    EXPECT_FALSE(bare.IsFit(Dragged(shadow, kTable, 0)));
}

TEST_F(QLXDecoShadowTest, OnceItsDecoIsGoneTheSilhouetteReadsAsNoneAndNeverFits) {
    const QLXDecoShadow shadow = Silhouette(kTable, 0);
    QLXDeco* dragged = Dragged(shadow, kTable, 0);
    // The silhouette outlives its deco. Destroying the object at once makes Deco() read as null,
    // and the getters then answer 0 and the zero vector instead of touching the deco.
    host::Object::DestroyImmediate(shadow.Deco()->gameObject());
    EXPECT_EQ(shadow.Deco(), nullptr);
    EXPECT_FALSE(shadow.IsFit(dragged));
    EXPECT_FALSE(shadow.IsFitWithUIItem(kTable, 0, 0));
    EXPECT_EQ(shadow.DecoInfoId(), 0);
    EXPECT_EQ(shadow.DecoIsoPosition(), Vector3());
}

TEST_F(QLXDecoShadowTest, ATrayItemMatchesWhenBothAreFrontOrBothBackViews) {
    struct Case {
        int id, silhouette, item;
        bool fits;
    };
    // The mirror does not count here: a table at 0 takes an item at 1. Front against back does, so
    // 0 refuses 2, and -1 is refused by 0 but accepted by 2. A bench accepts either view because
    // its back looks like its front.
    const Case cases[] = {
        {kTable, 0, 1, true}, {kTable, 0, 2, false}, {kTable, 3, 2, true}, {kTable, 0, -1, false},
        {kTable, 2, -1, true},  // a negative direction counts as a back view
        {kBench, 0, 2, true},   {kBench, 1, -1, true},
    };
    for (const Case& c : cases) {
        const QLXDecoShadow shadow = Silhouette(c.id, c.silhouette);
        SCOPED_TRACE(std::to_string(c.id) + ": " + std::to_string(c.silhouette) + " / " + std::to_string(c.item));
        EXPECT_EQ(shadow.IsFitWithUIItem(c.id, 0, c.item), c.fits);
    }
    const QLXDecoShadow shadow = Silhouette(kTable, 0, {3, 2, 0}, 1);
    EXPECT_FALSE(shadow.IsFitWithUIItem(kTable, 2, 0));
    EXPECT_FALSE(shadow.IsFitWithUIItem(kBox, 1, 0));
    // This check has no direction to compare; item and colour alone decide.
    EXPECT_TRUE(shadow.isFitFindout(kTable, 1));
    EXPECT_FALSE(shadow.isFitFindout(kTable, 0));
}

TEST_F(QLXDecoShadowTest, DirectionComparisons) {
    const QLXDecoShadow table(nullptr, kTable, 0, nullptr, 0);
    const QLXDecoShadow box(nullptr, kBox, 0, nullptr, 0);
    const QLXDecoShadow bench(nullptr, kBench, 0, nullptr, 0);
    EXPECT_TRUE(table.CheckSameDirect(1, 1));
    EXPECT_FALSE(table.CheckSameDirect(0, 1));
    EXPECT_FALSE(table.CheckSameDirect(0, 2));
    // A symmetric item passes even for a front view against a mirrored back view. IsFit still
    // turns a box from back to front, so it does not rest on this answer alone.
    EXPECT_TRUE(box.CheckSameDirect(0, 3));
    // Directions two apart are the front and back of the same side, which a bench treats as equal;
    // its mirrors stay different.
    for (auto [a, b] : {std::pair{0, 2}, {2, 0}, {1, 3}, {3, 1}}) EXPECT_TRUE(bench.CheckSameDirect(a, b));
    EXPECT_FALSE(bench.CheckSameDirect(0, 1));
    EXPECT_FALSE(bench.CheckSameDirect(0, 3));

    // The main direction is front or back without the mirror: 0 goes with 1 and 2 with 3, but 1
    // and 2 are on different sides unless the back looks like the front.
    EXPECT_TRUE(table.CheckSameMainDirect(0, 1));
    EXPECT_TRUE(table.CheckSameMainDirect(2, 3));
    EXPECT_FALSE(table.CheckSameMainDirect(1, 2));
    EXPECT_TRUE(bench.CheckSameMainDirect(1, 2));
}

TEST_F(QLXDecoShadowTest, TheDecoRulesSortAndMatchSilhouettesByTheirDecos) {
    QLXDeco* wall = decos.Place("picture", kClock, {0, 1, 1});
    QLXDeco* farBox = decos.Place("box", kBox, {6, 4, 0});
    QLXDeco* nearTable = decos.Place("table", kTable, {1, 1, 0});
    QLXDecoShadow a(farBox, kBox, 0, nullptr, 0), b(nearTable, kTable, 0, nullptr, 0), c(wall, kClock, 0, nullptr, 0);
    // The wall deco comes first, then the box in the far cell, then the table in the near one.
    EXPECT_EQ(QLXDecoUtil::SortFarToNear(std::vector<QLXDecoShadow*>{&a, &b, &c}),
              (std::vector<QLXDecoShadow*>{&c, &a, &b}));
    // The table is both in the list and the one compared against, yet it is left out of the
    // answer.
    EXPECT_EQ(QLXDecoUtil::GetSizeNearly(std::vector<QLXDecoShadow*>{&a, &b, &c}, &b, 1),
              (std::vector<QLXDecoShadow*>{&a}));
}

}  // namespace
}  // namespace velmo
