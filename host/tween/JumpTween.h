#pragma once
// JumpTween: moves a position to an end point in `jumps` hops of height `power`. x and z move evenly;
// y rises and falls on each hop (OutQuad both ways) while it also eases towards the end height. The
// tween's own ease (OutQuad unless set) warps the time of the whole jump.

#include "host/math/Vector3.h"
#include "host/tween/AccessorTween.h"

namespace host::detail {

class JumpTween final : public AccessorTween<Vector3> {
public:
    JumpTween(Getter getter, Setter setter, Vector3 end, float power, int jumps, float seconds);

    bool Startup() override;

protected:
    void Apply(double at) override;

private:
    Vector3 end_;
    float power_;
    int jumps_;
};

}  // namespace host::detail
