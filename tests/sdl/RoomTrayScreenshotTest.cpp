#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "game/Scripts/UI/Room/UIRoomPreviewItem.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "host/render/PngCodec.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/game/Scripts/UI/Room/TrayFixture.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

// Builds the map and keeps its silhouettes for the tray.
class TraySetup : public IRoomModeSetup {
public:
    host::Ref<RoomManager> rooms;
    host::Ref<FillShadowGameScreenBound> bound;
    std::optional<RoomManager::Silhouettes> silhouettes;

    host::Task<bool> Init(int, std::string json) override { return Load(host::Ref<TraySetup>(this), std::move(json)); }

private:
    static host::Task<bool> Load(host::Ref<TraySetup> self, std::string json) {
        auto shadows = co_await self->rooms->Setup(json, host::Color(0.420f, 0.357f, 0.451f, 0.7f));
        if (!self || !shadows) co_return false;
        self->silhouettes = std::move(*shadows);
        self->bound->Init();
        VelmoSceneManager::Instance()->Finish();
        co_return true;
    }
};

// A room card at the top right: outline, panel, picture and name.
UIRoomPreviewItem* BuildCard(host::Transform* parent) {
    host::Image* outline = host::DefaultControls::CreateImage("Card Outline", parent);
    host::RectTransform* rect = outline->rectTransform();
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({196, 176});
    rect->SetAnchoredPosition({-16, -200});
    host::Image* panel = host::DefaultControls::CreateImage("Card", outline->transform());
    panel->rectTransform()->SetSizeDelta({188, 168});
    panel->SetColor({1.0f, 0.973f, 0.925f, 1});
    host::Image* image = host::DefaultControls::CreateImage("Picture", panel->transform());
    image->rectTransform()->SetSizeDelta({172, 116});
    image->rectTransform()->SetAnchoredPosition({0, 18});
    image->SetPreserveAspect(true);
    auto* picture = image->gameObject()->AddComponent<UIRoomPreviewImage>();
    host::Text* name = host::DefaultControls::CreateText("Name", panel->transform());
    name->rectTransform()->SetSizeDelta({180, 30});
    name->rectTransform()->SetAnchoredPosition({0, -62});
    name->SetFontSize(20);
    name->SetAlignment(host::TextAnchor::MiddleCenter);
    auto* card = outline->gameObject()->AddComponent<UIRoomPreviewItem>();
    card->SetWidgets({picture, name, nullptr, nullptr, outline});
    card->nameColorCompleted = {0.290f, 0.204f, 0.149f, 1};
    return card;
}

// A shipped room with its tray along the bottom on the real renderer (SDL dummy driver): the room's own
// items as tray icons, sized and mirrored, one hinted; a room card; a coin flying to the card.
TEST(RoomTrayScreenshot, TheTrayCardAndACoinInFlightOverAShippedRoom) {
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
    host::Ref<TraySetup> setup;
    RoomSceneBuilder::Objects o;
    {
        host::BuildScope build(engine.world());
        host::GameObject* process = host::GameObject::Create("Process");
        host::Object::DontDestroyOnLoad(process);
        process->AddComponent<VelmoSceneManager>()->SetParam(UISceneRoom::Param(100000, map));
        o = RoomSceneBuilder::Build();
        setup = host::GameObject::Create("Set-up")->AddComponent<TraySetup>();
        setup->rooms = o.roomManager;
        setup->bound = o.screenBound;
        o.scene->SetRoomController(setup.Get());
    }
    for (int i = 0; i < 120 && !setup->silhouettes; ++i) step(1);
    ASSERT_TRUE(setup->silhouettes);
    o.pauseOverlay->SetActive(false);

    std::vector<QLXDecoShadow*> shadows;
    for (QLXDecoShadow& s : *setup->silhouettes) shadows.push_back(&s);
    auto entries = UIDecoScroll::ConverQLXShadowToItemInfo(&shadows);
    ASSERT_TRUE(entries && entries->size() >= 4);
    auto* hint = host::GameObject::Create("Hint")->AddComponent<testing::FakeHint>();
    const UIDecoScroll::Info& hinted = *(*entries)[1];
    hint->hinted = {{hinted.Id, hinted.Color, hinted.WorldDirect}};
    UIDecoScroll* tray = UIDecoScroll::Create(o.canvas->transform(), 140);
    tray->SetHint(hint);
    tray->Setup(*entries);
    UIRoomPreviewItem* card = BuildCard(o.canvas->transform());
    card->transform()->SetSiblingIndex(o.jumps->transform()->GetSiblingIndex());  // under the fly-in
    tray->transform()->SetSiblingIndex(card->transform()->GetSiblingIndex());
    card->Setup(100000, true);
    step(3);

    UIDoJumpManager::JumpSetting flight;
    flight.Duration = 2;
    flight.Power = 120;
    o.jumps->Play(UIDoJumpManager::Type::Single,
                  {QLXItem(ItemType::Coin, "1", 50), static_cast<host::RectTransform*>(tray->transform()),
                   static_cast<host::RectTransform*>(card->transform()), nullptr},
                  nullptr, flight);
    step(40);
    host::PixelImage shot;
    sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { shot = std::move(i); });
    step(1);
    ASSERT_EQ(shot.width, 540);
    if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
        host::PngCodec::EncodeToFile(shot, fs::path(dir) / "room_tray.png");

    // The tray's strip (#E7D3B2) lies along the bottom, with item cards on it.
    const auto rgb = [&](int x, int y) { return shot.PixelRGBA(x, y) >> 8; };
    int strip = 0, other = 0;
    for (int x = 0; x < 540; x += 3) {
        const std::uint32_t p = rgb(x, 960 - 6);
        const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF);
        if (std::abs(r - 0xE7) < 24 && std::abs(g - 0xD3) < 24) ++strip;
    }
    for (int x = 0; x < 540; x += 3) other += rgb(x, 960 - 70) != rgb(x, 960 - 6) ? 1 : 0;
    EXPECT_GT(strip, 100);
    EXPECT_GT(other, 40);  // icons and cards on the strip
}

}  // namespace
}  // namespace velmo
