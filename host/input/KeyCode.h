#pragma once
// KeyCode: the keys the game reads. The Android back button arrives as Escape.

namespace host {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    LeftControl,
    LeftAlt,
};

}  // namespace host
