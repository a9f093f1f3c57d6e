#pragma once
// PunchTween: shakes a vector value about its start and settles back on it. The value swings to the
// full punch, then to the opposite side and back, `vibrato` times a second, each swing smaller and a
// little slower than the one before; `elasticity` (0 to 1) scales the swings to the opposite side. The
// ease shapes each swing.

#include <vector>

#include "host/math/Vector3.h"
#include "host/tween/AccessorTween.h"

namespace host::detail {

class PunchTween final : public AccessorTween<Vector3> {
public:
    PunchTween(Getter getter, Setter setter, Vector3 punch, float seconds, int vibrato, float elasticity);

protected:
    void Apply(double at) override;

private:
    std::vector<Vector3> offsets_;  // where each swing ends, from the start value; the last is zero
    std::vector<float> durations_;
};

}  // namespace host::detail
