#pragma once
// KeyCode: the keys the game reads. The Android back button arrives as Escape, its home button as Home.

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
    Home,
};

}  // namespace host
