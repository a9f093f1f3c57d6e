/*
 * Holds the mode object and the tray for the turn controllers and looks both up again on each
 * call, so callers must check the returned puzzle and tray for null.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ITurnModeController.h"

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"

namespace velmo {

void ITurnModeController::SetScene(FillShadowGameMode* mode, UIDecoScroll* tray) {
    mode_ = mode;
    tray_ = tray;
}

FillShadowGame* ITurnModeController::Puzzle() const {
    const FillShadowGameMode* mode = mode_.Get();
    return mode ? mode->fillShadowGame() : nullptr;
}

UIDecoScroll* ITurnModeController::Tray() const { return tray_.Get(); }

}  // namespace velmo
