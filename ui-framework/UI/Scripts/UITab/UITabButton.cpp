/*
 * Sends clicks, the default choice and calls from code to the group's ChangeTab, which calls
 * Deselect on the old tab and Select on the new one. Awake looks up the effect and joins the group
 * before Start may select the default tab, so that first selection already has its look.
 */
#include "ui-framework/UI/Scripts/UITab/UITabButton.h"

#include "host/core/Debug.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/UI/Scripts/UITab/UITabEffect.h"
#include "ui-framework/UI/Scripts/UITab/UITabGroup.h"

namespace tarn::ui {

void UITabButton::Awake() {
    effect = GetComponent<UITabEffect>();
    if (UITabGroup* g = group.Get())
        g->Subcribe(this);
    else
        host::Debug::LogException("Pls add tab group");
}

void UITabButton::Start() {
    if (UITabGroup* g = group.Get(); g && isDefault) g->ChangeTab(this, false);
}

void UITabButton::OnPointerClick(host::PointerEventData&) {
    if (UITabGroup* g = group.Get()) g->ChangeTab(this, true);
    // No sound without an audio manager (a screen shown in a tool or a test).
    if (!soundSelected.empty() && audio::AudioManager::IsInstanceValid())
        audio::AudioManager::Instance()->PlaySFX(soundSelected);
}

void UITabButton::ActiveMe() {
    if (UITabGroup* g = group.Get()) g->ChangeTab(this, false);
}

void UITabButton::Select(bool triggerEvent) {
    // The event comes before the look and the flag: on a first selection a handler still reads
    // IsSelected as false, although the group's Current() already gives this tab.
    if (triggerEvent) onTabSelected.Invoke();
    if (UITabEffect* e = effect.Get()) e->Play(true);
    IsSelected = true;
}

void UITabButton::Deselect(bool triggerEvent) {
    if (triggerEvent) onTabDeselected.Invoke();
    if (UITabEffect* e = effect.Get()) e->Play(false);
    IsSelected = false;
}

}  // namespace tarn::ui
