// The edit view's chrome and the checkout popup on the real renderer (SDL dummy driver, 540 x 960), with
// the shipped tables and icons: the back, empty and apply buttons with the counter along the top, the
// colour strip of the tile group above the catalogue's band, and the checkout of a fixture shopping list
// of five decorations in two rows over the dimmed screen. The shots are written to $VELMO_SHOT_DIR as
// hive_edit.png and hive_submit.png when that is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/HiveEditViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/UI/UIHiveEditSubmitPopup.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/Hive/UI/UIHiveListColor.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "host/render/Camera.h"
#include "host/render/PngCodec.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/scroll/LoopListView.h"
#include "tests/support/BuildTree.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {
namespace {

// Runs the edit view and the checkout popup in a bare engine with the SDL backend, without a room
// or a hive. The fixture owns the engine and moves it in steps of a sixtieth of a second, and its
// captures come back as images whose pixels are sorted into green, red and cream. The test loads
// the tables, builds the interface inside a build scope, shows the view, selects a tile group to
// bring up the colour strip, and then opens the popup over it. Frames must be stepped after each
// change, since loads, fades and captures finish only as the engine runs.
class HiveEditScreenshot : public ::testing::Test {
protected:
    HiveEditScreenshot() : streaming_(host::testing::StreamingAssetsDir()) {
        // Must come before the backend is made, since SDL picks its video driver when it starts.
        // The last argument overwrites a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend =
            std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false});
        // Taken before the backend is moved into the engine, which owns it from then on; the
        // pointer is good only as long as the engine lives.
        sdl = backend.get();
        engine = std::make_unique<host::Engine>(
            host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
        host::AssetBundles::Current().SetStreamingAssetsPath(streaming_);
        host::Resources::Current().SetRoot(streaming_);
        LingoLocalizationManager::LoadBuiltInTable();
    }
    // The table is set through a static call and would otherwise stay in use for later tests in
    // the same process.
    ~HiveEditScreenshot() override { LingoLocalizationManager::UseTable(nullptr); }

    // One bundle stands for the whole set: without the packed tables the test is skipped.
    bool Available() const { return std::filesystem::exists(streaming_ / "Android" / "configs.bundle"); }
    void Steps(int n) {
        // The time step is fixed, so frame counts are times: 30 steps are half a second however
        // fast the machine is.
        for (int i = 0; i < n; ++i) engine->Step(1.0 / 60);
    }
    host::PixelImage Shot(const std::string& name) {
        host::PixelImage shot;
        // The request only registers the callback, and the picture arrives during the step that
        // follows. That step has to run before the return, as the callback writes to a local, so
        // each shot also moves the scene on by one frame.
        sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { shot = std::move(i); });
        engine->Step(1.0 / 60);
        // Without the variable nothing is written, but the picture is still returned for the pixel
        // checks.
        if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
            host::PngCodec::EncodeToFile(shot, std::filesystem::path(dir) / name);
        return shot;
    }
    // Pixels are packed with red at shift 24, green at 16 and blue at 8.
    static int Channel(std::uint32_t rgba, int shift) { return static_cast<int>((rgba >> shift) & 0xFF); }
    // Mostly green (the primary button), red (the warning button) or the panel's cream.
    static bool Green(std::uint32_t p) { return Channel(p, 16) > Channel(p, 24) + 40 && Channel(p, 16) > Channel(p, 8) + 40; }
    // Blue is not looked at: (200, 100, 90) counts as red because 200 is more than 100 + 60, while
    // (200, 150, 90) does not.
    static bool Red(std::uint32_t p) { return Channel(p, 24) > Channel(p, 16) + 60; }
    // All three channels need to be high, with the lowest floor for blue, so (250, 244, 225)
    // passes. Plain white passes too.
    static bool Cream(std::uint32_t p) { return Channel(p, 24) > 240 && Channel(p, 16) > 235 && Channel(p, 8) > 215; }

    host::SdlBackend* sdl = nullptr;
    std::unique_ptr<host::Engine> engine;

private:
    std::filesystem::path streaming_;
};

TEST_F(HiveEditScreenshot, TheEditViewsButtonsCounterAndColourStripAndTheCheckoutOverThem) {
    if (!Available()) GTEST_SKIP() << "no packed bundles";
    bool loaded = false;
    ConfigManager::Init().OnCompleted([&] { loaded = true; });
    // Stops as soon as the callback has run, or after 300 frames, five seconds of engine time; a
    // load that did not finish is then caught by the assertion below.
    for (int i = 0; i < 300 && !loaded; ++i) Steps(1);
    ASSERT_TRUE(ConfigManager::IsLoaded());

    // Declared outside the block because they are filled in during the build and used after its
    // scope has closed.
    HiveEditViewBuilder::Built built;
    HiveEditManager* edit = nullptr;
    UIHiveEditSubmitPopup* popup = nullptr;
    tarn::ui::UIViewManager* manager = nullptr;
    {
        // Covers only the creation of the objects; the scope ends before the first frame is
        // stepped.
        host::BuildScope build(engine->world());
        auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
        camera->SetBackgroundColor(SceneLook::kPaper);
        camera->SetMain(true);
        HiveEditViewBuilder::RegisterTemplates(engine->templates());
        UIHiveEditSubmitPopup::RegisterTemplates(engine->templates());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        SceneLook::ScaleFor540x960(canvas);
        host::GameObject* views = host::DefaultControls::CreateUIObject("Views", canvas->transform());
        SceneLook::Stretch(views);
        built = HiveEditViewBuilder::Build(views->transform());
        manager = views->AddComponent<tarn::ui::UIViewManager>();
        edit = host::GameObject::Create("Hive Edit")->AddComponent<HiveEditManager>();
        HiveEditViewBuilder::Scene scene;
        // Only the edit manager is set, since selecting a group is all this test asks of the
        // scene.
        scene.editManager = edit;
        HiveEditViewBuilder::Connect(built, scene);
        host::GameObject* root = UIHiveEditSubmitPopup::BuildTemplate();
        // Added to the canvas after the views, so that it is drawn over them; false keeps the
        // popup's own layout instead of its world placement.
        root->transform()->SetParent(canvas->transform(), false);
        popup = root->GetComponent<UIHiveEditSubmitPopup>();
        // Kept inactive so that the first shot shows the edit view alone.
        root->SetActive(false);
    }
    manager->ShowView(UIHiveEditView::kViewName);
    Steps(20);
    // A group is chosen by its text with a null piece, which brings up the colour strip without a
    // room to pick from.
    edit->SetCurrent(nullptr, std::string("2201001_0"), false);
    Steps(30);  // the strip's fade and the colour icons' loads
    ASSERT_EQ(built.colors->ColorIds().size(), 3u) << "the plain look and its two colours";

    const host::PixelImage view = Shot("hive_edit.png");
    ASSERT_EQ(view.width, 540);
    // The probe is at (416, 166), with y counted from the top.
    EXPECT_TRUE(Green(view.PixelRGBA(540 - 24 - 100, 104 + 62))) << "the apply button, top right";
    // The same height, 128 pixels further left: x is 540 - 24 - 112 - 16 - 100 = 288.
    EXPECT_TRUE(Red(view.PixelRGBA(540 - 24 - 112 - 16 - 100, 104 + 62))) << "the empty button beside it";
    // The probe is at (496, 612), close to the right edge.
    EXPECT_TRUE(Cream(view.PixelRGBA(540 - 24 - 20, 960 - 330 - 8 - 10))) << "the colour strip's panel above the catalogue";

    // The popup is driven directly instead of through a popup manager, so the test activates,
    // initialises and shows it itself, passing the same parameters to both calls.
    popup->gameObject()->SetActive(true);
    auto param = std::make_shared<UIHiveEditSubmitPopup::Param>();
    // Five different decorations, nine pieces in all (1 + 2 + 1 + 3 + 2).
    param->BuyItems = {{"1011001", 1}, {"1021001", 2}, {"1031001", 1}, {"1041001", 3}, {"2021001", 2}};
    popup->Initialize(param);
    popup->Show(param);
    Steps(40);
    // The list counts rows, not decorations or pieces: the five entries fill two rows.
    EXPECT_EQ(popup->parts().scrollItems->itemCount(), 2);
    const host::PixelImage submit = Shot("hive_submit.png");
    EXPECT_TRUE(Cream(submit.PixelRGBA(270, 170 + 60))) << "the popup's panel";
    // The corner lies outside the panel, where the light paper background would give a high red
    // value; below 120 means that the dimming is on.
    EXPECT_LT(Channel(submit.PixelRGBA(8, 8), 24), 120) << "the dimmed screen behind it";
    EXPECT_TRUE(Green(submit.PixelRGBA(170, 775))) << "the apply button at the panel's foot";
}

}  // namespace
}  // namespace velmo
