/*
 * Switches between two tabs by showing one and hiding the other, then has Light record the choice
 * and repaint both buttons. The start and the button handlers share this path, so the visible tab
 * and the lit button change together.
 */
#include "game/Scripts/UI/MainMenu/UIChallengeTabManager.h"

#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutTab.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

void UIChallengeTabManager::SetWidgets(const Widgets& w) {
    _challengeTab = w.ChallengeTab;
    _findoutTab = w.FindoutTab;
    _btnChallenge = w.BtnChallenge;
    _btnFindout = w.BtnFindout;
    _txtChallenge = w.TxtChallenge;
    _txtFindout = w.TxtFindout;
}

void UIChallengeTabManager::Start() { OnChallengeTabClick(); }

// This also runs when the Challenge view is shown, so it has to bear repeating: each call sets the
// challenge tab up anew, even if it is already open.
void UIChallengeTabManager::OnChallengeTabClick() {
    if (UIChallengeTab* challenge = _challengeTab.Get()) challenge->Show();
    if (UIMainMenuFindoutTab* findout = _findoutTab.Get()) findout->Hide();
    Light(false);
}

void UIChallengeTabManager::OnFindoutTabClick() {
    if (UIChallengeTab* challenge = _challengeTab.Get()) challenge->Hide();
    if (UIMainMenuFindoutTab* findout = _findoutTab.Get()) findout->Show();
    Light(true);
}

void UIChallengeTabManager::Light(bool findout) {
    // One flag drives both buttons with opposite values, so exactly one is lit.
    findoutActive_ = findout;
    const auto look = [this](bool lit, host::Image* button, host::Text* label) {
        if (button) button->SetSprite(lit ? _sprActive : _sprInActive);
        if (label) label->SetColor(lit ? host::Color{1, 1, 1, 1} : _colorInactive);
    };
    look(!findout, _btnChallenge.Get(), _txtChallenge.Get());
    look(findout, _btnFindout.Get(), _txtFindout.Get());
}

}  // namespace velmo
