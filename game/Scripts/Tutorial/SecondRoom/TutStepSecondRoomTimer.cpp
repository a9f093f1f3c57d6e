/*
 * Shows the second room's time limit while the step is up and starts the room's clock when the
 * step hides. Showing also begins to follow scene changes, so that a step still up when the menu
 * has loaded is taken down; Hidden stops following them. sceneSub_ carries the subscription's id
 * from one to the other.
 */
#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomTimer.h"

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/ui/Text.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

void TutStepSecondRoomTimer::Bind() {
    TutorialStep* step = _stepComp.Get();
    if (!step) return;
    const host::Ref<TutStepSecondRoomTimer> self(this);
    step->OnShowing.Subscribe(this, [self] { if (self) self->Showing(); });
    step->OnHidden.Subscribe(this, [self] { if (self) self->Hidden(); });
}

void TutStepSecondRoomTimer::Showing() {
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) {
        // Showing can run again without Hidden in between; dropping the previous subscription
        // first keeps one handler, not two.
        scenes->OnChangeSceneEvent.Unsubscribe(sceneSub_);
        sceneSub_ = scenes->OnChangeSceneEvent.Subscribe(
            this, [self = host::Ref<TutStepSecondRoomTimer>(this)](const std::string& scene, LoadState state) {
                if (self) self->OnChangeScene(scene, state);
            });
    }
    host::Text* text = _txtTime.Get();
    if (!text || !PlayerDatabase::IsInstanceValid()) return;
    const int seconds = PlayerDatabase::Instance()->Room().GetTimeOutInSec(QLXTutorialDefine::SecondRoomId);
    text->SetText(QLXTimeUtil::ParseSecondToTime(static_cast<float>(seconds), ":"));
}

void TutStepSecondRoomTimer::OnChangeScene(const std::string& scene, LoadState state) {
    // Only the finished load of the menu counts; the earlier states of that load and other scenes
    // leave the step alone.
    if (state != LoadState::Finished || scene != "scene_menu") return;
    TutorialStep* step = _stepComp.Get();
    if (!step || !step->gameObject()->activeSelf()) return;
    // The room was left before its linker moved on: no step stays over the menu.
    if (TutorialManager* manager = step->Manager.Get(); manager && manager->CurrentStep() == step)
        manager->SetCurrentStep(nullptr);
    // By now the manager no longer holds this step as its current one; if another step was
    // current, it has been left in place.
    step->Hide();
}

void TutStepSecondRoomTimer::Hidden() {
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->OnChangeSceneEvent.Unsubscribe(sceneSub_);
    // Forgets the used id, so the next Showing does not try to end the same subscription again.
    sceneSub_ = 0;
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    FillShadowGameTimer* timer = linker ? linker->TimerController.Get() : nullptr;
    // Reached without a linker as well as with a linker that has no timer, for instance when the
    // step hides outside a tutorial room.
    if (!timer) {
        host::Debug::LogWarning("TutStepSecondRoomTimer: no tutorial room; its clock is not started");
        return;
    }
    // The room linker's Setup left the clock hidden and still; it starts to run here.
    timer->Play();
}

}  // namespace velmo
