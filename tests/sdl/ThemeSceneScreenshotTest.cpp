// The theme scene on the real renderer, after the first tutorial room: the theme opened from the Theme tab
// with its four rooms on one map (the two completed ones in colour, the rest black and white), and back on the
// Room tab the theme's card composed of its rooms; over the theme, its preview popup. The pictures go to
// $VELMO_SHOT_DIR when that is set.
//
//   VELMO_SHOT_DIR=/tmp/shots build/test/tests/host_sdl_tests --gtest_filter='ThemeSceneScreenshot*'

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "game/Scripts/UI/Room/UIThemePreviewPopup.h"
#include "tests/sdl/SdlRoadRun.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo::testing {
namespace {

struct Counts {
    int grey = 0;
    int coloured = 0;
};

// The pixels of a region that are a grey (all channels within 6) other than the paper, and those of a
// clear colour.
Counts Count(const host::PixelImage& image, int x0, int y0, int x1, int y1) {
    Counts c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = image.PixelRGBA(x, y);
            const int r = static_cast<int>(p >> 24 & 0xFF), g = static_cast<int>(p >> 16 & 0xFF),
                      b = static_cast<int>(p >> 8 & 0xFF);
            const int spread = std::max({r, g, b}) - std::min({r, g, b});
            if (spread <= 6 && r < 240) ++c.grey;
            if (spread >= 60) ++c.coloured;
        }
    return c;
}

TEST(ThemeSceneScreenshot, TheThemeOnOneMapAndItsCardComposedOfItsRooms) {
    SdlRoadRun road("520010");
    if (!road.Ready()) GTEST_SKIP() << road.Why();
    RoadScript& run = road.run();
    ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
    ASSERT_TRUE(run.PlayTutorialFirstRoom()) << run.failure();
    ASSERT_TRUE(run.JoinTheTutorialRoom()) << run.failure();
    ASSERT_TRUE(run.PlayRoomToWin()) << run.failure();
    ASSERT_TRUE(run.ClaimAndBackToMenu()) << run.failure();
    ASSERT_TRUE(run.ClaimTheTutorialReward()) << run.failure();
    ASSERT_TRUE(run.OpenThemeFromThemeTab(520010)) << run.failure();
    run.Step(20);
    const host::PixelImage theme = road.Capture("theme_scene");
    ASSERT_EQ(theme.width, 540);
    // The map between the header and the list: the rooms still to play in grey, the two completed ones in colour.
    const Counts map = Count(theme, 0, 160, 540, 720);
    EXPECT_GT(map.grey, 20000);
    EXPECT_GT(map.coloured, 2000);

    // Nothing in the game opens the theme's preview popup yet; it is looked at over the theme scene.
    auto param = std::make_shared<UIThemePreviewPopup::Param>();
    param->RoomThemeId = 520010;
    tarn::ui::UIManager::ShowPopup(UIThemePreviewPopup::kPopupName, param);
    run.Step(40);
    const host::PixelImage preview = road.Capture("theme_preview");
    ASSERT_EQ(preview.width, 540);
    EXPECT_GT(Count(preview, 60, 260, 480, 460).coloured, 1000) << "the completed room's card in colour";
    tarn::ui::UIManager::GetTopVisiblePopup()->Hide(true);
    run.Step(2);

    ASSERT_TRUE(run.BackFromTheme()) << run.failure();
    run.Step(40);
    const host::PixelImage menu = road.Capture("theme_card");
    ASSERT_EQ(menu.width, 540);
    // The first theme card's picture: its rooms composed, the two completed ones in colour.
    const Counts card = Count(menu, 40, 240, 212, 350);
    EXPECT_GT(card.grey, 1000);
    EXPECT_GT(card.coloured, 200);
}

}  // namespace
}  // namespace velmo::testing
