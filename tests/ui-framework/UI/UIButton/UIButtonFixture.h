/*
 * Builds the button, plays the finger and keeps two ordered logs for tests to compare with lists
 * of short names. Each pointer call posts one event for pointer 0 and then runs a frame, so a
 * script also moves time on as it goes. A behaviour that runs is logged in ran by its own action
 * and in notices by the static hook, which holds this fixture's address and so must not outlive
 * it.
 */
#pragma once
// A toolkit button with a UIButton beside it in the middle of the screen (500, 400), all seven behaviours
// enabled and recorded: what each behaviour's callback saw, and the process-wide notices.

#include <string>
#include <vector>

#include "host/ui/Button.h"
#include "tests/ui-framework/UI/UITab/UITabFixture.h"
#include "ui-framework/UI/Scripts/UIButton/UIButton.h"

namespace tarn::ui::testing {

class UIButtonFixture : public UITabFixture {
public:
    static constexpr host::Vector2 kOn{500, 400};
    static constexpr host::Vector2 kOff{100, 100};

    UIButtonFixture() {
        // The reset comes before the hook is set, so it cannot undo it.
        UIButton::ResetProcessState();
        UIButton::OnUIButtonAction = [this](UIButton*, UIButtonBehaviorType type) {
            notices.push_back(Name(type));
        };
    }
    ~UIButtonFixture() override {
        // The vectors die before the base class does, so the engine has to go here: a callback
        // raised while the world is torn down would otherwise write to a log that is already gone.
        engine.reset();
        UIButton::ResetProcessState();
    }

    static std::string Name(UIButtonBehaviorType type) {
        switch (type) {
            case UIButtonBehaviorType::OnClick:
                return "click";
            case UIButtonBehaviorType::OnDoubleClick:
                return "double";
            case UIButtonBehaviorType::OnLongClick:
                return "long";
            case UIButtonBehaviorType::OnPointerEnter:
                return "enter";
            case UIButtonBehaviorType::OnPointerExit:
                return "exit";
            case UIButtonBehaviorType::OnPointerDown:
                return "down";
            case UIButtonBehaviorType::OnPointerUp:
                return "up";
        }
        return "?";
    }

    // Built as a screen's data is, with the editor's defaults and every behaviour on.
    UIButton* MakeButton(const std::string& name = "Button") {
        host::BuildScope build(engine->world());
        host::Button* toolkit = host::DefaultControls::CreateButton(name, canvas->transform());
        auto* button = toolkit->gameObject()->AddComponent<UIButton>();
        // Gives the 1 s long click and the 0.2 s double click window that the tests time against;
        // a constructed button has 0 for both.
        button->Reset();
        for (UIButtonBehavior* b :
             {&button->OnClick, &button->OnDoubleClick, &button->OnLongClick, &button->OnPointerEnter,
              &button->OnPointerExit, &button->OnPointerDown, &button->OnPointerUp}) {
            b->Enabled = true;
            // Captured by value, since the action runs long after this loop variable is gone.
            const std::string seen = Name(b->BehaviorType());
            b->OnTrigger.SetAction([this, seen](host::GameObject*) { ran.push_back(seen); });
        }
        return button;
    }

    // Frames of 1/60 s for that many seconds.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    void Press(host::Vector2 at) {
        host::PointerInput::Instance().Press(0, at);
        Frame();
    }
    void Move(host::Vector2 at) {
        host::PointerInput::Instance().Move(0, at);
        Frame();
    }
    void Release(host::Vector2 at) {
        host::PointerInput::Instance().Release(0, at);
        Frame();
    }

    std::vector<std::string> ran;
    std::vector<std::string> notices;
};

}  // namespace tarn::ui::testing
