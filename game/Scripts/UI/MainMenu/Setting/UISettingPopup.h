#pragma once
// UISettingPopup: the settings popup "Setting", opened without a parameter from the menu and from a room.
// It switches music, sound effects and the notification preference ("Tarn_Notice": 1 off, 0 or absent
// on), opens the language list, the social popup "Social", the more-games popup "MoreGame" and the
// terms-of-use page, and hands a typed gift code to the channel. Every showing sets the switches from
// the stored flags without running their handlers and hides the language list. Escape closes the
// language list first, then the popup.
//
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Setting));

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class InputField;
class Templates;
class Toggle;
}  // namespace host

namespace velmo {

class UISelectLanguage;

class UISettingPopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "SettingPopup";
    // The longest gift code the field takes.
    static constexpr int kRedeemCharacterLimit = 64;

    // The popup's template for the portrait window, and the language row template it copies.
    static host::GameObject* BuildTemplate();
    static void RegisterTemplates(host::Templates& templates);

    // Scene data; each may be none.
    struct Widgets {
        host::Ref<UISelectLanguage> selectLanguage;
        host::Ref<host::Toggle> tglMusicBg;
        host::Ref<host::Toggle> tglSoundSfx;
        host::Ref<host::Toggle> tglNotification;
        host::Ref<host::InputField> txtRedeem;
    };
    void Bind(const Widgets& widgets) { w_ = widgets; }
    const Widgets& Bound() const { return w_; }

    void OnShowing() override;
    // The switches from the stored flags, without their handlers; the language list hidden.
    void Setup();

    void OnMusicBgTglChange();
    void OnSoundSfxTglChange();
    void OnNotificationTglChange();
    void OnSocialClick();
    void OnLanguageClick();
    void OnCreditClick();
    void OnTermsOfUseClick();
    void OnRedeemButtonClick();

    // The language list when it is open, else the popup.
    bool OnBackClick() override;

private:
    Widgets w_;
};

}  // namespace velmo
