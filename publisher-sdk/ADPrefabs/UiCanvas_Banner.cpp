/*
 * Shows or closes the banner according to which of its two events arrives; a type handled below
 * must also be listed in Events.
 */
#include "publisher-sdk/ADPrefabs/UiCanvas_Banner.h"

#include "host/core/GameObject.h"

namespace VeySDK {

std::vector<ClientEventType> UiCanvas_Banner::Events() const {
    return {ClientEventType::OpenBanner, ClientEventType::HiddenBanner};
}

void UiCanvas_Banner::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    if (type == ClientEventType::OpenBanner) gameObject()->SetActive(true);
    if (type == ClientEventType::HiddenBanner) Close();
}

}  // namespace VeySDK
