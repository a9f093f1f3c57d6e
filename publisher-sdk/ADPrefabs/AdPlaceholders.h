#pragma once
// AdPlaceholders: builds the simulator's placeholder ads, each plainly marked as a test ad: a banner bar
// at the bottom, full-screen interstitial and rewarded panels, a big native panel, the float icon and a
// settings panel, each its own canvas above the game's with a close button. They are registered as
// templates under their component's name ("UiCanvas_Banner", ...).
//
//   AdPlaceholders::EnsureMade();   // once per process: all six under a kept object with a Helper

#include "host/core/GameObject.h"

namespace VeySDK {

class AdPlaceholders {
public:
    static constexpr const char* kObjectName = "VeySDK AD Placeholders";
    // Above the game's canvases, below the toast.
    static constexpr int kSortingOrder = 900;

    // Makes the six placeholders under a kept object with a Helper, unless a Helper lives already.
    // Returns the Helper's object.
    static host::GameObject* EnsureMade();
    // Registers the six templates with the current engine (again, harmlessly).
    static void RegisterTemplates();
};

}  // namespace VeySDK
