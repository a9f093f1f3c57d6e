#pragma once
// ScreenBounding: the rectangle the pan-zoom camera must keep its view in. Its object's transform is the
// centre; roomSize is the width and height in that transform's local units. Min and Max are the world
// positions of the lower-left and upper-right corners, as of the last CalcMinMax (at start, at every
// enable, and whenever a caller asks).
//
//   area->SetCenter({x, y});
//   area->CalcMinMax();   // SetCenter alone leaves the corners where they were

#include "host/core/Behaviour.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace velmo {

class ScreenBounding : public host::Behaviour {
public:
    // Scene data, or set by the room scene around its rooms.
    host::Vector2 roomSize;

    host::Vector3 Min() const { return min_; }
    host::Vector3 Max() const { return max_; }

    // Recomputes Min and Max from roomSize and the transform as it is now.
    void CalcMinMax();
    // Moves the area's object to the world point (x, y, 0).
    void SetCenter(host::Vector2 center);

protected:
    void OnEnable() override;
    void Start() override;

private:
    host::Vector3 min_;
    host::Vector3 max_;
};

}  // namespace velmo
