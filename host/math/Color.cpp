/*
 * Gives Color its indexed component access, its clamped blend on top of LerpUnclamped, and its
 * text form.
 */
#include "host/math/Color.h"

#include <ostream>
#include <stdexcept>

#include "host/math/Mathf.h"

namespace host {

float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color index must be 0 to 3");
    }
}

float Color::operator[](int index) const {
    // The cast lets this overload share the switch and its range check; the reference is only
    // read, so a const object is never changed.
    return const_cast<Color&>(*this)[index];
}

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace host
