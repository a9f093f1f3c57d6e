/*
 * Switches between the three tabs by showing one and hiding the others, then repaints the buttons.
 * Each click handler ends in Light, which records the active tab and derives the look of all three
 * buttons from it, so the handlers keep no button state of their own. Tabs and widgets that are
 * not set are skipped.
 */
#include "game/Scripts/UI/MainMenu/UIRoomTabManager.h"

#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "game/Scripts/UI/MainMenu/UIThemeTab.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

void UIRoomTabManager::SetWidgets(const Widgets& w) {
    _roomTab = w.RoomTab;
    _themeTab = w.ThemeTab;
    _challengeTab = w.ChallengeTab;
    _btnRoom = w.BtnRoom;
    _btnTheme = w.BtnTheme;
    _btnChallenge = w.BtnChallenge;
    _txtRoom = w.TxtRoom;
    _txtTheme = w.TxtTheme;
    _txtChallenge = w.TxtChallenge;
}

// Show runs even when this tab is already the active one, so tapping it again sets its list up
// anew.
void UIRoomTabManager::OnRoomTabClick() {
    if (UIRoomTab* room = _roomTab.Get()) room->Show();
    if (UIThemeTab* theme = _themeTab.Get()) theme->Hide();
    if (UIChallengeTab* challenge = _challengeTab.Get()) challenge->Hide();
    Light(Tab::Room);
}

void UIRoomTabManager::OnThemeTabClick() {
    if (UIRoomTab* room = _roomTab.Get()) room->Hide();
    if (UIChallengeTab* challenge = _challengeTab.Get()) challenge->Hide();
    if (UIThemeTab* theme = _themeTab.Get()) theme->Show();
    Light(Tab::Theme);
}

void UIRoomTabManager::OnChallengeTabClick() {
    if (UIChallengeTab* challenge = _challengeTab.Get()) challenge->Show();
    if (UIRoomTab* room = _roomTab.Get()) room->Hide();
    if (UIThemeTab* theme = _themeTab.Get()) theme->Hide();
    Light(Tab::Challenge);
}

void UIRoomTabManager::OnFindoutTabClick() {
    if (UIRoomTab* room = _roomTab.Get()) room->Hide();
    if (UIThemeTab* theme = _themeTab.Get()) theme->Hide();
    if (UIChallengeTab* challenge = _challengeTab.Get()) challenge->Hide();
    Light(Tab::None);
}

// Repaints every button on each call instead of only the two that change. Tab::None equals none of
// the three compared values, so it dims them all; Tab::Theme lights the second and dims the first
// and third.
void UIRoomTabManager::Light(Tab tab) {
    active_ = tab;
    const auto look = [this, tab](Tab mine, host::Image* button, host::Text* label) {
        const bool lit = mine == tab;
        if (button) button->SetSprite(lit ? _sprActive : _sprInActive);
        if (label) label->SetColor(lit ? host::Color{1, 1, 1, 1} : _colorInactive);
    };
    look(Tab::Room, _btnRoom.Get(), _txtRoom.Get());
    look(Tab::Theme, _btnTheme.Get(), _txtTheme.Get());
    look(Tab::Challenge, _btnChallenge.Get(), _txtChallenge.Get());
}

}  // namespace velmo
