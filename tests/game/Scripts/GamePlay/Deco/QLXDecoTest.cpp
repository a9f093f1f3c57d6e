/*
 * Checks how a deco trades its own sprite for a silhouette and gets it back. ShowShadow picks the
 * silhouette by kind and footprint, tints it, mirrors it with a negative x scale where needed, and
 * hides it if the parent is still an unfilled silhouette. Turning or re-applying the deco keeps
 * that look until HideShadow restores the sprite, white, the plain scale and visibility.
 * Footprints are set by hand before ShowShadow, which reads them at that moment.
 */
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"

#include <gtest/gtest.h>

#include "game/Scripts/Common/LayerIdDefine.h"
#include "tests/game/Scripts/GamePlay/Deco/RoomPlayDecos.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Color;
using host::Vector3;
using testing::kBox;
using testing::kTable;

// A deco built while the remote switch hides every silhouette sprite.
class NoShadowSpriteDeco : public QLXDeco {
protected:
    bool TurnOffShadow() const override { return true; }
};

class QLXDecoTest : public host::testing::EngineTest {
protected:
    QLXDecoTest() { decos.world.AddRoom({}); }
    testing::RoomPlayDecos decos;
    // This tint differs from white and from the black default, so a missed or misplaced write
    // shows.
    const Color shade{0.42f, 0.36f, 0.45f, 0.7f};
};

TEST_F(QLXDecoTest, StartsAsItselfWithABlackShadowTint) {
    QLXDeco* box = decos.Place("box", kBox, {1, 1, 0});
    EXPECT_FALSE(box->IsShowingShadow());
    EXPECT_EQ(box->SprShadowColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(box->Spr()->sprite().Get(), &decos.world.front);
}

TEST_F(QLXDecoTest, SilhouetteIsNamedFromTheFootprintLargerFloorSideFirst) {
    struct Case {
        const char* kind;
        Vector3 flSize;
        const host::Sprite* sprite;
        float scaleX;
    };
    // The item is a box in all these cases, so the kind and the size are what change the sprite. A
    // floor size of 1 x 2 is looked up as 2 x 1 with x scale -1. The panel's thin side of 1 plays
    // no part in its name, which comes from the 2 and 2.
    const Case cases[] = {
        {"box", {1, 1, 1}, &decos.shadow11, 1},
        {"table", {2, 1, 1}, &decos.shadow21, 1},
        {"table", {1, 2, 1}, &decos.shadow21, -1},  // drawn mirrored: the sprites are named 2 x 1
        {"panel", {1, 2, 2}, &decos.shadowWall22, 1},  // walls never mirror
    };
    for (const Case& c : cases) {
        QLXDeco* deco = decos.Create(c.kind, kBox, {1, 1, 0});
        deco->FLIsoSize = c.flSize;
        deco->ShowShadow(decos.atlas.get(), shade);
        SCOPED_TRACE(c.kind + std::string(" ") + std::to_string(c.flSize.x) + "x" + std::to_string(c.flSize.y));
        EXPECT_TRUE(deco->IsShowingShadow());
        EXPECT_EQ(deco->SprShadow().Get(), c.sprite);
        EXPECT_EQ(deco->Spr()->sprite().Get(), c.sprite);
        EXPECT_EQ(deco->Spr()->color(), shade);
        EXPECT_EQ(deco->Spr()->transform()->localScale(), Vector3(c.scaleX, 1, 1));
    }
}

TEST_F(QLXDecoTest, TurnsAndReAppliesKeepTheSilhouetteUntilHidden) {
    QLXDeco* table = decos.Place("table", kTable, {2, 1, 0});
    table->ShowShadow(decos.atlas.get(), shade);
    // A turn would normally draw the deco's world sprite for the new direction, which would reveal
    // the deco inside its silhouette.
    table->SetWorldDirect(1);
    EXPECT_EQ(table->Spr()->sprite().Get(), &decos.shadow21);
    table->SetWorldDirect(2);
    table->Apply(nullptr, nullptr);
    EXPECT_EQ(table->Spr()->sprite().Get(), &decos.shadow21);

    table->HideShadow();
    EXPECT_FALSE(table->IsShowingShadow());
    // Direction 2, set while the silhouette was showing, was remembered, so the back view appears
    // now.
    EXPECT_EQ(table->Spr()->sprite().Get(), &decos.world.back);
    EXPECT_EQ(table->Spr()->color(), Color::white());
    EXPECT_EQ(table->Spr()->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(table->Spr()->enabled());
}

TEST_F(QLXDecoTest, HideShadowUnmirrorsAndShowsAHiddenChild) {
    QLXDeco* table = decos.Place("table", kTable, {2, 1, 0});
    QLXDeco* vase = decos.Place("vase", kBox, {2, 1, 1});
    // The vase has to be a child of the table for the hiding rule to apply; level 2 confirms that
    // before the rule is tested.
    ASSERT_EQ(vase->TreeLevel(), 2);
    // The 1 x 2 size makes the vase's silhouette mirrored, so the scale of 1 after HideShadow
    // shows that the mirror was undone.
    vase->FLIsoSize = {1, 2, 1};
    // The parent is switched first, because the vase looks at the table's state when its own
    // silhouette is shown.
    table->ShowShadow(decos.atlas.get(), shade);
    vase->ShowShadow(decos.atlas.get(), shade);
    EXPECT_FALSE(vase->Spr()->enabled());  // a child of an unfilled silhouette starts hidden
    EXPECT_TRUE(table->Spr()->enabled());

    vase->HideShadow();
    EXPECT_TRUE(vase->Spr()->enabled());
    EXPECT_EQ(vase->Spr()->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(vase->Spr()->sprite().Get(), &decos.world.front);
}

TEST_F(QLXDecoTest, AChildOfAFilledOrPlainParentStaysShown) {
    QLXDeco* table = decos.Place("table", kTable, {2, 1, 0});
    QLXDeco* vase = decos.Place("vase", kBox, {2, 1, 1});
    // The table has not been switched yet, so it counts as a plain deco and hides nothing.
    vase->ShowShadow(decos.atlas.get(), shade);
    EXPECT_TRUE(vase->Spr()->enabled());
    table->ShowShadow(decos.atlas.get(), shade);
    // Shown and then hidden, the table now counts as filled, and a vase placed afterwards starts
    // visible.
    table->HideShadow();
    QLXDeco* vase2 = decos.Place("vase", kBox, {3, 1, 1});
    vase2->ShowShadow(decos.atlas.get(), shade);
    EXPECT_TRUE(vase2->Spr()->enabled());
}

TEST_F(QLXDecoTest, AStaticDecoIgnoresBothSwitches) {
    QLXDeco* box = decos.Place("box", kBox, {1, 1, 0});
    std::static_pointer_cast<DecoInfo>(box->Info)->IsStatic = true;
    // A tint set by hand tells an ignored HideShadow from one that ran, since the latter would
    // leave the sprite white.
    box->Spr()->SetColor(shade);
    box->ShowShadow(decos.atlas.get(), Color(0, 0, 0, 1));
    EXPECT_FALSE(box->IsShowingShadow());
    EXPECT_EQ(box->Spr()->sprite().Get(), &decos.world.front);
    box->HideShadow();
    EXPECT_EQ(box->Spr()->color(), shade);
}

TEST_F(QLXDecoTest, AMissingSilhouetteIsDrawnAsTheNearestFootprintOfItsKindWithOneLogLine) {
    QLXDeco* rug = decos.Place("box", kTable, {1, 1, 0});
    // The atlas has no 3 x 1 silhouette. The fallback stays within the floor sprites and takes 2 x
    // 1, and the deco still counts as showing its shadow.
    rug->FLIsoSize = {3, 1, 0};
    log->Clear();
    rug->ShowShadow(decos.atlas.get(), shade);
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"No silhouette 3_1 for deco 2000: drawn as 2_1"}));
    EXPECT_TRUE(rug->IsShowingShadow());
    EXPECT_EQ(rug->Spr()->sprite().Get(), &decos.shadow21);
    EXPECT_EQ(rug->Spr()->color(), shade);
}

TEST_F(QLXDecoTest, WithoutASilhouetteAtlasTheMissingOneIsLoggedAndTheDecoStaysAsItIs) {
    QLXDeco* rug = decos.Place("box", kTable, {1, 1, 0});
    rug->FLIsoSize = {3, 1, 0};
    log->Clear();
    // Without an atlas there is no nearest footprint to fall back on, so the renderer is left
    // untouched and the log line has no replacement in it.
    rug->ShowShadow(nullptr, shade);
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"No silhouette 3_1 for deco 2000"}));
    EXPECT_FALSE(rug->IsShowingShadow());
    EXPECT_EQ(rug->SprShadowColor(), shade);  // stored before the look-up fails
    EXPECT_EQ(rug->Spr()->sprite().Get(), &decos.world.front);
    EXPECT_EQ(rug->Spr()->color(), Color::white());
}

TEST_F(QLXDecoTest, WithTheRemoteSwitchSilhouettesHaveNoSpriteButKeepTintAndSize) {
    auto* deco = decos.Place<NoShadowSpriteDeco>("table", kTable, {2, 1, 0});
    deco->FLIsoSize = {1, 2, 1};
    deco->ShowShadow(decos.atlas.get(), shade);
    EXPECT_TRUE(deco->IsShowingShadow());
    // The silhouette is still looked up and kept here, while the renderer gets no sprite.
    EXPECT_EQ(deco->SprShadow().Get(), &decos.shadow21);
    EXPECT_EQ(deco->Spr()->sprite().Get(), nullptr);
    EXPECT_EQ(deco->Spr()->color(), shade);
    EXPECT_EQ(deco->Spr()->transform()->localScale(), Vector3(-1, 1, 1));
    // A turn must not bring a sprite back either. It swaps the floor sides, so the footprint of 1
    // x 2 becomes a size of 2 x 1.
    deco->SetWorldDirect(1);
    EXPECT_EQ(deco->Spr()->sprite().Get(), nullptr);
    EXPECT_EQ(deco->Size(), Vector3(2, 1, 1));
}

TEST_F(QLXDecoTest, ADecoWithoutRendererOrInfoNeverCrashes) {
    auto* bare = host::GameObject::Create("bare")->AddComponent<QLXDeco>();
    bare->FLIsoSize = {1, 1, 1};
    bare->ShowShadow(decos.atlas.get(), shade);
    bare->HideShadow();
    bare->SetEnableHintEffect(true);
    // HideShadow adds no line of its own. The second line comes from the hint switch, which goes
    // through the glow.
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"QLXDeco.ShowShadow: no sprite renderer", "glow effect null !!!"}));
}

TEST_F(QLXDecoTest, EffectSwitchesReachTheirComponentsOrSayWhichIsMissing) {
    QLXDeco* box = decos.Place("box", kBox, {1, 1, 0});
    box->SetColorlessEffect(true);
    EXPECT_EQ(box->Spr()->material().effect(), host::Material::Effect::Colourless);
    box->SetColorlessEffect(false);
    // The hint does two things that must be undone together: it moves the sprite's object to the
    // editing layer and switches the glow on.
    box->SetEnableHintEffect(true);
    EXPECT_EQ(box->Spr()->gameObject()->layer(), LayerIdDefine::DecoEditing);
    EXPECT_EQ(box->Spr()->material().effect(), host::Material::Effect::Glow);
    box->SetEnableHintEffect(false);
    EXPECT_EQ(box->Spr()->gameObject()->layer(), LayerIdDefine::Default);
    EXPECT_EQ(box->Spr()->material().effect(), host::Material::Effect::Default);
    // An empty log here means that the two lines expected below come from the missing components
    // alone.
    EXPECT_TRUE(log->lines().empty());

    box->SetEffects(nullptr, nullptr);
    box->SetGlowEffect(true);
    box->SetColorlessEffect(true);
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"glow effect null !!!", "_colorless effect null !!!"}));
}

TEST_F(QLXDecoTest, SetActiveAndSetInActiveSwitchTheDecosObject) {
    QLXDeco* box = decos.Place("box", kBox, {1, 1, 0});
    box->SetInActive();
    EXPECT_FALSE(box->gameObject()->activeSelf());
    box->SetActive();
    EXPECT_TRUE(box->gameObject()->activeSelf());
}

}  // namespace
}  // namespace velmo
