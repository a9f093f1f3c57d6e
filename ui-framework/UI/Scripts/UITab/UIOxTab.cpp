/*
 * Passes a button's click on to the tab group and keeps no flag of its own for being current: a
 * tab is current while its button exists and is not interactable, so SetInteraction(false) is what
 * marks it.
 */
#include "ui-framework/UI/Scripts/UITab/UIOxTab.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "ui-framework/UI/Scripts/UIButton/UIButton.h"
#include "ui-framework/UI/Scripts/UITab/UIOxTabBaseEffect.h"
#include "ui-framework/UI/Scripts/UITab/UIOxTabGroup.h"

namespace tarn::ui {

void UIOxTab::Awake() {
    if (!btn) FindButtons();
    if (autoAddListener) Listen();
    // Takes the same path as a click, so the group must be set by now or the default is not
    // chosen.
    if (isDefault) OnBaseClick();
}

void UIOxTab::FindButtons() {
    btn = GetComponent<host::Button>();
    uiButton = GetComponent<UIButton>();
}

void UIOxTab::Listen() {
    if (host::Button* b = btn.Get()) b->onClick().Subscribe(this, [this] { OnBaseClick(); });
}

void UIOxTab::OnBaseClick() {
    if (!btn) {
        // Subscribes even when autoAddListener is off.
        FindButtons();
        Listen();
    }
    if (UIOxTabGroup* g = group.Get()) g->ChangeTab(this);
}

bool UIOxTab::Interaction() const {
    return btn && btn->interactable();
}

void UIOxTab::SetInteraction(bool value) {
    host::Button* b = btn.Get();
    if (!b) return;
    b->SetInteractable(value);
    if (UIButton* animated = uiButton.Get()) animated->SetInteractable(value);
    if (UIOxTabBaseEffect* e = effect.Get()) e->Play(value);
}

bool UIOxTab::IsCurrentTab() const {
    return btn && !btn->interactable();
}

}  // namespace tarn::ui
