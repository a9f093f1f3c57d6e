#pragma once
// UIRoomTabManager: the switch between the room view's Room, Theme and Challenge tabs and the looks of
// their three buttons: the chosen one lit with a white label, the others dim with the inactive colour.
//
//   manager->OnThemeTabClick();   // bound to the Theme button

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace velmo {

class UIChallengeTab;
class UIRoomTab;
class UIThemeTab;

class UIRoomTabManager : public host::Behaviour {
public:
    enum class Tab { Room, Theme, Challenge, None };

    struct Widgets {
        UIRoomTab* RoomTab = nullptr;
        UIThemeTab* ThemeTab = nullptr;
        UIChallengeTab* ChallengeTab = nullptr;
        host::Image* BtnRoom = nullptr;
        host::Image* BtnTheme = nullptr;
        host::Image* BtnChallenge = nullptr;
        host::Text* TxtRoom = nullptr;
        host::Text* TxtTheme = nullptr;
        host::Text* TxtChallenge = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    host::Ref<host::Sprite> _sprActive;
    host::Ref<host::Sprite> _sprInActive;
    host::Color _colorInactive{1, 1, 1, 1};

    void OnRoomTabClick();
    void OnThemeTabClick();
    void OnChallengeTabClick();
    // Leaves the room view for the find-out tab: all three tabs and buttons off.
    void OnFindoutTabClick();

    // The tab whose button is lit; None after the find-out tab.
    Tab ActiveTab() const { return active_; }

private:
    void Light(Tab tab);

    host::Ref<UIRoomTab> _roomTab;
    host::Ref<UIThemeTab> _themeTab;
    host::Ref<UIChallengeTab> _challengeTab;
    host::Ref<host::Image> _btnRoom, _btnTheme, _btnChallenge;
    host::Ref<host::Text> _txtRoom, _txtTheme, _txtChallenge;
    Tab active_ = Tab::Room;
};

}  // namespace velmo
