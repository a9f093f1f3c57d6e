#pragma once
// Page: one page of a demo panel, shown exactly while ShowPagePanel names its Index. It starts hidden.

#include "host/core/Behaviour.h"
#include "publisher-sdk/Eventmanager/IClientEventListener.h"

namespace VeySDK {

class Page : public host::Behaviour, public IClientEventListener {
public:
    int Index = 0;

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace VeySDK
