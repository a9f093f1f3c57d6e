/*
 * Subscribes to a tab's selected event at Awake, using the tab set in the scene or else looking
 * one up on the same object.
 */
#include "game/Scripts/Analytics/UITabButtonLogSelectContent.h"

#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"

namespace velmo {

void UITabButtonLogSelectContent::Awake() {
    if (!_btn) _btn = host::Ref<tarn::ui::UITabButton>(GetComponent<tarn::ui::UITabButton>());
    tarn::ui::UITabButton* tab = _btn.Get();
    // Still empty when the lookup found no tab; the component then stays unsubscribed.
    if (!tab) {
        host::Debug::LogError("UITabButtonLogSelectContent on " + gameObject()->name() + " has no tab");
        return;
    }
    tab->onTabSelected.Subscribe(this, [this] { LogSelectContent(); });
}

void UITabButtonLogSelectContent::LogSelectContent() const {
    // The name is all the step works out; nothing is sent.
    [[maybe_unused]] const std::string contentType = QLXUtil::EnumName(_contentType);
}

}  // namespace velmo
