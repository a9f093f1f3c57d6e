/*
 * Shows the interstitial for whatever event arrives, since it subscribes to just one.
 */
#include "publisher-sdk/ADPrefabs/UiCanvas_Inters.h"

#include "host/core/GameObject.h"

namespace VeySDK {

void UiCanvas_Inters::OnClientEventHandler(ClientEventType, const std::vector<std::any>&) {
    gameObject()->SetActive(true);
}

}  // namespace VeySDK
