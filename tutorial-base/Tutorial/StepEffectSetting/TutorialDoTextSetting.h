#pragma once
// TutorialDoTextSetting: types its label's text in, character by character on real time: over
// max(_talkSpeed x the characters, 1.3) seconds, linear, after _delay, with rich-text tags appearing
// whole. A new show, or the setting's object switching off, stops the typing and puts the whole text
// back, so a step shown again types the whole text again.

#include <string>

#include "host/core/Ref.h"
#include "host/tween/Tween.h"
#include "host/ui/Text.h"
#include "tutorial-base/Tutorial/Basic/TutorialStepSetting.h"

namespace velmo {

class TutorialDoTextSetting : public TutorialStepSetting {
public:
    static constexpr float kMinimumSeconds = 1.3f;

    host::Ref<host::Text> _txt;
    float _talkSpeed = 0.04f;  // seconds per character
    float _delay = 0;
    int _loops = 0;
    std::string _originalText;

    void Show() override;

    // The typing's length for a text.
    float Seconds(const std::string& text) const;
    const host::Tween& Tweener() const { return _tweener; }

protected:
    void OnDisable() override;
    // Ends a typing still running with the whole text on the label.
    void StopTyping();

private:

    host::Tween _tweener;
};

}  // namespace velmo
