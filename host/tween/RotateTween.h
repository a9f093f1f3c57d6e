#pragma once
// RotateTween: a tween of a rotation towards Euler angles (degrees), in one of the rotate modes. The
// start angles are those of the rotation when the tween first plays.

#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/tween/AccessorTween.h"
#include "host/tween/RotateMode.h"

namespace host::detail {

class RotateTween final : public AccessorTween<Quaternion> {
public:
    RotateTween(Getter getter, Setter setter, Vector3 endAngles, float seconds, RotateMode mode);

    bool Startup() override;
    void SetFrom(bool relative) override;

protected:
    void Apply(double at) override;

private:
    RotateMode mode_;
    Vector3 startAngles_;
    Vector3 end_;
    Vector3 change_;
};

}  // namespace host::detail
