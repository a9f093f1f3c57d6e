#pragma once
// UISampleView: the framework's sample view; it adds nothing to UIView.

#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace tarn::ui {

class UISampleView : public UIView {};

}  // namespace tarn::ui
