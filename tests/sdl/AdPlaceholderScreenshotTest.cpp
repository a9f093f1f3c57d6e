/*
 * Checks by pixel colour that the default back end's placeholder ads and settings panel really
 * reach the rendered image. One engine serves a table of cases, and each case is opened, stepped,
 * captured, probed at one point and closed before the next, so that boxes do not overlap.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/Transform.h"
#include "host/render/PngCodec.h"
#include "publisher-sdk/Eventmanager/EventManager.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceDefault.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace host {
namespace {

// The simulator's placeholder ads on the real renderer (SDL dummy driver), each opened through the
// facade: its marked box is drawn with its red close button where a finger finds it.
TEST(AdPlaceholderScreenshot, EachPlaceholderShowsItsBoxAndItsCloseButton) {
    // Has to be set before the backend is created; the final 1 replaces a value already in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<SdlBackend>(SdlBackend::Options{540, 960, "test", false, true, false});
    // Kept because the engine takes ownership below; valid only while the engine lives.
    SdlBackend* sdl = backend.get();
    Engine engine(Engine::Options{std::move(backend), std::make_shared<ManualClock>()});
    ASSERT_TRUE(sdl->started());
    VeySDK::VeySDKManager::ResetForTests(std::make_unique<VeySDK::VeySDKInterfaceDefault>());
    VeySDK::VeySDKManager* sdk = VeySDK::VeySDKManager::Instance();

    // An empty close marks a case that the loop shuts by switching off its canvas.
    const struct {
        const char* name;
        std::function<void()> open, close;
        int closeX, closeY;  // inside the close button beside its label, captured rows top down
    } rows[] = {
        {"banner", [&] { sdk->ShowBanner("0"); }, [&] { sdk->HidenBanner(); }, 456, 900},
        {"interstitial", [&] { sdk->ShowInters(); }, {}, 450, 180},
        {"rewarded", [&] { sdk->ShowReward({}, {}); }, {}, 450, 180},
        {"big_native", [&] { sdk->ShowBigNative(); }, [&] { sdk->HidenBigNative(); }, 450, 460},
        {"float_icon", [&] { VeySDK::VeySDKManager::_veySDKInterface().ShowFloatIcon(0.7f, 0.3f, ""); },
         [&] { sdk->HidenFloatIcon(); }, 388, 278},
        {"settings",
         [&] { VeySDK::GlobalObject<VeySDK::EventManager>::Instance().DispatchClientEvent(
                   VeySDK::ClientEventType::OpenSettingPanel); },
         {}, 450, 330},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.open();
        engine.Step(1.0 / 60);
        // The capture is asked for before the step that must deliver it, and the width check stops
        // the test before a pixel is read from a missing image.
        PixelImage shot;
        sdl->RequestCapture(Rect(0, 0, 540, 960), [&](PixelImage i) { shot = std::move(i); });
        engine.Step(1.0 / 60);
        ASSERT_EQ(shot.width, 540);
        if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
            PngCodec::EncodeToFile(shot, std::filesystem::path(dir) / (std::string("placeholder_") + row.name + ".png"));
        // Red sits in the top byte and green in the next: 0xC83214FF gives 200 and 50 and passes,
        // while white or any grey fails, having equal red and green.
        const std::uint32_t p = shot.PixelRGBA(row.closeX, row.closeY);
        const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF);
        EXPECT_GT(r, 150);
        EXPECT_LT(g, 150);
        if (row.close) row.close();
        else
            for (Transform* t : GameObject::FindObjectsOfType<Transform>(false))
                if (t->gameObject()->name().starts_with("UiCanvas_"))
                    t->gameObject()->SetActive(false);
        // Lets the closing take effect before the next case opens.
        engine.Step(1.0 / 60);
    }
    // Done while the engine still exists, as it is destroyed only when the test body ends.
    VeySDK::VeySDKManager::ResetForTests();
}

}  // namespace
}  // namespace host
