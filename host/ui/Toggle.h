#pragma once
// Toggle: a selectable that flips isOn when clicked and shows its graphic (the check mark) only while
// on. In a group, turning one toggle on turns the others off; a group that does not allow switching off
// keeps one on.
//
//   toggle->onValueChanged().Subscribe([](bool on) { ... });
//   toggle->SetIsOnWithoutNotify(true);   // no value-changed event

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/ui/Selectable.h"

namespace host {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);
    // The graphic shown while on.
    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);

    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void SetToggleGroup(ToggleGroup* group, bool setMember);
    void PlayEffect();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    Event<bool> onValueChanged_;
};

}  // namespace host
