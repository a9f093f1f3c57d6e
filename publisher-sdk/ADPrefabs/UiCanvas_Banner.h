#pragma once
// UiCanvas_Banner: the simulator's banner, shown on OpenBanner and closed on HiddenBanner or its close.

#include "publisher-sdk/ADPrefabs/AdPlaceholder.h"

namespace VeySDK {

class UiCanvas_Banner : public AdPlaceholder {
public:
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override;

protected:
    std::vector<ClientEventType> Events() const override;
};

}  // namespace VeySDK
