#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"

#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

void TutLinkerSceneMenu::Init(TutorialBigStepType bigStep) {
    bigStep_ = bigStep;
    if (tarn::ui::UIViewManager* views = views_.Get()) views->ShowView("Room");
    if (BackButtonController::IsInstanceValid()) BackButtonController::Instance()->CanBack = true;
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
}

}  // namespace velmo
