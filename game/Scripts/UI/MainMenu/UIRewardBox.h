#pragma once
// UIRewardBox: the reward chest of a theme: a preview of a reward not earned yet, a reward ready to open
// (punching, with its glow), or a reward already taken (the open sprite). The card sets it up from the
// theme's status and hands it the click action.
//
//   box->Setup(UIRewardBox::State::ReadyToOpen, [card] { if (card) card->OnRewardBoxClick(); });

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include <functional>

#include "game/Scripts/Audio/AudioName.h"
#include "game/Scripts/Network/Controllers/RoomThemeStatus.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"

namespace velmo {

class UIRewardBox : public host::Behaviour {
public:
    enum class State { Preview = 0, ReadyToOpen = 1, Opened = 2 };

    struct Widgets {
        host::Image* RewardBox = nullptr;
        host::Button* Button = nullptr;
        host::Behaviour* PunchEffect = nullptr;  // runs while enabled
        host::GameObject* ReadyToOpenEffect = nullptr;
        host::GameObject* OpenEffect = nullptr;
    };
    // Template data; the effects are switched off at once.
    void SetWidgets(const Widgets& widgets);

    std::function<void()> ActionOnBoxClick;
    // An opened box stays clickable (to preview what it held).
    bool CanClickOnOpened = true;
    host::Ref<host::Sprite> _sprIconBox;
    host::Ref<host::Sprite> _sprIconBoxOpened;
    QLX::AudioName _sfxTapPrevew = QLX::AudioName::Tap;
    QLX::AudioName _sfxTapOpen = QLX::AudioName::Congratulation;

    // The box state of a theme status; none for a value outside the three.
    static bool StateOf(RoomThemeStatus status, State& state);

    void Setup(State state, std::function<void()> action);
    // Bound to the box button: the action, then the sound of the state it left the box in.
    void OnRewardBoxClick();
    // The open effect for that many seconds.
    void ShowOpenEffect(float seconds);
    void DisableAllEffect();

    State state() const { return _state; }
    host::Button* button() const { return _btnRewardBox.Get(); }
    host::Image* image() const { return _imgRewardBox.Get(); }

protected:
    void Awake() override;

private:
    host::Routine HideOpenEffectAfter(float seconds);

    host::Ref<host::Image> _imgRewardBox;
    host::Ref<host::Button> _btnRewardBox;
    host::Ref<host::Behaviour> _punchEffect;
    host::Ref<host::GameObject> _objReadyToOpenEffect;
    host::Ref<host::GameObject> _objOpenEffect;
    State _state = State::Preview;
    host::RoutineHandle openEffect_;
};

}  // namespace velmo
