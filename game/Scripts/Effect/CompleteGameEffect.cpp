/*
 * Switches the effect's object on or off; Show skips an empty callback.
 */
#include "game/Scripts/Effect/CompleteGameEffect.h"

#include "host/core/GameObject.h"

namespace velmo {

void CompleteGameEffect::Show(std::function<void()> callback) {
    gameObject()->SetActive(true);
    if (callback) callback();
}

void CompleteGameEffect::Hide() { gameObject()->SetActive(false); }

}  // namespace velmo
