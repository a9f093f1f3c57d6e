/*
 * Holds the registered toggles and enforces the group's rule by calling back into them.
 * Toggle::Set calls NotifyToggleOn, which switches the others off through their own Set, and those
 * calls in turn query AnyTogglesOn and allowSwitchOff here. The toggle that stays on must
 * therefore already be on before the others are switched off.
 */
#include "host/ui/ToggleGroup.h"

#include <algorithm>

#include "host/ui/Toggle.h"

namespace host {

// Returns a separate list of the members that still resolve, so value-changed handlers may
// register or unregister toggles while a caller loops over it.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (Toggle* toggle = t.Get()) out.push_back(toggle);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    Ref<Toggle> ref(&toggle);
    if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, Ref<Toggle>(&toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* other : Members()) {
        if (other == &toggle) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Members())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Members())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Lifted for the loop, because otherwise the last toggle switched off would turn itself back
    // on.
    allowSwitchOff_ = true;
    for (Toggle* t : Members()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> members = Members();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !members.empty()) {
        members.front()->SetIsOn(true);
        NotifyToggleOn(*members.front());
    }
    const std::vector<Toggle*> active = ActiveToggles();
    // Starts at 1 so the first stays on: with A, B and C on, B and C go off.
    for (std::size_t i = 1; i < active.size(); ++i) active[i]->SetIsOn(false);
}

}  // namespace host
