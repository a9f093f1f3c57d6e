#pragma once
// IDecoShadow: what the deco rules need of a silhouette to fill: the decoration it stands for, by that
// decoration's info id, iso position, front-left iso size and whether it hangs on a wall.

#include "host/math/Vector3.h"

namespace velmo {

class IDecoShadow {
public:
    virtual ~IDecoShadow() = default;
    virtual int DecoInfoId() const = 0;
    virtual host::Vector3 DecoIsoPosition() const = 0;
    virtual host::Vector3 DecoFLIsoSize() const = 0;
    virtual bool DecoIsWallHang() const = 0;
};

}  // namespace velmo
