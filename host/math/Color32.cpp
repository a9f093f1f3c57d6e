/*
 * Converts float colours to bytes and prints byte colours as numbers.
 */
#include "host/math/Color32.h"

#include <cmath>
#include <ostream>

#include "host/math/Mathf.h"

namespace host {

namespace {
std::uint8_t ToByte(float component) {
    // NaN would pass through Clamp01, whose comparisons are both false, and casting it to an
    // integer is undefined.
    if (std::isnan(component)) return 0;
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(component) * 255.0f));
}
}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::ostream& operator<<(std::ostream& out, Color32 c) {
    // Without the widening to int, the stream would print each byte as a character.
    return out << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

}  // namespace host
