#pragma once
// ToggleGroup: keeps at most one of its toggles on (exactly one unless allowSwitchOff). Toggles join
// through Toggle::SetGroup while they are active.

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Turns every other toggle off (with or without their value-changed events).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff: the first toggle goes on when none is, and only the first of several stays.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Members() const;
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace host
