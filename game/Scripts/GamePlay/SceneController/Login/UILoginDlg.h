#pragma once
// UILoginDlg: the popup "Login" behind the login scene's account button. It offers sign-in with Facebook
// and with Google Play (the Apple row shares its place and stays hidden). No sign-in service is wired:
// each button only puts up the input blocker with its loading mark, which lifts itself after 7 s.
//
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Login));

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"
#include "game/Scripts/UI/Common/UIRecordingPopup.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"

namespace velmo {

class UILoginDlg : public UIRecordingPopup {
public:
    // The template: the popup frame with its close button, holding the Facebook button, then the Google
    // Play and Apple rows of one group. Register it under kTemplateName.
    static constexpr const char* kTemplateName = "LoginPopup";
    static host::GameObject* BuildTemplate();

    // The three labels, then the Google Play row shown.
    void Setup();
    void OnLoginFacebookClick();
    void OnLoginGPGSClick();
    void OnLoginIOSClick();

    // Which platform row the group shows.
    bool GooglePlayRowShown() const;
    bool AppleRowShown() const;

    // Scene data.
    void Bind(host::Text* facebook, host::Text* googlePlay, host::Text* apple, tarn::ui::UIOxToggle* googlePlayRow,
              tarn::ui::UIOxToggle* appleRow);

    void OnShowing() override;

private:
    static void ShowBlocker();

    host::Ref<host::Text> txtFacebook_;
    host::Ref<host::Text> txtGooglePlay_;
    host::Ref<host::Text> txtApple_;
    host::Ref<tarn::ui::UIOxToggle> oxGooglePlay_;
    host::Ref<tarn::ui::UIOxToggle> oxApple_;
};

}  // namespace velmo
