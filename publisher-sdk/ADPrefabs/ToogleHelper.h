#pragma once
// ToogleHelper: a switch on a placeholder between claiming with a video (claim button and sign shown,
// close hidden) and closing without one. Each press flips IsSelected and announces SelectVideo or
// SelectNoVideo on the event bus.

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"

namespace VeySDK {

class ToogleHelper : public host::Behaviour {
public:
    host::Ref<host::GameObject> BtnClaim;
    host::Ref<host::GameObject> BtnClose;
    host::Ref<host::GameObject> ObjSign;
    host::Ref<host::Button> BtnToggle;
    bool IsSelected = false;

    void ShowToggle();
    bool GetIsSelected() const { return IsSelected; }
    // What a press of BtnToggle does.
    void OnToggle();

protected:
    void Start() override;
};

}  // namespace VeySDK
