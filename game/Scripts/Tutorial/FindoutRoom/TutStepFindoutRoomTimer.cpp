/*
 * Runs the clock lesson between two events of its step. On shown it listens for scene changes,
 * allows the back key and writes the room's time limit; on hidden it drops that listener and hands
 * the room over to normal play. Both the Start tap and a finished return to the menu only call
 * Next on the step, so the clock is started in one place, Hidden. The room is looked up afresh
 * there, because it may have been left by then.
 */
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomTimer.h"

#include <optional>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

void TutStepFindoutRoomTimer::Bind(host::Button* start) {
    TutorialStep* step = _stepComp.Get();
    // Without a step nothing is bound, the Start button included, so _stepComp must be set before
    // this call.
    if (!step) return;
    const host::Ref<TutStepFindoutRoomTimer> self(this);
    step->OnShown.Subscribe(this, [self] { if (self) self->Shown(); });
    step->OnHidden.Subscribe(this, [self] { if (self) self->Hidden(); });
    if (start) start->onClick().Subscribe(this, [self] { if (self) self->OnFindoutRoomTimeStartClick(); });
}

void TutStepFindoutRoomTimer::Shown() {
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) {
        // Dropping the former subscription first keeps a repeated show from leaving two listeners,
        // each of which could call Next.
        scenes->OnChangeSceneEvent.Unsubscribe(sceneSub_);
        sceneSub_ = scenes->OnChangeSceneEvent.Subscribe(
            this, [self = host::Ref<TutStepFindoutRoomTimer>(this)](const std::string& scene, LoadState state) {
                if (self) self->OnChangeScene(scene, state);
            });
    }
    if (BackButtonController::IsInstanceValid()) BackButtonController::Instance()->CanBack = true;
    host::Text* text = _txtTime.Get();
    // The limit is read from the find-out row with the first room's id; if the label or the row is
    // absent, the label keeps its text.
    const ConfigFindoutRecord* row = ConfigManager::ConfigFindout().GetById(QLXTutorialDefine::FirstRoomId);
    if (text && row) text->SetText(QLXTimeUtil::ParseSecondToTime(static_cast<float>(row->TimeoutInSec), ":"));
}

void TutStepFindoutRoomTimer::OnFindoutRoomTimeStartClick() {
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

void TutStepFindoutRoomTimer::OnChangeScene(const std::string& scene, LoadState state) {
    if (state != LoadState::Finished || scene != "scene_menu") return;
    TutorialStep* step = _stepComp.Get();
    TutorialManager* manager = step ? step->Manager.Get() : nullptr;
    // Next is called only while this step is still the manager's current one, so a late scene
    // event can't push a later step forward.
    if (manager && manager->CurrentStep() == step) step->Next();
}

void TutStepFindoutRoomTimer::Hidden() {
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->OnChangeSceneEvent.Unsubscribe(sceneSub_);
    sceneSub_ = 0;
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    // This is the normal path when the player went back to the menu: there is no room left to set
    // up, and the step has already moved on.
    if (!linker) {
        host::Debug::LogWarning("TutStepFindoutRoomTimer: no tutorial room; its clock is not started");
        return;
    }
    if (FillShadowGameTimer* timer = linker->TimerController.Get()) {
        timer->ShowClock();
        timer->Play();
    }
    // An empty optional lifts the restriction to a single item, so free play can accept the other
    // wanted items.
    if (FillShadowGame* game = linker->GameController.Get()) game->SetLockedQLX(std::nullopt);
    if (UIViewRoomPlay* view = linker->ViewRoomPlay.Get()) view->PostIntroFindoutTutorialSetup();
}

}  // namespace velmo
