/*
 * Places the skip button, switches it on after a wait, and passes a press on to the manager's
 * current step. Show and Hide both raise a serial that the wait compares when it ends: a Show with
 * serial 1 followed by a Hide raising it to 2 leaves the button off.
 */
#include "tutorial-base/Tutorial/Basic/TutorialSkip.h"

#include "host/core/GameObject.h"
#include "kit/Utils/UI/RectTransformUtils.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"

namespace velmo {

void TutorialSkip::Show(host::TextAnchor alignment, host::Vector2 anchorPosition, int milisecondDelay,
                        bool inactiveAfterClick) {
    _inactiveAfterClick = inactiveAfterClick;
    if (host::RectTransform* rect = _rTrans.Get()) {
        RectTransformUtils::SetAlignment(rect, alignment);
        rect->SetAnchoredPosition(anchorPosition);
    }
    const std::uint64_t serial = ++showSerial_;
    TutorialWait::Then(milisecondDelay, [self = host::Ref<TutorialSkip>(this), serial] {
        if (self && self->showSerial_ == serial) self->gameObject()->SetActive(true);
    });
}

void TutorialSkip::Hide() {
    ++showSerial_;
    gameObject()->SetActive(false);
}

void TutorialSkip::OnButtonClick() {
    if (!TutorialManager::IsInstanceValid()) return;
    TutorialStep* step = TutorialManager::Instance()->CurrentStep();
    if (!step) return;
    // Hides before skipping, so a skip handler that shows the button again is not undone by this
    // press.
    if (_inactiveAfterClick) Hide();
    step->Skip();
}

}  // namespace velmo
