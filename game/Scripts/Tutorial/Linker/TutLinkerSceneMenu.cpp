/*
 * Registers the menu scene's linker under its fixed name, from Start and again from Init, and
 * opens the menu for a big step: the bars and the Room view first, then the first step, then the
 * end of the scene change. Steps reach the scene's objects through Current().
 */
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"

#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

namespace velmo {

TutLinkerSceneMenu* TutLinkerSceneMenu::Current() {
    if (!TutorialManager::IsInstanceValid()) return nullptr;
    return TutorialManager::Instance()->GetLinker<TutLinkerSceneMenu>(kLinkerName);
}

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
    // Comes after Register, because a menu step looks this linker up through Current() when it
    // shows.
    if (TutorialManager::IsInstanceValid()) TutorialManager::Instance()->ShowStep(kFirstStep);
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
}

}  // namespace velmo
