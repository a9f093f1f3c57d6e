#pragma once
// AlertType: how a toast alert is coloured.

namespace tarn::ui {

enum class AlertType { Normal = 0, Error = 1 };

}  // namespace tarn::ui
