#pragma once
// IsoDirect: the four directions a decoration or character faces. Turning wraps with one correction of
// plus or minus 4 (Calculator::Rotate).

namespace velmo {

struct IsoDirect {
    static constexpr int FL = 0;  // front-left
    static constexpr int FR = 1;  // front-right
    static constexpr int BR = 2;  // back-right
    static constexpr int BL = 3;  // back-left
};

}  // namespace velmo
