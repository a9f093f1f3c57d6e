#pragma once
// UIProcessMeter: a progress bar with a text. Cards pass the ratio and "{0}%" of its floored percent.
// Either widget may be missing; that half is then skipped.
//
//   meter->Setup(2.0f / 3, "66%");

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace velmo {

class UIProcessMeter : public host::Behaviour {
public:
    // Template data: a filled image and the label.
    void SetWidgets(host::Image* meter, host::Text* text);

    void Setup(float ratio, const std::string& text);
    void SetupProcess(float ratio);
    void SetupText(const std::string& text);

    // The card's text for a ratio: floor(ratio x 100) and "%".
    static std::string PercentText(float ratio);

private:
    host::Ref<host::Image> _imgMeter;
    host::Ref<host::Text> _txtMeter;
};

}  // namespace velmo
