#pragma once
// UiCanvas_Inters: the simulator's interstitial, shown on OpenInters until its close.

#include "publisher-sdk/ADPrefabs/AdPlaceholder.h"

namespace VeySDK {

class UiCanvas_Inters : public AdPlaceholder {
public:
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override;

protected:
    std::vector<ClientEventType> Events() const override { return {ClientEventType::OpenInters}; }
};

}  // namespace VeySDK
