#pragma once
// RotateTween: a tween of a rotation towards Euler angles (degrees), in one of the rotate modes. The
// start angles are those of the rotation when the tween first plays.

#include <functional>

#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/tween/RotateMode.h"
#include "host/tween/TweenRecord.h"

namespace host::detail {

class RotateTween final : public TweenRecord {
public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(Quaternion)>;

    RotateTween(Getter getter, Setter setter, Vector3 endAngles, float seconds, RotateMode mode);

    bool Startup() override;
    void SetFrom(bool relative) override;

protected:
    bool ApplyTween(double prevPosition, int prevCompletedLoops, int newCompletedSteps,
                    bool useInversePosition, TweenUpdateMode mode) override;

private:
    Getter getter_;
    Setter setter_;
    RotateMode mode_;
    Vector3 start_;
    Vector3 end_;
    Vector3 change_;
    bool hasStart_ = false;
};

}  // namespace host::detail
