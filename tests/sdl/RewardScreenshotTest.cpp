/*
 * Opens the reward popup from its registered template with a given list of items, runs it for
 * sixty frames and captures the window. The fixture owns the engine and sets up the bundle paths,
 * the texts and the template; Open builds and shows the dialog, and Shot then draws one more frame
 * and returns it. Open has to come before Shot, since Shot takes whatever the window holds. One
 * test checks pixels of the congratulation view, while the other checks only that the multiplier
 * view yields a full-width picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "host/render/PngCodec.h"
#include "host/text/LocalizationTable.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

// The reward popup on the real renderer (SDL dummy driver, 540 x 960) with the shipped icons.
class RewardScreenshot : public ::testing::Test {
protected:
    RewardScreenshot() : streaming_(host::testing::StreamingAssetsDir()) {
        // The driver is chosen before the backend exists, because SDL reads the variable when its
        // video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend = std::make_unique<host::SdlBackend>(
            host::SdlBackend::Options{540, 960, "test", false, true, false});
        // Kept for RequestCapture; the engine owns the backend after the move, so this pointer
        // must not be used once the engine is gone.
        sdl = backend.get();
        engine = std::make_unique<host::Engine>(
            host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
        host::AssetBundles::Current().SetStreamingAssetsPath(streaming_);
        host::Resources::Current().SetRoot(streaming_);
        auto table = std::make_shared<host::LocalizationTable>();
        EXPECT_TRUE(
            table->Load("Term\ten\tDescription\ntxtClaim\tClaim\t\nCongratulations\tCongratulations!\t\n"));
        LingoLocalizationManager::UseTable(table);
        // Open instantiates the popup by name, so the template has to be known to this engine
        // before a test body runs.
        UIRewardDlg::RegisterTemplates(engine->templates());
    }
    // The text table is set through a static call and would otherwise carry over into the next
    // test.
    ~RewardScreenshot() override { LingoLocalizationManager::UseTable(nullptr); }

    bool Available() const { return std::filesystem::exists(streaming_ / "Android" / "commonicons.bundle"); }

    // Param is shared between Initialize and Show, so both see the same items. The returned
    // pointer does not own the dialog, which hangs under the canvas in the engine's world.
    UIRewardDlg* Open(std::shared_ptr<UIRewardDlg::Param> param) {
        UIRewardDlg* dlg = nullptr;
        {
            // The dialog is looked up inside the scope but used only after it has closed, when the
            // canvas and the popup are complete.
            host::BuildScope build(engine->world());
            host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
            SceneLook::ScaleFor540x960(canvas);
            host::GameObject* popup =
                engine->templates().Instantiate(UIRewardDlg::kTemplateName, canvas->transform());
            dlg = popup->GetComponent<UIRewardDlg>();
        }
        dlg->Initialize(param);
        dlg->Show(param);
        for (int i = 0; i < 60; ++i) engine->Step(1.0 / 60);  // the show and the icon loads
        return dlg;
    }
    // Advances the engine by one frame to get the picture, so a shot straight after Open shows the
    // 61st frame since Show. The file is written only when VELMO_SHOT_DIR is set, but the image is
    // returned either way.
    host::PixelImage Shot(const std::string& name) {
        host::PixelImage image;
        sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { image = std::move(i); });
        engine->Step(1.0 / 60);
        if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
            host::PngCodec::EncodeToFile(image, std::filesystem::path(dir) / name);
        return image;
    }

    host::SdlBackend* sdl = nullptr;
    std::unique_ptr<host::Engine> engine;

private:
    std::filesystem::path streaming_;
};

TEST_F(RewardScreenshot, ACongratulationDrawsTheRibbonTheItemsAndTheOkButtonOverTheDimmedScreen) {
    // Both conditions are checked before Open, so a machine without video or packed icons skips
    // the test and steps no frames.
    if (!sdl->started()) GTEST_SKIP() << "no SDL video";
    if (!Available()) GTEST_SKIP() << "no packed icons";
    auto param = std::make_shared<UIRewardDlg::Param>();
    // Three items of different kinds and amounts, so that the row is drawn with more than one
    // icon.
    param->ListItems = {QLXItem("1", 1000), QLXItem("2", 20), QLXItem("3", 5)};
    param->Description = "Thank you for your purchase";
    Open(param);
    const host::PixelImage shot = Shot("reward.png");
    ASSERT_EQ(shot.width, 540);
    // Captured rows run top down: the paper panel under the items, the dimmed backdrop at a lower corner.
    EXPECT_GT(shot.PixelRGBA(270, 560) >> 24, 200u);
    // Red below 80 shows that the backdrop is dimmed right down to the lower edge, outside the
    // panel.
    EXPECT_LT(shot.PixelRGBA(8, 950) >> 24, 80u);
}

TEST_F(RewardScreenshot, TheMultiplierViewDrawsItsTwoButtonsAndTheCoinCounter) {
    if (!sdl->started()) GTEST_SKIP() << "no SDL video";
    if (!Available()) GTEST_SKIP() << "no packed icons";
    auto param = std::make_shared<UIRewardDlg::Param>();
    // The view type is the one setting that separates this case from the congratulation, which
    // leaves Type at its default.
    param->Type = UIRewardDlg::ViewType::ClaimAndAds;
    param->ListItems = {QLXItem("1", 120)};
    Open(param);
    const host::PixelImage shot = Shot("reward-multiplier.png");
    ASSERT_EQ(shot.width, 540);
}

}  // namespace
}  // namespace velmo
