// A home room on the real renderer (SDL dummy driver, 540 x 960): the default layout's decorations over
// the Cosy tiles and the configured Garden wallpaper, built by the home from the packed bundles. The shot
// is written to $VELMO_SHOT_DIR/hive_room.png when that is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/game/Scripts/Hive/HomeSampleRoom.h"
#include "tests/sdl/IsoPixel.h"
#include "tests/sdl/ShippedRoomScene.h"

namespace velmo {
namespace {

// The paper behind the room: #EDE6D9.
constexpr host::Color kBackdrop{237 / 255.0f, 230 / 255.0f, 217 / 255.0f, 1};

// PixelRGBA packs red in the top byte, so shifts 24, 16 and 8 read red, green and blue; alpha is
// ignored. Each channel may be off by up to 3, so a red of 234 to 240 still counts as backdrop.
// The three figures are those of kBackdrop and must change with it.
bool IsBackdrop(std::uint32_t rgba) {
    const auto channel = [&](int shift) { return static_cast<int>((rgba >> shift) & 0xFF); };
    return std::abs(channel(24) - 237) < 4 && std::abs(channel(16) - 230) < 4 && std::abs(channel(8) - 217) < 4;
}

template <class T>
T Await(testing::ShippedRoomScene& window, const host::Task<T>& task) {
    // Waits at most 300 steps, so a task that never completes fails the expectation below instead
    // of hanging the run.
    for (int i = 0; i < 300 && !task.IsCompleted(); ++i) window.Step(1);
    EXPECT_TRUE(task.IsCompleted());
    // The void case has no result to read, which lets the same helper wait for tasks with and
    // without a value.
    if constexpr (!std::is_void_v<T>) return task.Result();
}

TEST(HiveRoomScreenshot, AHomeRoomStandsOnItsTilesBetweenItsWalls) {
    testing::ShippedRoomScene window;
    if (!window.Available()) GTEST_SKIP() << "no packed bundles";
    ASSERT_TRUE(window.sdl->started());
    Await(window, ConfigManager::Init());
    ASSERT_TRUE(ConfigManager::IsLoaded());
    const host::Ref<VelmoAtlas> defaults =
        Await(window, VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("200000"));
    ASSERT_TRUE(defaults);
    const std::string layout = testing::SampleLayout(defaults->GetText("200000"));
    ASSERT_FALSE(layout.empty());

    // The templates are registered before HiveObjectTemplates::Use ties them to the manager and
    // before the room is created.
    HiveObjectTemplates::Register(window.engine->templates());
    auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->transform()->SetPosition({0, 3.9f, -10});
    camera->SetOrthographicSize(9.2f);
    camera->SetBackgroundColor(kBackdrop);
    camera->SetMain(true);
    auto* area = host::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
    auto* hive = host::GameObject::Create("Hive Manager")->AddComponent<HiveManager>();
    hive->SetAreaManager(area);
    HiveObjectTemplates::Use(*hive);
    DecoRoot* room = hive->CreateARoom(0, {0, 0, 0}, {30, 30, 0});
    ASSERT_TRUE(room);
    Await(window, hive->CreateAndApplyARoom(room, HiveRoomCloneModel{0, 0, 0, testing::kSampleGroups, layout}));
    // Sorting waits until the layout's decorations are in the room and comes before the shot,
    // which has to show them in their final order.
    area->SortRoom();
    EXPECT_EQ(room->GetAllChilds().size(), 35u + 7u);

    const host::PixelImage shot = window.Shot("hive_room.png");
    ASSERT_EQ(shot.width, 540);
    struct Spot {
        const char* what;
        host::Vector3 iso;
        bool backdrop;
    };
    // The room spans 30 by 30, so 29.5 lies half a unit inside its far edges, at the walls, while
    // -3 lies in front of the near corner. The two spots expected to show the backdrop prove that
    // the check can tell bare background from a room that covers the whole picture.
    const Spot spots[] = {
        {"a bare tile near the front corner", {2, 2, 0}, false},
        {"the wall along x, above the floor", {20, 29.5f, 10}, false},
        {"the wall along y, above the floor", {29.5f, 20, 10}, false},
        {"the corner piece", {29.5f, 27, 10}, false},
        {"outside the room, in front", {-3, -3, 0}, true},
        {"above the walls", {30, 30, 24}, true},
    };
    for (const Spot& s : spots) EXPECT_EQ(IsBackdrop(testing::IsoPixel(shot, *camera, s.iso)), s.backdrop) << s.what;
}

}  // namespace
}  // namespace velmo
