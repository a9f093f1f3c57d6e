#pragma once
// UIOxTab: a tab that sits on a button. Clicking the button makes it the group's current tab, which
// makes its button impossible to press (and wears the effect's disabled look) until another tab is
// chosen.
//
//   tab->group = tabs;        // scene data, before the tab is created
//   tab->isDefault = true;    // chosen as soon as it is created

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class Button;
}

namespace tarn::ui {

class UIButton;
class UIOxTabBaseEffect;
class UIOxTabGroup;

class UIOxTab : public host::Behaviour {
public:
    host::Ref<UIOxTabGroup> group;
    host::Ref<UIOxTabBaseEffect> effect;
    bool isDefault = false;
    // Listen to the button's clicks from creation on.
    bool autoAddListener = true;
    // The toolkit button and the UIButton of the same object, looked up when the tab is created.
    host::Ref<host::Button> btn;
    host::Ref<UIButton> uiButton;

    // The button's click: makes this the group's current tab. Finds a missing button first and listens
    // to it from then on.
    void OnBaseClick();

    // Whether the button can be pressed (false without a button).
    bool Interaction() const;
    // Sets the button (and the UIButton), then shows the effect's Enable or Disable look. Nothing without
    // a button.
    void SetInteraction(bool value);
    // The tab's button exists and cannot be pressed.
    bool IsCurrentTab() const;

protected:
    void Awake() override;

private:
    void FindButtons();
    void Listen();
};

}  // namespace tarn::ui
