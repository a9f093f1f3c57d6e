#pragma once
// TutorialSkip: the tutorial's skip button. Show pins it to one of the nine points of its parent and
// switches it on after a delay; a press skips the current step (its behaviour decides what skipping
// does) and, unless told otherwise, hides the button.
//
//   skip->Show(host::TextAnchor::LowerCenter, {0, 140}, 500, true);

#include <cstdint>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/ui/RectTransform.h"
#include "host/ui/TextAnchor.h"

namespace velmo {

class TutorialSkip : public host::Behaviour {
public:
    host::Ref<host::RectTransform> _rTrans;
    bool _inactiveAfterClick = true;

    // Upper left is the first point, lower right the last; the position is from that point.
    void Show(host::TextAnchor alignment, host::Vector2 anchorPosition, int milisecondDelay, bool inactiveAfterClick);
    void Hide();
    // The button's press: nothing without a current step.
    void OnButtonClick();

private:
    std::uint64_t showSerial_ = 0;  // a show's delayed switch-on runs only while no later show or hide came
};

}  // namespace velmo
