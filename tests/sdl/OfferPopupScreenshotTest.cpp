/*
 * Builds one timed offer popup at a time from code, lets it run for about a second and checks its
 * countdown text and two pixels of the drawn window. The fixture prepares what the popups read:
 * bundle paths, a small text table, the shop rows and a start time for each offer. The parameter
 * picks the popup template, and the test then initialises, shows, steps and captures it in that
 * order. Texts and shop rows are set through static calls, so the fixture's destructor takes them
 * back before the next parameter runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/PackageInShop/UIReturnPopup.h"
#include "game/Scripts/UI/PackageInShop/UISpecialEnergyPopup.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHintPopop.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHivePackPopup.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHiveUpSalePopup.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "host/render/PngCodec.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/LocalizationTable.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

// The timed offer popups on the real renderer (SDL dummy driver, 540 x 960) with the shipped icons and
// the game's pack rows, each with its window opened an hour ago.
class OfferPopupScreenshot : public ::testing::TestWithParam<const char*> {
protected:
    OfferPopupScreenshot() : streaming_(host::testing::StreamingAssetsDir()) {
        // Set before the backend is constructed, so that SDL finds the dummy driver when its video
        // starts and no display is needed.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend =
            std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false});
        // The raw pointer is taken before the backend is moved into the engine, which owns it from
        // then on. It is valid only as long as the engine lives.
        sdl = backend.get();
        engine = std::make_unique<host::Engine>(
            host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
        host::AssetBundles::Current().SetStreamingAssetsPath(streaming_);
        host::Resources::Current().SetRoot(streaming_);
        // The keys are "Shop/" followed by a name, and some of those names are the ones in the
        // shop rows below, such as txtPackReturn and HintPack1. Columns are split by tabs, so an
        // empty description still needs its tab.
        auto table = std::make_shared<host::LocalizationTable>();
        EXPECT_TRUE(table->Load(
            "Term\ten\tDescription\nShop/txtPackReturn\tWelcome Back Pack\t\n"
            "Shop/txtPackSpecialEnergy\tSpecial Energy Pack\t\nShop/HintPack1\tHint Pack\t\n"
            "Shop/txtSpecialHivePack\tSpecial Home Pack\t\nShop/txtSpledidHivePack\tSplendid Home Pack\t\n"));
        LingoLocalizationManager::UseTable(table);
        // The rows are tab-separated under a header line, and a field moved by one tab would land
        // in another column. Rewards packs several pairs into one field, split by semicolons:
        // 1_20000;2_50;4_3 holds three. The PackType column carries the names the offers are known
        // by, such as HivePack1, which the test below asks for.
        ConfigManager::ConfigShop().LoadFromString(
            "Id\tName\tType\tAmount\tPrice\tHasAds\tRewards\tProductId\tProductType\tDiscount\tIdIcon\tPackType\n"
            "101\ttxtPackBeginner\tPackage\t1\t0.99\tfalse\t1_20000;2_50;4_3\tvelmo.pack.beginner\tConsumable\t60\t101\tBeingerPack\n"
            "102\ttxtPackLimited\tPackage\t1\t4.99\tfalse\t1_50000;2_120;4_10;6_5\tvelmo.pack.limited\tConsumable\t50\t102\tLimitedPack\n"
            "103\ttxtPackNovice\tPackage\t1\t1.99\tfalse\t1_10000;2_30;3_20\tvelmo.pack.novice\tConsumable\t40\t103\tNovicePack\n"
            "105\ttxtPackSpecialEnergy\tPackage\t1\t1.99\tfalse\t3_40;4_30\tvelmo.pack.energy\tConsumable\t50\t105\tSpecialEnergyPack\n"
            "106\ttxtPackReturn\tPackage\t1\t2.99\tfalse\t2_60;1_30000;3_30;4_5;6_3\tvelmo.pack.return\tConsumable\t70\t106\tReturnPack\n"
            "107\tHintPack1\tPackage\t1\t0.99\tfalse\t2_20;3_10;4_5;7_2\tvelmo.pack.hint1\tConsumable\t40\t107\tHintPack1\n"
            "108\tHintPack2\tPackage\t1\t2.99\tfalse\t2_50;3_20;4_12;7_4\tvelmo.pack.hint2\tConsumable\t50\t108\tHintPack2\n"
            "109\tHintPack3\tPackage\t1\t4.99\tfalse\t2_120;3_40;4_25;7_8\tvelmo.pack.hint3\tConsumable\t60\t109\tHintPack3\n"
            "110\tHivePack1\tPackage\t1\t1.99\tfalse\t1_20000;6_5;5_20\tvelmo.pack.hive1\tConsumable\t40\t110\tHivePack1\n"
            "111\tHivePack2\tPackage\t1\t3.99\tfalse\t1_50000;6_10;5_50;2_40;3_20;4_10;7_3\tvelmo.pack.hive2\tConsumable\t50\t111\tHivePack2\n"
            "112\tHivePack3\tPackage\t1\t7.99\tfalse\t1_100000;6_20;5_100;2_100;3_40;4_20;7_6\tvelmo.pack.hive3\tConsumable\t60\t112\tHivePack3\n");
        // The start time is stored as text in whole UTC seconds, 3600 before now, so each offer is
        // already running when its popup opens.
        const std::string hourAgo = std::to_string(QLXTimeUtil::UtcSecondNow() - 3600);
        // All four keys are written whichever popup the parameter picks, so the same fixture
        // serves each of the five names.
        for (const char* key : {QLXDefine::KeyReturnOffer, QLXDefine::KeySpecialEnergyTimeOffer,
                                QLXDefine::KeyHintOffer, QLXDefine::KeyHiveOffer})
            host::PlayerPrefs::SetString(key, hourAgo);
    }
    // The table and the shop rows outlive the fixture unless they are taken back here. The engine
    // is still alive at this point, as members are destroyed after this body.
    ~OfferPopupScreenshot() override {
        LingoLocalizationManager::UseTable(nullptr);
        ConfigManager::ConfigShop().Clear();
    }

    // One bundle stands for the packed set: when shop.bundle is not there the test is skipped
    // instead of failing on absent icons.
    bool Available() const { return std::filesystem::exists(streaming_ / "Android" / "shop.bundle"); }

    host::SdlBackend* sdl = nullptr;
    std::unique_ptr<host::Engine> engine;

private:
    std::filesystem::path streaming_;
};

TEST_P(OfferPopupScreenshot, DrawsTheOfferOnItsPanelOverTheDimmedScreen) {
    if (!Available()) GTEST_SKIP() << "no packed bundles";
    const std::string name = GetParam();
    UITimedOfferPopup* popup = nullptr;
    {
        // The scope closes before Initialize and Show, so the popup is under its scaled canvas
        // with its components in place by the time it is used.
        host::BuildScope build(engine->world());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        SceneLook::ScaleFor540x960(canvas);
        // The last branch takes any name not matched before it, at present SpecialHiveUpSale. A
        // new parameter value needs a branch of its own, or it would build that popup under
        // another name.
        host::GameObject* root = name == "ReturnPack"          ? UIReturnPopup::BuildTemplate()
                                 : name == "SpecialEnergyPack" ? UISpecialEnergyPopup::BuildTemplate()
                                 : name == "SpecialHintPack"   ? UISpecialHintPopop::BuildTemplate()
                                 : name == "SpecialHivePack"   ? UISpecialHivePackPopup::BuildTemplate()
                                                               : UISpecialHiveUpSalePopup::BuildTemplate();
        root->transform()->SetParent(canvas->transform(), false);
        // Found through the base type, so the rest of the test treats the five popups alike.
        popup = root->GetComponent<UITimedOfferPopup>();
    }
    // Each popup gets this same Param, with HivePack1 as its pack type, whatever the parameter is.
    // Initialize and Show share the one object.
    auto home = std::make_shared<UISpecialHivePackPopup::Param>();
    home->PackType = PackageType::HivePack1;
    popup->Initialize(home);
    popup->Show(home);
    for (int i = 0; i < 62; ++i) engine->Step(1.0 / 60);  // the show, the icon loads and a second of countdown
    // Asserted before the timer is read: without a shop record there is no offer to judge, and the
    // later checks would only blur the cause.
    ASSERT_TRUE(popup->Record()) << name;
    // The hour set in the fixture, the second or so stepped above and the 22h59m59s left add up to
    // a window of 24 hours. A change to the number of steps can change this text.
    EXPECT_EQ(popup->TxtTimer()->text(), "22h59m59s") << name;

    host::PixelImage shot;
    // The request only registers the callback, and the picture arrives during the following step.
    // The lambda writes to shot by reference, so shot has to outlive that step, and the width
    // check catches a capture that did not arrive.
    sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { shot = std::move(i); });
    engine->Step(1.0 / 60);
    ASSERT_EQ(shot.width, 540);
    if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
        host::PngCodec::EncodeToFile(shot, std::filesystem::path(dir) / ("offer-" + name + ".png"));
    // The panel's paper in the middle, the dimmed backdrop at a corner.
    EXPECT_GT(shot.PixelRGBA(270, 640) >> 24, 200u) << name;
    // Shifting by 24 leaves the red channel alone, which is enough to tell light paper, above 200,
    // from the darkened corner, below 80.
    EXPECT_LT(shot.PixelRGBA(8, 8) >> 24, 80u) << name;
}

// Each name runs as a test of its own with a newly built fixture, so no popup sees the engine of
// another. The name also ends up in the picture's file name.
INSTANTIATE_TEST_SUITE_P(Offers, OfferPopupScreenshot,
                         ::testing::Values("ReturnPack", "SpecialEnergyPack", "SpecialHintPack", "SpecialHivePack",
                                           "SpecialHiveUpSale"));

}  // namespace
}  // namespace velmo
