// What a player sees of a home room built from its saved record: the floor of tiles, both walls with the
// corner, and every decoration of the layout standing or hanging in front of what carries it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/render/Camera.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/game/Scripts/Hive/HiveRoomFixture.h"
#include "tests/game/Scripts/Hive/HomeSampleRoom.h"

namespace velmo {
namespace {

class HiveRoomDrawTest : public testing::HiveRoomFixture {
protected:
    void SetUp() override {
        HiveRoomFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the camera would be set up on a half-built fixture.
        if (HasFatalFailure()) return;
        host::Screen::SetResolution(540, 960);
        auto* camera = host::GameObject::Create("Camera")->AddComponent<host::Camera>();
        camera->transform()->SetPosition({0, 3.9f, -10});
        camera->SetOrthographicSize(9);
        camera->SetMain(true);
    }
};

// Follows one saved layout from the loaded bundle's text through BuiltRoom, which waits for the
// room to finish, to the frame's draw commands. SortRoom runs before the frame is built, because
// the order of those commands is checked below.
TEST_F(HiveRoomDrawTest, AHomeRoomShowsItsFloorItsWallsAndItsDecorations) {
    const host::Task<host::Ref<VelmoAtlas>> bundle = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("200000");
    ASSERT_TRUE(Await(bundle));
    const std::string layout = testing::SampleLayout(bundle.Result()->GetText("200000"));
    ASSERT_FALSE(layout.empty());
    DecoRoot* room = BuiltRoom(testing::kSampleGroups, layout);
    ASSERT_TRUE(room);
    area->SortRoom();
    ASSERT_TRUE(Errors().empty()) << Errors().front();

    // Sprite name -> how often it is drawn; renderer -> where in the draw order.
    std::map<std::string, int> drawn;
    std::map<const host::Object*, std::size_t> order;
    for (const host::DrawCommand& c : engine->Service<host::FrameRenderer>().Build().commands) {
        if (c.screenSpace || !c.sprite) continue;
        ++drawn[c.sprite->name()];
        // The right side of the assignment is evaluated first, so the first renderer gets 0, the
        // second 1, and a larger number means drawn later.
        order[c.source.Get()] = order.size();
        EXPECT_EQ(c.color, host::Color::white()) << c.sprite->name() << " found no place";
    }
    EXPECT_EQ(drawn["2201001"], 25);
    // Only the sum of the two wall sprites is fixed, not how the nine pieces divide between them.
    EXPECT_EQ(drawn["2301003_1"] + drawn["2301003_2"], 9);
    EXPECT_EQ(drawn["2401003_1"], 1);
    const std::vector<std::string> decos = {"1161001", "1111001", "1131001", "1021001", "2021001", "1181001", "1191001"};
    for (const std::string& name : decos) EXPECT_EQ(drawn[name], 1) << name;
    // Looking up a missing name above adds it with a count of 0, so the size is at least 4 + 7 =
    // 11, and a sprite not named here pushes it higher.
    EXPECT_EQ(drawn.size(), 4u + decos.size()) << "nothing else is drawn";

    // A decoration that was not drawn has no entry, and at() then throws instead of passing it off
    // as drawn first.
    const auto place = [&](const Deco* deco) { return order.at(deco->Spr()); };
    int onSomething = 0;
    for (const Deco* deco : InGroup(room, "")) {
        if (const Deco* under = Under(deco)) {
            EXPECT_GT(place(deco), place(under)) << deco->gameObject()->name() << " is drawn behind what carries it";
            ++onSomething;
        }
        for (const Deco* tile : InGroup(room, "2201001_0")) EXPECT_GT(place(deco), place(tile));
    }
    EXPECT_EQ(onSomething, 3) << "the vase on the table, the picture and the window on the wallpaper";
}

}  // namespace
}  // namespace velmo
