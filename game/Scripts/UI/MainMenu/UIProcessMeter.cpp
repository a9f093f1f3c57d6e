#include "game/Scripts/UI/MainMenu/UIProcessMeter.h"

#include <cmath>

#include "host/text/Format.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

void UIProcessMeter::SetWidgets(host::Image* meter, host::Text* text) {
    _imgMeter = meter;
    _txtMeter = text;
}

void UIProcessMeter::Setup(float ratio, const std::string& text) {
    SetupProcess(ratio);
    SetupText(text);
}

void UIProcessMeter::SetupProcess(float ratio) {
    if (host::Image* meter = _imgMeter.Get()) meter->SetFillAmount(ratio);
}

void UIProcessMeter::SetupText(const std::string& text) {
    if (host::Text* label = _txtMeter.Get()) label->SetText(text);
}

std::string UIProcessMeter::PercentText(float ratio) {
    // The ratio of 2 of 3 rooms is a float a hair under 2/3; floor it as the player counts it.
    const int percent = static_cast<int>(std::floor(static_cast<double>(ratio) * 100.0 + 1e-4));
    return host::Format("{0}%", percent);
}

}  // namespace velmo
