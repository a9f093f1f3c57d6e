/*
 * Keeps an on/off value in step with a group and a graphic. A click goes through SetIsOn to Set,
 * which stores the value, lets the group switch other members off or refuse the change, then
 * updates the graphic and raises the event. Registration with the group follows the enabled state,
 * while group_ survives a disable.
 */
#include "host/ui/Toggle.h"

#include "host/ui/Graphic.h"
#include "host/ui/ToggleGroup.h"

namespace host {

ToggleGroup* Toggle::group() const {
    return group_.Get();
}
Graphic* Toggle::graphic() const {
    return graphic_.Get();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect();
}

void Toggle::SetGroup(ToggleGroup* group) {
    SetToggleGroup(group, true);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember) {
    // Leaves the old group before group_ is overwritten, because afterwards it could no longer be
    // reached.
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    if (setMember) group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    // Stored before the group is told: members being switched off ask AnyTogglesOn, and finding
    // this one on lets them stay off.
    isOn_ = value;
    if (ToggleGroup* g = group_.Get(); g && isActiveAndEnabled()) {
        // A group that must keep one on turns this one back on when it was the last.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    PlayEffect();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic_.Get()) {
        Color tint = g->tint();
        tint.a = isOn_ ? 1.0f : 0.0f;
        g->SetTint(tint);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group_.Get(), false);
    PlayEffect();
}

void Toggle::OnDisable() {
    // Leave the group, but remember it for the next enable.
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
    Selectable::OnDisable();
}

}  // namespace host
