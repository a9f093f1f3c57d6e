// The settings popup, its language list, the social, more-games and welcome-back popups on the real
// renderer (SDL dummy driver, 540 x 960) with the shipped texts, skin and icons, in both languages: every
// label that does not shrink to fit is no wider than its box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/Setting/UISelectLanguage.h"
#include "game/Scripts/UI/MainMenu/Setting/UISettingPopup.h"
#include "game/Scripts/UI/MainMenu/Setting/UISocialPopup.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFriendView.h"
#include "game/Scripts/UI/MainMenu/UIWelcomeBackPopup.h"
#include "game/Scripts/UI/MoreGame/UIMoreGamePopup.h"
#include "game/Scripts/UI/RateUs/UIRateUsPopup.h"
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
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/support/BuildTree.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {
namespace {

// Runs its test once for each language code it is given. The constructor points the shared asset,
// resource and text lookups at the built tree and registers the templates, so Open only needs a
// template name. After that a test repeats one path: open a popup, check its labels, take its
// picture, hide it.
class SettingsScreenshot : public ::testing::TestWithParam<const char*> {
protected:
    SettingsScreenshot() : streaming_(host::testing::StreamingAssetsDir()) {
        // SDL reads this variable when its video part starts, so it is set before the backend
        // exists. The final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend = std::make_unique<host::SdlBackend>(
            host::SdlBackend::Options{540, 960, "test", false, true, false});
        // The raw pointer is taken before the move below hands the backend to the engine. It does
        // not own the backend and must not be used once the engine is gone.
        sdl = backend.get();
        engine = std::make_unique<host::Engine>(
            host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
        host::AssetBundles::Current().SetStreamingAssetsPath(streaming_);
        host::Resources::Current().SetRoot(streaming_);
        // The table is loaded first, because the language is then chosen on the table that Table()
        // returns. Both come before any popup is built, so labels are filled in the language under
        // test.
        LingoLocalizationManager::LoadBuiltInTable();
        LingoLocalizationManager::Table().SetCurrentLanguage(GetParam());
        UISettingPopup::RegisterTemplates(engine->templates());
        UISocialPopup::RegisterTemplates(engine->templates());
        UIMoreGamePopup::RegisterTemplates(engine->templates());
        engine->templates().Register(UIWelcomeBackPopup::kTemplateName, UIWelcomeBackPopup::BuildTemplate);
        engine->templates().Register(UIRateUsPopup::kTemplateName, UIRateUsPopup::BuildTemplate);
    }
    // The text table is shared by the whole process, so it is put back here; otherwise a later
    // test would start with this one's language.
    ~SettingsScreenshot() override { LingoLocalizationManager::UseTable(nullptr); }

    bool Available() const { return std::filesystem::exists(streaming_ / "Resources" / "UISkin"); }

    // Makes a new canvas on each call, so popups opened earlier stay in the world and have to be
    // hidden by the caller. The same param goes to Initialize and then Show, so it must be filled
    // in before the call.
    template <class Popup>
    Popup* Open(const char* templateName, tarn::ui::UIParameter param = {}) {
        Popup* popup = nullptr;
        {
            host::BuildScope build(engine->world());
            host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
            SceneLook::ScaleFor540x960(canvas);
            popup = engine->templates().Instantiate(templateName, canvas->transform())->GetComponent<Popup>();
        }
        popup->Initialize(param);
        popup->Show(param);
        // Sixty steps of 1/60 s make one second of game time.
        Steps(60);  // the pop-in and the icon loads
        return popup;
    }
    // The time step is fixed, so a given count always advances the game by the same amount however
    // slow the machine is.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Step(1.0 / 60);
    }
    // The request is answered during the next step, and its callback writes into the local image,
    // so that step has to run before this method returns. A failed size check leaves only this
    // method, not the calling test. With VELMO_SHOT_DIR set, "settings" in Chinese becomes
    // settings-zh-CN.png.
    void Shot(const std::string& name) {
        host::PixelImage image;
        sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { image = std::move(i); });
        engine->Step(1.0 / 60);
        ASSERT_EQ(image.width, 540);
        if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
            host::PngCodec::EncodeToFile(image, std::filesystem::path(dir) / (name + "-" + GetParam() + ".png"));
    }
    // Every shown label that keeps its size fits its box: on one line, or wrapped within its height.
    static void ExpectTextsFit(host::GameObject* root) {
        for (host::Text* text : root->GetComponentsInChildren<host::Text>(false)) {
            // A best-fit label shrinks its own font, so its preferred size says nothing about
            // overflow.
            if (text->text().empty() || text->resizeTextForBestFit()) continue;
            const host::Rect box = static_cast<host::RectTransform*>(text->transform())->rect();
            // A label fails only when both sizes are too large. In a 200 x 60 box, text preferring
            // 350 x 55 passes as wrapped text, while 350 x 80 fails. The half unit absorbs
            // rounding.
            EXPECT_TRUE(text->preferredWidth() <= box.width + 0.5f || text->preferredHeight() <= box.height + 0.5f)
                << '"' << text->text() << "\" in " << text->gameObject()->name();
        }
    }

    host::SdlBackend* sdl = nullptr;
    std::unique_ptr<host::Engine> engine;

private:
    std::filesystem::path streaming_;
};

TEST_P(SettingsScreenshot, EachPopupDrawsWithItsTextsInsideTheirBoxes) {
    if (!sdl->started()) GTEST_SKIP() << "no SDL video";
    if (!Available()) GTEST_SKIP() << "no built skin";
    auto* settings = Open<UISettingPopup>(UISettingPopup::kTemplateName);
    ExpectTextsFit(settings->gameObject());
    Shot("settings");
    settings->OnLanguageClick();
    Steps(5);
    // Only the language list is checked here, since the rest of the popup was checked before the
    // click.
    ExpectTextsFit(settings->Bound().selectLanguage->gameObject());
    Shot("settings-language");
    // Each popup is hidden before the next one opens, so that it does not appear in the next
    // picture.
    settings->Hide(true);

    auto* social = Open<UISocialPopup>(UISocialPopup::kTemplateName);
    ExpectTextsFit(social->gameObject());
    Shot("social");
    social->Hide(true);

    auto* more = Open<UIMoreGamePopup>(UIMoreGamePopup::kTemplateName);
    ExpectTextsFit(more->gameObject());
    Shot("more-games");
    more->Hide(true);

    auto param = std::make_shared<UIWelcomeBackPopup::Param>();
    param->Day = 4;
    auto* welcome = Open<UIWelcomeBackPopup>(UIWelcomeBackPopup::kTemplateName, param);
    ExpectTextsFit(welcome->gameObject());
    Shot("welcome-back");
    welcome->Hide(true);

    // The friends view shows only the menu's paper background: no panel, no text.
    UIMainMenuFriendView* friends = nullptr;
    {
        // This view comes from its own Build function rather than a registered template, so the
        // steps of Open are written out here.
        host::BuildScope build(engine->world());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Friends Canvas");
        SceneLook::ScaleFor540x960(canvas);
        friends = UIMainMenuFriendView::Build(canvas->transform());
    }
    friends->Initialize({});
    friends->Show({}, false);
    Steps(30);
    EXPECT_TRUE(friends->gameObject()->GetComponentsInChildren<host::Text>(false).empty());
    Shot("friends");

    // The rate-us stars are the skin's star sprites, lit up to the tapped one.
    auto* rate = Open<UIRateUsPopup>(UIRateUsPopup::kTemplateName);
    ExpectTextsFit(rate->gameObject());
    // Without this check two missing sprites would compare equal to empty images, and the loop
    // below would pass with no stars drawn.
    ASSERT_TRUE(rate->_starUnlock && rate->_starClock);
    // The argument counts stars from one, while StarImage counts from zero: after 3, images 0 to 2
    // hold the unlocked sprite and 3 and 4 the other.
    rate->OnStarClick(3);
    Steps(5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rate->StarImage(i)->sprite(), i < 3 ? rate->_starUnlock.Get() : rate->_starClock.Get());
    Shot("rate-us");
}

// GoogleTest allows only letters, digits and underscores in these names, so "zh-CN" cannot serve
// as one. Anything but "en" is named Chinese; a third language needs its own branch, because names
// must be unique.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsScreenshot, ::testing::Values("en", "zh-CN"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "English" : "Chinese"; });

}  // namespace
}  // namespace velmo
