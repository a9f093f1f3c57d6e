#pragma once
// UISamplePopup: the framework's sample popup: one button hides it, the other asks "Confirm" / "Are you
// sure to buy this item?" with a Yes/No box, and a Yes hides the sample popup too.

#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace tarn::ui {

class UISamplePopup : public UIPopup {
public:
    void OnHideClick();
    void OnBuyClick();
};

}  // namespace tarn::ui
