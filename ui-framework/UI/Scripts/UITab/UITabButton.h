#pragma once
// UITabButton: a clickable tab of a UITabGroup. A click selects it (deselecting the one before) with its
// events and a sound; each state has its look through the UITabEffect on the same object.
//
//   tab->group = bottomBar;
//   tab->onTabSelected.Subscribe([] { ShowRoomsView(); });   // scene data, before the tab is created
//   tab->isDefault = true;                                   // selected before its first frame, silently

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/ui/EventHandlers.h"

namespace tarn::ui {

class UITabEffect;
class UITabGroup;

class UITabButton : public host::Behaviour, public host::IPointerClickHandler {
public:
    host::Ref<UITabGroup> group;
    bool isDefault = false;
    // The sound effect of a click; empty: none.
    std::string soundSelected = "Tap";
    host::Event<> onTabSelected;
    host::Event<> onTabDeselected;
    // The effect on the same object, looked up when the tab is created.
    host::Ref<UITabEffect> effect;
    bool IsSelected = false;

    // Selects this tab through the group, raising the events, then plays soundSelected.
    void OnPointerClick(host::PointerEventData& eventData) override;
    // Selects this tab through the group without events or sound.
    void ActiveMe();
    // What the group does to its tabs: the event (only with triggerEvent), then the look.
    void Select(bool triggerEvent);
    void Deselect(bool triggerEvent);

protected:
    // Finds the effect and joins the group.
    void Awake() override;
    // The default tab starts selected.
    void Start() override;
};

}  // namespace tarn::ui
