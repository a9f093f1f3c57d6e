#pragma once
// DemoPanel: the common part of the SDK demo scene's panels: its Btn_Back closes (deactivates) the
// panel, and when the panel starts it wires its other buttons (Wire).

#include <functional>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"

namespace VeySDK {

class DemoPanel : public host::Behaviour {
public:
    host::Ref<host::Button> Btn_Back;

protected:
    void Start() override;
    virtual void Wire() = 0;
    // Runs the action on each click of the button, while this panel lives.
    void On(const host::Ref<host::Button>& button, std::function<void()> action);
};

}  // namespace VeySDK
