/*
 * Draws a small furnished room and checks that the shadows asked for with ShowShadow appear on the
 * floor where the pieces stand. SetUp packs two generated content folders into bundles in a
 * temporary folder, points the asset loader there and loads each one as an atlas: one for the
 * pieces, one for their silhouettes. The test places the pieces by hand, turns four of them into
 * silhouettes, captures one frame and reads pixels back through the same camera that drew it. The
 * camera has to be set before PixelAt is used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/tool/ContentTool.h"
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "host/assets/AssetBundles.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "host/render/PngCodec.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"
#include "tests/sdl/IsoPixel.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

// A corner of the sample room on the real renderer (SDL dummy driver): the generated theme's floor, walls
// and a sofa, three silhouettes from the silhouette atlas (one mirrored), a hidden-free wall silhouette,
// and a glowing lamp.
class RoomDecoScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path generated = fs::path(host::testing::GeneratedContentDir()) / "bundles";
        // Leaves SetUp early, and the test body is then not run, so the atlases it needs are not
        // missed there.
        if (!fs::exists(generated / "99900")) GTEST_SKIP() << "no generated content at " << generated;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend = std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false});
        sdl = backend.get();
        engine = std::make_unique<host::Engine>(
            host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
        // A fatal failure in SetUp also keeps the test body from running, so nothing is drawn
        // without a working renderer.
        ASSERT_TRUE(sdl->started());
        const fs::path streaming = folder.path() / "streaming-assets";
        // The bundles are packed afresh into the temporary folder under Android, with the name and
        // extension the loader is then asked for by name alone. This has to happen before the two
        // loads below.
        for (const char* name : {"99001", "99900"})
            content::ContentTool::Pack(generated / name, streaming / "Android" / (std::string(name) + ".bundle"));
        host::AssetBundles::Current().SetStreamingAssetsPath(streaming);
        theme = Load("99001");
        shadows = Load("99900");
    }

    // Loading is asynchronous and moves on with the engine, so up to 10 frames are stepped while
    // waiting. A load that is unfinished or yields no bundle gives null, which the test asserts
    // against. Setup is run on the atlas before it is handed out, so callers can ask for sprites
    // at once.
    std::unique_ptr<VelmoAtlas> Load(const std::string& name) {
        host::Task<host::Ref<host::AssetBundle>> open = host::AssetBundles::Current().LoadAsync(name);
        for (int i = 0; i < 10 && !open.IsCompleted(); ++i) engine->Step(1.0 / 60);
        host::AssetBundle* bundle = open.IsCompleted() ? open.Result().Get() : nullptr;
        if (!bundle) return nullptr;
        auto atlas = VelmoAtlas::FromBundle(*bundle);
        atlas->Setup();
        return atlas;
    }

    // Assembles a deco the way the game expects it: a child object carries the sprite renderer and
    // the glow, and both are handed to the deco before its parameters are applied. Position and
    // direction follow the parameters, since those bring the size and the sprites. The theme atlas
    // must be loaded first.
    QLXDeco* Make(int id, host::Vector3 size, bool wall, host::Vector3 at, int direct, int order) {
        host::GameObject* go = host::GameObject::Create(std::to_string(id));
        auto* deco = go->AddComponent<QLXDeco>();
        auto* spr = host::GameObject::Create("Sprite", go->transform())->AddComponent<host::SpriteRenderer>();
        deco->SetSpr(spr);
        auto* glow = spr->gameObject()->AddComponent<SpriteGlowEffect>();
        deco->SetEffects(glow, nullptr);
        DecoParameters p;
        p.FLSize = size;
        p.IsWallHang = wall;
        p.SortingLayerName = "Default";
        p.FLSprite = theme->GetSprite(std::to_string(id));
        // A piece with no "_b" sprite in the atlas uses its front sprite for the back as well, so
        // BRSprite is null only when FLSprite is.
        const host::Ref<host::Sprite> back = theme->GetSprite(std::to_string(id) + "_b");
        p.BRSprite = back ? back : p.FLSprite;
        deco->SetupParameters(p);
        deco->SetPosition(at);
        deco->SetWorldDirect(direct);
        // No area sorts this scene, so the drawing order is given by hand: higher numbers are
        // drawn over lower ones.
        spr->SetSortingOrder(order);
        return deco;
    }

    // The captured pixel (RGBA) at an iso point of the floor.
    std::uint32_t PixelAt(const host::PixelImage& shot, host::Vector3 iso) const {
        return testing::IsoPixel(shot, *camera, iso);
    }
    // The grey-purple silhouette over the warm floor: red and blue close, where the floor's red is far above.
    static bool Shaded(std::uint32_t rgba) {
        // The shadow colour has red 107 and blue 115. At 0.7 opacity over a floor whose red is 100
        // above its blue, the difference becomes 0.3 * 100 - 0.7 * 8, about 24, which is under 40,
        // while the bare floor stays at 100.
        const int r = static_cast<int>(rgba >> 24), b = static_cast<int>((rgba >> 8) & 0xFF);
        return r - b < 40;
    }

    // Members are destroyed in reverse order, so the atlases go before the engine, and the
    // temporary folder with the bundles goes last.
    host::testing::TempFolder folder;
    host::SdlBackend* sdl = nullptr;
    std::unique_ptr<host::Engine> engine;
    std::unique_ptr<VelmoAtlas> theme, shadows;
    host::Camera* camera = nullptr;
};

TEST_F(RoomDecoScreenshotTest, SilhouettesSitOnTheFloorInTheShadowColour) {
    ASSERT_TRUE(theme);
    ASSERT_TRUE(shadows);
    camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->transform()->SetPosition({0, 0.62f, -10});
    camera->SetOrthographicSize(1.7f);
    camera->SetMain(true);

    const host::Color shade(0x6B / 255.0f, 0x5B / 255.0f, 0x73 / 255.0f, 0.7f);
    // The floor takes order 0 and the walls 1, so the furniture after them is drawn on top. The
    // two walls are the same piece, turned by direction 1 for the second side.
    Make(2201001, {6, 6, 0.1f}, false, {0, 0, 0}, 0, 0);
    Make(2301001, {0.2f, 6, 3}, true, {6, 0, 0}, 0, 1);
    Make(2301001, {0.2f, 6, 3}, true, {0, 6, 0}, 1, 1);
    QLXDeco* picture = Make(1181001, {0.1f, 2, 1.5f}, true, {3.8f, 5.9f, 1.2f}, 1, 2);
    Make(1011001, {3, 2, 1.2f}, false, {3, 3, 0}, 1, 3);
    QLXDeco* rug = Make(1021001, {2, 2, 0.8f}, false, {1, 2, 0}, 0, 4);
    QLXDeco* stool = Make(1031001, {1, 1, 1.3f}, false, {4, 1.5f, 0}, 1, 5);
    QLXDeco* bench = Make(1691001, {1, 2, 0.7f}, false, {0.5f, 0.2f, 0}, 0, 6);
    QLXDeco* lamp = Make(1131001, {1, 1, 2}, false, {0, 4, 0}, 0, 7);
    // Only these four become silhouettes; the sofa and the lamp keep their own sprites. It runs
    // after Make, once position and direction are set.
    for (QLXDeco* deco : {picture, rug, stool, bench}) deco->ShowShadow(shadows.get(), shade);
    lamp->SetGlowEffect(true);
    // A negative x scale is what mirrors the sprite. Without this check the bench's spot below
    // could pass on an unmirrored piece and prove nothing about mirroring.
    ASSERT_EQ(bench->Spr()->transform()->localScale().x, -1);

    host::PixelImage shot;
    sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { shot = std::move(i); });
    engine->Step(1.0 / 60);
    ASSERT_EQ(shot.width, 540);
    if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
        host::PngCodec::EncodeToFile(shot, fs::path(dir) / "room_decos.png");

    struct Spot {
        const char* what;
        host::Vector3 iso;
        bool shaded;
    };
    // The spots lie at the middle of each footprint on the floor. The rug starts at 1, 2 and
    // measures 2 by 2, so its middle is 2, 3; the bench starts at 0.5, 0.2 and measures 1 by 2,
    // giving 1, 1.2. The bare spot keeps clear of the furniture and shows that the floor itself
    // does not count as shaded.
    const Spot spots[] = {
        {"the rug's silhouette, at its middle", {2, 3, 0}, true},
        {"the stool's (the area sets it on whole tiles, 4..5 by 2..3)", {4.5f, 2.5f, 0}, true},
        {"the mirrored bench's", {1, 1.2f, 0}, true},
        {"bare floor", {5.5f, 0.5f, 0}, false},
    };
    for (const Spot& s : spots) {
        const std::uint32_t rgba = PixelAt(shot, s.iso);
        EXPECT_EQ(Shaded(rgba), s.shaded) << s.what << ": " << std::hex << rgba;
    }
}

}  // namespace
}  // namespace velmo
