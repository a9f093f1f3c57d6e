#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"

#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "host/core/Debug.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

namespace velmo {

void TutLinkerSceneMenu::Start() {
    Register();
}

void TutLinkerSceneMenu::Register() {
    if (TutorialManager::IsInstanceValid()) TutorialManager::Instance()->RegisterLinker(kLinkerName, this);
}

void TutLinkerSceneMenu::Init(TutorialBigStepType bigStep) {
    bigStep_ = bigStep;
    Register();  // also when the menu asks before this linker's first frame
    if (UIMainMenuTopBar* topBar = TopMenuBar.Get()) topBar->Show();
    if (velmo::BottomMenuUI* bottomMenu = BottomMenuUI.Get())
        bottomMenu->Show("Room");
    else if (tarn::ui::UIViewManager* views = views_.Get())
        views->ShowView("Room");
    TutorialManager* manager = TutorialManager::IsInstanceValid() ? TutorialManager::Instance() : nullptr;
    if (manager) manager->ShowStep(kFirstStep);
    if (!manager || !manager->GetStep(kFirstStep)) {
        host::Debug::Log(std::string("TutLinkerSceneMenu: no step ") + kFirstStep + ", the back key works again");
        if (BackButtonController::IsInstanceValid()) BackButtonController::Instance()->CanBack = true;
    }
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
}

}  // namespace velmo
