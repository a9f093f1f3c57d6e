#pragma once
// UISettingSocial: the account panel of the settings. Only its copy button works: it copies the text of
// the identifier label to the clipboard and says so. The sign-in buttons have no service behind them and
// do nothing, and nothing fills the identifier label, so the settings screen does not show the panel.
//
//   panel->OnCopyFirebaseIdClick();

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class Text;
}

namespace velmo {

class UISettingSocial : public host::Behaviour {
public:
    // Scene data.
    void SetIdLabel(host::Text* label);

    void OnCopyFirebaseIdClick();
    void OnFacebookLoginClick() {}
    void OnGooglePlayLoginClick() {}
    void OnAppleLoginClick() {}
    void RefreshStatus() {}

private:
    host::Ref<host::Text> _txtFirebaseId;
};

}  // namespace velmo
