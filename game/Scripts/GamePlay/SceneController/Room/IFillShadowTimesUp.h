#pragma once
// IFillShadowTimesUp: what the room clock calls when a countdown runs out (the puzzle's lose or
// continue sequence).

namespace velmo {

class IFillShadowTimesUp {
public:
    virtual ~IFillShadowTimesUp() = default;
    virtual void SetupTimesUp() = 0;
};

}  // namespace velmo
