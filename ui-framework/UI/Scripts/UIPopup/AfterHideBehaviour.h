#pragma once
// AfterHideBehaviour: what becomes of a popup's object once it has hidden.

namespace tarn::ui {

enum class AfterHideBehaviour {
    Disable = 0,  // kept for the next show
    Destroy = 1,  // destroyed; the next show of its name builds a new one
};

}  // namespace tarn::ui
