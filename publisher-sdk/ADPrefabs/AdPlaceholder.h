#pragma once
// AdPlaceholder: the common part of the simulator's placeholder ads (UiCanvas_*), each a canvas that
// listens on the event bus and stands where the channel would show its ad. When created it registers
// its events, takes its close button, sets the canvas group on its object to full alpha, adds the close
// handler, and deactivates itself; it shows on its open event and closes (deactivates) from its close
// button or its hide event. When destroyed it unregisters. It keeps receiving events while inactive.

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"
#include "publisher-sdk/Eventmanager/IClientEventListener.h"

namespace VeySDK {

class AdPlaceholder : public host::Behaviour, public IClientEventListener {
public:
    // The child holding the close button, where the placeholder takes it from.
    static constexpr const char* kClosePath = "Panel/AD/Close";

    host::Button* closeButton() const { return closeButton_.Get(); }
    // Deactivates the placeholder.
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual std::vector<ClientEventType> Events() const = 0;
    // The button on kClosePath unless the placeholder names its own.
    virtual host::Button* FindCloseButton() const;
    // What the close button does: close.
    virtual void OnCloseClicked() { Close(); }

private:
    host::Ref<host::Button> closeButton_;
};

}  // namespace VeySDK
