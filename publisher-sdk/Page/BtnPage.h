#pragma once
// BtnPage: the tab of a demo page: its button (on its own object) announces ShowPagePanel with its
// Index, and its ObjSelected mark shows exactly while that index is the page shown.

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"
#include "publisher-sdk/Eventmanager/IClientEventListener.h"

namespace VeySDK {

class BtnPage : public host::Behaviour, public IClientEventListener {
public:
    int Index = 0;
    host::Ref<host::GameObject> ObjSelected;

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    host::Ref<host::Button> button_;
};

}  // namespace VeySDK
