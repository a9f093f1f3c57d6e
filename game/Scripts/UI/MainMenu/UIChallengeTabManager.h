#pragma once
// UIChallengeTabManager: the switch between the Challenge view's daily challenge tab and its find-out tab,
// and the looks of their two buttons: the chosen one lit with a white label, the other dim with the
// inactive colour. It opens on the challenge tab.
//
//   manager->OnFindoutTabClick();   // bound to the find-out button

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
class UIMainMenuFindoutTab;

class UIChallengeTabManager : public host::Behaviour {
public:
    struct Widgets {
        UIChallengeTab* ChallengeTab = nullptr;
        UIMainMenuFindoutTab* FindoutTab = nullptr;
        host::Image* BtnChallenge = nullptr;
        host::Image* BtnFindout = nullptr;
        host::Text* TxtChallenge = nullptr;
        host::Text* TxtFindout = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    host::Ref<host::Sprite> _sprActive;
    host::Ref<host::Sprite> _sprInActive;
    host::Color _colorInactive{1, 1, 1, 1};

    void Start() override;
    void OnChallengeTabClick();
    void OnFindoutTabClick();

    bool IsFindoutActive() const { return findoutActive_; }

private:
    void Light(bool findout);

    host::Ref<UIChallengeTab> _challengeTab;
    host::Ref<UIMainMenuFindoutTab> _findoutTab;
    host::Ref<host::Image> _btnChallenge, _btnFindout;
    host::Ref<host::Text> _txtChallenge, _txtFindout;
    bool findoutActive_ = false;
};

}  // namespace velmo
