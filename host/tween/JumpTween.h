#pragma once
// JumpTween: moves a position to an end point in `jumps` hops of height `power`. x and z move evenly;
// y rises and falls on each hop (OutQuad both ways) while it also eases towards the end height. The
// tween's own ease (OutQuad unless set) warps the time of the whole jump.

#include <functional>

#include "host/math/Vector3.h"
#include "host/tween/TweenRecord.h"

namespace host::detail {

class JumpTween final : public TweenRecord {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    JumpTween(Getter getter, Setter setter, Vector3 end, float power, int jumps, float seconds);

    bool Startup() override;

protected:
    bool ApplyTween(double prevPosition, int prevCompletedLoops, int newCompletedSteps,
                    bool useInversePosition, TweenUpdateMode mode) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 start_;
    Vector3 end_;
    float power_;
    int jumps_;
};

}  // namespace host::detail
