#pragma once
// VisibilityState: where a view, popup or animated component is between shown and hidden.

namespace tarn::ui {

enum class VisibilityState { Showing = 0, Shown = 1, Hiding = 2, Hidden = 3 };

}  // namespace tarn::ui
