/*
 * Checks room decos by the draw commands that a frame yields, not by the state of their
 * components. The fixture sets the screen size and a main orthographic camera and adds a room
 * before a test places its decos. The tests then switch silhouettes or glow on and off and look
 * the deco up again, since a command is a snapshot of one frame and does not follow later changes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "host/render/Camera.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "tests/game/Scripts/GamePlay/Deco/RoomPlayDecos.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Color;
using host::DrawCommand;
using testing::kBox;
using testing::kTable;

// What a player sees of the decos of a room, frame by frame.
class QLXDecoDrawTest : public host::testing::EngineTest {
protected:
    QLXDecoDrawTest() {
        host::Screen::SetResolution(540, 960);
        auto* camera = host::GameObject::Create("Camera")->AddComponent<host::Camera>();
        camera->SetOrthographicSize(2);
        camera->SetMain(true);
        decos.world.AddRoom({});
    }
    // The drawn command of the deco's sprite; none when it is not drawn.
    std::optional<DrawCommand> Drawn(const QLXDeco* deco) {
        // Each call builds a new frame; the command is matched by the renderer it came from,
        // because two decos can share one sprite.
        for (const DrawCommand& c : engine->Service<host::FrameRenderer>().Build().commands)
            if (c.source.Get() == deco->Spr()) return c;
        return std::nullopt;
    }
    // Corner 0 lies left of corner 3 in a plain sprite, and a negative x scale swaps them.
    static bool Mirrored(const DrawCommand& c) { return c.corners[0].x > c.corners[3].x; }

    testing::RoomPlayDecos decos;
    const Color shade{0.42f, 0.36f, 0.45f, 0.7f};
};

TEST_F(QLXDecoDrawTest, SilhouettesAreDrawnInTheShadowColourAndFilledDecosAsThemselves) {
    QLXDeco* table = decos.Place("table", kTable, {2, 1, 0});
    QLXDeco* vase = decos.Place("vase", kBox, {2, 1, 1});
    QLXDeco* long1x2 = decos.Place("table", kTable, {1, 3, 0});
    long1x2->FLIsoSize = {1, 2, 1};
    // The table comes before the vase that stands on it, as a child decides by its parent's
    // silhouette whether to start hidden.
    for (QLXDeco* deco : {table, vase, long1x2}) deco->ShowShadow(decos.atlas.get(), shade);

    const auto tableShadow = Drawn(table);
    ASSERT_TRUE(tableShadow);
    EXPECT_EQ(tableShadow->sprite.Get(), &decos.shadow21);
    EXPECT_EQ(tableShadow->color, shade);
    EXPECT_FALSE(Mirrored(*tableShadow));
    const auto longShadow = Drawn(long1x2);
    ASSERT_TRUE(longShadow);
    EXPECT_EQ(longShadow->sprite.Get(), &decos.shadow21);
    EXPECT_TRUE(Mirrored(*longShadow));
    EXPECT_FALSE(Drawn(vase));  // waits under its unfilled parent

    table->HideShadow();
    const auto filled = Drawn(table);
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->sprite.Get(), &decos.world.front);
    EXPECT_EQ(filled->color, Color::white());
    EXPECT_EQ(filled->material.effect(), host::Material::Effect::Default);
}

TEST_F(QLXDecoDrawTest, ADraggedDecoGlowsWhileItFitsASilhouette) {
    QLXDeco* table = decos.Place("table", kTable, {2, 1, 0});
    table->ShowShadow(decos.atlas.get(), shade);
    const QLXDecoShadow shadow(table, kTable, 0, table->Spr()->sprite(), 0);
    // It starts on the silhouette's own cell but in direction 1, so the fit has to turn it to 0.
    QLXDeco* dragged = decos.Create("table", kTable, {2, 1, 0}, 1);

    dragged->SetGlowEffect(shadow.IsFit(dragged));
    auto drawn = Drawn(dragged);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->material.effect(), host::Material::Effect::Glow);
    // Ninety frames are 1.5 s. The command taken before them is kept, and the flip check below
    // reads that earlier one.
    Frames(90);  // the pulse starts after its delay
    EXPECT_GT(Drawn(dragged)->material.brightness(), 1.0f);
    EXPECT_FALSE(drawn->flipX);  // turned to the silhouette's direction

    dragged->SetGlowEffect(false);
    EXPECT_EQ(Drawn(dragged)->material.effect(), host::Material::Effect::Default);
}

}  // namespace
}  // namespace velmo
