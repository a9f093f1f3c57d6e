/*
 * Shows and hides the background by switching its whole game object on and off.
 */
#include "kit/OverlayLoading/VelmoOverlayLoadingBackground.h"

#include "host/core/GameObject.h"

namespace velmo {

void VelmoOverlayLoadingBackground::Show() {
    gameObject()->SetActive(true);
}

void VelmoOverlayLoadingBackground::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace velmo
