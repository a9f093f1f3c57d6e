#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/Transform.h"
#include "host/core/World.h"
#include "host/input/GestureScript.h"
#include "host/render/Camera.h"
#include "host/ui/RectTransform.h"
#include "host/render/PngCodec.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

// Builds the map and fits the camera, as the room's own set-up does, then finishes the load.
class MapSetup : public IRoomModeSetup {
public:
    host::Ref<RoomManager> rooms;
    host::Ref<FillShadowGameScreenBound> bound;
    std::optional<RoomManager::Silhouettes> silhouettes;

    host::Task<bool> Init(int, std::string json) override { return Load(host::Ref<MapSetup>(this), std::move(json)); }

private:
    static host::Task<bool> Load(host::Ref<MapSetup> self, std::string json) {
        auto shadows = co_await self->rooms->Setup(json, host::Color(0.420f, 0.357f, 0.451f, 0.7f));
        if (!self || !shadows) co_return false;
        self->silhouettes = shadows;
        self->bound->Init();
        VelmoSceneManager::Instance()->Finish();
        co_return true;
    }
};

// The puzzle on the real renderer (SDL dummy driver): an item dragged out of the tray of a shipped room,
// glowing above its silhouette, then dropped in place.
TEST(RoomPuzzleScreenshot, AnItemDraggedOntoItsSilhouetteGlowsAndStaysWhenDropped) {
    const fs::path streaming = VELMO_STREAMING_ASSETS_DIR;
    if (!fs::exists(streaming / "Android" / "100000.bundle")) GTEST_SKIP() << "no packed maps at " << streaming;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false});
    host::SdlBackend* sdl = backend.get();
    host::Engine engine(host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
    ASSERT_TRUE(sdl->started());
    host::AssetBundles::Current().SetStreamingAssetsPath(streaming);
    host::Resources::Current().SetRoot(streaming);
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    };
    auto configs = ConfigManager::Init();
    for (int i = 0; i < 300 && !configs.IsCompleted(); ++i) step(1);
    auto mapAtlas = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("100000");
    for (int i = 0; i < 60 && !mapAtlas.IsCompleted(); ++i) step(1);
    ASSERT_TRUE(mapAtlas.Result());
    const std::string map = mapAtlas.Result()->GetText("100000");

    RoomSceneBuilder::Register(engine);
    host::Ref<MapSetup> setup;
    RoomSceneBuilder::Objects o;
    {
        host::BuildScope build(engine.world());
        host::GameObject* process = host::GameObject::Create("Process");
        host::Object::DontDestroyOnLoad(process);
        process->AddComponent<VelmoSceneManager>()->SetParam(UISceneRoom::Param(100000, map));
        o = RoomSceneBuilder::Build();
        setup = host::GameObject::Create("Set-up")->AddComponent<MapSetup>();
        setup->rooms = o.roomManager;
        setup->bound = o.screenBound;
        o.scene->SetRoomController(setup.Get());
    }
    for (int i = 0; i < 120 && !setup->silhouettes; ++i) step(1);
    ASSERT_TRUE(setup->silhouettes);
    ASSERT_FALSE(setup->silhouettes->empty());
    step(2);
    o.scene->OnClickResumeGame();
    const RoomManager::Silhouettes& shadows = *setup->silhouettes;
    o.game->Init(shadows, false);
    std::vector<UIDecoScroll::InfoPtr> infos;
    for (const QLXDecoShadow& s : shadows) {
        auto info = std::make_shared<UIDecoScroll::Info>(s);
        info->WorldDirect = s.Deco()->WorldDirect();
        infos.push_back(info);
    }
    o.tray->Setup(infos);
    step(3);

    const auto shot = [&](const char* name) {
        host::PixelImage image;
        sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { image = std::move(i); });
        step(1);
        if (const char* dir = std::getenv("VELMO_SHOT_DIR")) host::PngCodec::EncodeToFile(image, fs::path(dir) / name);
        return image;
    };
    UIDecoScrollItem* view = o.tray->GetUIItemByItemIndex(0);
    ASSERT_TRUE(view);
    const auto corners = dynamic_cast<host::RectTransform*>(view->transform())->GetWorldCorners();
    const host::Vector3 from3 = (corners[0] + corners[2]) * 0.5f;
    const host::Vector2 from{from3.x, from3.y};
    const host::Vector3 target = shadows[0].Deco()->transform()->position() - host::Vector3{0, 1, 0};
    const host::Vector3 to3 = o.mainCamera->WorldToScreenPoint(target);
    const host::Vector2 to{to3.x, to3.y};

    host::GestureScript fingers(engine);
    fingers.Down(0, from);
    step(1);
    for (int i = 1; i <= 12; ++i) {
        fingers.Move(0, host::Vector2::LerpUnclamped(from, to, i / 12.0f));
        step(1);
        if (i == 2) {  // just lifted: the item above the finger, over the tray
            ASSERT_TRUE(o.game->CurrentDeco());
            EXPECT_FALSE(o.game->CurrentDeco()->GlowEffect()->IsShowing());
            shot("room_puzzle_lift.png");
        }
    }
    QLXDeco* dragged = o.game->CurrentDeco();
    ASSERT_TRUE(dragged);
    ASSERT_TRUE(dragged->GlowEffect());
    EXPECT_TRUE(dragged->GlowEffect()->IsShowing());
    const std::size_t before = o.tray->LstInfos.size();
    EXPECT_EQ(before, shadows.size() - 1);
    const host::PixelImage drag = shot("room_puzzle_drag.png");
    ASSERT_EQ(drag.width, 540);

    fingers.Up(0, to);
    step(3);
    EXPECT_FALSE(o.game->CurrentDeco());
    EXPECT_EQ(o.game->FillCount, 1);
    EXPECT_EQ(o.tray->LstInfos.size(), before);
    EXPECT_FALSE(shadows[0].Deco()->IsShowingShadow());
    const host::PixelImage dropped = shot("room_puzzle_dropped.png");
    ASSERT_EQ(dropped.width, 540);
}

}  // namespace
}  // namespace velmo
