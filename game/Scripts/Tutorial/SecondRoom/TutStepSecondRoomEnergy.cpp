/*
 * Keeps a copy of the menu's energy counter over the real one while the step shows. Showing places
 * the copy and switches it on, LateUpdate keeps it in place, and the button's click moves the step
 * on. The counter is looked up through the menu linker each time, so no pointer to it is kept
 * between frames.
 */
#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomEnergy.h"

#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "host/core/Debug.h"
#include "host/core/Transform.h"
#include "host/ui/Button.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

void TutStepSecondRoomEnergy::Bind(host::Button* next) {
    // The callbacks test this Ref, so a call that comes after the component is gone does nothing.
    const host::Ref<TutStepSecondRoomEnergy> self(this);
    if (TutorialStep* step = _stepComp.Get()) step->OnShowing.Subscribe(this, [self] { if (self) self->Showing(); });
    if (next) next->onClick().Subscribe(this, [self] { if (self) self->OnSecondRoomEnergyNextClick(); });
}

host::GameObject* TutStepSecondRoomEnergy::Counter() const {
    TutLinkerSceneMenu* linker = TutLinkerSceneMenu::Current();
    return linker ? linker->ObjEnergy.Get() : nullptr;
}

void TutStepSecondRoomEnergy::Showing() {
    host::GameObject* copy = _objFakeEnergy.Get();
    if (!copy) return;
    host::GameObject* energy = Counter();
    if (!energy) {
        // Otherwise the copy could stay visible at an old place with no counter under it.
        copy->SetActive(false);
        host::Debug::LogWarning("TutStepSecondRoomEnergy: no energy counter in the menu");
        return;
    }
    copy->transform()->SetPosition(energy->transform()->position());
    copy->SetActive(true);
    // A copy that is a bar's counter shows the amount of now (the bar was made before the player's data).
    if (UIMoney* bar = copy->GetComponentInParent<UIMoney>(true)) bar->Setup(false, false, true, false);
}

void TutStepSecondRoomEnergy::LateUpdate() {
    host::GameObject* copy = _objFakeEnergy.Get();
    // The copy's own active flag is the switch: when Showing has turned it off, nothing is moved
    // here.
    if (!copy || !copy->activeSelf()) return;
    if (host::GameObject* energy = Counter()) copy->transform()->SetPosition(energy->transform()->position());
}

void TutStepSecondRoomEnergy::OnSecondRoomEnergyNextClick() {
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

}  // namespace velmo
