#pragma once
// HandTouchSetting: where and how a tapping hand is shown, as a plain record kept with step data.

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace velmo {

struct HandTouchSetting {
    bool IsShow = true;
    host::Vector2 Position{0, 0};
    host::Vector3 EulerAngle{0, 0, 0};
};

}  // namespace velmo
