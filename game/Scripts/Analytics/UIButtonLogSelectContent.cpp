/*
 * Subscribes LogSelectContent to a button's clicks at Awake, using the button set in the scene or
 * else looking one up on the same object.
 */
#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"

namespace velmo {

void UIButtonLogSelectContent::Awake() {
    if (!_btn) _btn = host::Ref<host::Button>(GetComponent<host::Button>());
    host::Button* button = _btn.Get();
    if (!button) {
        host::Debug::LogError("UIButtonLogSelectContent on " + gameObject()->name() + " has no button");
        return;
    }
    button->onClick().Subscribe(this, [this] { LogSelectContent(); });
}

}  // namespace velmo
