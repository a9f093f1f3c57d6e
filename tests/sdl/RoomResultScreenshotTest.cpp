// The end of a shipped room on the real renderer (SDL dummy driver, 540 x 960): the completion view over
// the finished room, then the result popup that Continue opens.
#include <gtest/gtest.h>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "game/Scripts/UI/Room/UIViewRoomCompleted.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "tests/sdl/ShippedRoomScene.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

namespace velmo {
namespace {

// Row-major from the top: the pixel at (x, y) counted from the bottom, as the layout is.
std::uint32_t At(const host::PixelImage& shot, int x, int yFromBottom) { return shot.PixelRGBA(x, 959 - yFromBottom); }
int Red(std::uint32_t rgba) { return static_cast<int>(rgba >> 24); }
int Green(std::uint32_t rgba) { return static_cast<int>((rgba >> 16) & 0xFF); }
int Blue(std::uint32_t rgba) { return static_cast<int>((rgba >> 8) & 0xFF); }

TEST(RoomResultScreenshot, TheWonRoomShowsItsCompletionViewAndThenTheResultPopup) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps";
    LingoLocalizationManager::LoadBuiltInTable();
    tarn::ui::UISampleScene::RegisterTemplates(room.engine->templates());
    {
        host::BuildScope build(room.engine->world());
        host::GameObject* ui = host::GameObject::Create("Process UI");
        host::Object::DontDestroyOnLoad(ui);
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Process Canvas", ui->transform());
        canvas->SetSortingOrder(800);
        tarn::ui::UISampleScene::Build(*ui, *canvas->transform());
        auto* popups = ui->GetComponent<tarn::ui::UIPopupManager>();
        UIRoomResultDlg::Register(room.engine->templates(), *popups);
        // A new player's data: the tables price the room, nothing is loaded or saved.
        ui->AddComponent<PlayerDatabase>();
    }
    ASSERT_TRUE(room.Open(100000));
    room.objects.scene->OnClickResumeGame();  // the player tapped the room to begin
    room.objects.timer->ReduceTimeLeft(47);
    room.objects.game->SetupWinGame();
    room.Step(150);  // the fireworks' second, the view's fade, the two reveal steps
    ASSERT_TRUE(room.objects.completed->IsVisible());
    const host::PixelImage completed = room.Shot("room_completed.png");
    ASSERT_EQ(completed.width, 540);
    // The title panel's paper at the top, the green Continue button at the bottom right.
    const std::uint32_t title = At(completed, 470, 784);
    EXPECT_GT(Red(title), 230);
    EXPECT_GT(Green(title), 220);
    const std::uint32_t next = At(completed, 480, 70);
    EXPECT_GT(Green(next), Red(next) + 40);

    room.objects.completed->OnContinueClick();
    room.Step(150);  // the popup's pop-in and the normal claim's delay
    const host::PixelImage result = room.Shot("room_result.png");
    // The dimmed room at a corner, the panel in the middle, the blue voucher claim at the right.
    EXPECT_LT(Red(At(result, 30, 40)), 150);
    const std::uint32_t panel = At(result, 50, 660);
    EXPECT_GT(Red(panel), 230);
    const std::uint32_t voucher = At(result, 470, 300);
    EXPECT_GT(Blue(voucher), Red(voucher) + 40);
    LingoLocalizationManager::UseTable(nullptr);
}

}  // namespace
}  // namespace velmo
