#pragma once
// RotateMode: how a rotation tween reads its end value (Euler angles in degrees).

namespace host {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation, never more than 180 degrees per axis
    FastBeyond360,  // exactly from the start angles to the end angles, full turns included
    WorldAxisAdd,   // adds the end angles to the start rotation about the world axes
    LocalAxisAdd,   // adds the end angles to the start rotation about its own axes
};

}  // namespace host
