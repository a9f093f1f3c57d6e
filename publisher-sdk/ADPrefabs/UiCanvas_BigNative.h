#pragma once
// UiCanvas_BigNative: the simulator's big native ad, shown on OpenBigNative and closed on HidenBigNative
// or its close.

#include "publisher-sdk/ADPrefabs/AdPlaceholder.h"

namespace VeySDK {

class UiCanvas_BigNative : public AdPlaceholder {
public:
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override;

protected:
    std::vector<ClientEventType> Events() const override;
};

}  // namespace VeySDK
