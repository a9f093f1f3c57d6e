/*
 * Maps one event to showing the big native ad and another to closing it; both must be listed in
 * Events to be handled.
 */
#include "publisher-sdk/ADPrefabs/UiCanvas_BigNative.h"

#include "host/core/GameObject.h"

namespace VeySDK {

std::vector<ClientEventType> UiCanvas_BigNative::Events() const {
    return {ClientEventType::OpenBigNative, ClientEventType::HidenBigNative};
}

void UiCanvas_BigNative::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    if (type == ClientEventType::OpenBigNative) gameObject()->SetActive(true);
    if (type == ClientEventType::HidenBigNative) Close();
}

}  // namespace VeySDK
