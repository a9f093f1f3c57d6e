#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"

#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

void TutLinkerSceneMenu::SetBars(UIMainMenuTopBar* topBar, BottomMenuUI* bottomMenu) {
    topMenuBar_ = topBar;
    bottomMenuUI_ = bottomMenu;
}

void TutLinkerSceneMenu::Init(TutorialBigStepType bigStep) {
    bigStep_ = bigStep;
    if (UIMainMenuTopBar* topBar = topMenuBar_.Get()) topBar->Show();
    if (BottomMenuUI* bottomMenu = bottomMenuUI_.Get())
        bottomMenu->Show("Room");
    else if (tarn::ui::UIViewManager* views = views_.Get())
        views->ShowView("Room");
    if (BackButtonController::IsInstanceValid()) BackButtonController::Instance()->CanBack = true;
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
}

}  // namespace velmo
