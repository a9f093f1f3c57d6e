/*
 * Types a label's text by giving a tween the whole string and a setter that writes each partial
 * one to the label.
 */
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialDoTextSetting.h"

#include <algorithm>
#include <utility>

#include "host/tween/Ease.h"
#include "host/tween/TextReveal.h"
#include "host/tween/Tweens.h"

namespace velmo {

float TutorialDoTextSetting::Seconds(const std::string& text) const {
    // At the default speed 100 characters take 4 s, while 10 would take 0.4 s and are raised to
    // 1.3 s.
    return std::max(_talkSpeed * static_cast<float>(host::VisibleCharacterCount(text)), kMinimumSeconds);
}

void TutorialDoTextSetting::StopTyping() {
    // A tween that is no longer active leaves the label alone, so a text set on it since then
    // stays.
    if (!_tweener.IsActive()) return;
    _tweener.Kill();
    _tweener = host::Tween();
    if (host::Text* label = _txt.Get()) label->SetText(_originalText);
}

void TutorialDoTextSetting::Show() {
    // Must come before the label is read: a typing cut short would otherwise leave its partial
    // text to be saved as the original.
    StopTyping();
    host::Text* label = _txt.Get();
    if (!label) return;
    _originalText = label->text();
    label->SetText(std::string());
    const host::Ref<host::Text> target(label);
    _tweener = host::Tweens::Text(
                   [target](std::string shown) {
                       if (host::Text* t = target.Get()) t->SetText(std::move(shown));
                   },
                   _originalText, Seconds(_originalText))
                   .SetEase(host::Ease::Linear)
                   .SetDelay(_delay)
                   .SetLoops(_loops)
                   .SetUpdate(true)
                   .SetTarget(label);
}

void TutorialDoTextSetting::OnDisable() {
    StopTyping();
}

}  // namespace velmo
