/*
 * Shows the settings panel and passes its controls on to the audio manager, the stored
 * preferences, other popups and the channel SDK. BuildTemplate creates and wires the widgets once,
 * and each showing then copies the saved state into the switches without raising their events. The
 * music and sound handlers flip the audio manager's mute state, while the notification handler
 * stores what its switch shows. The language list is a hidden sheet over the same panel, and going
 * back closes it before the popup itself.
 */
#include "game/Scripts/UI/MainMenu/Setting/UISettingPopup.h"

#include <string>

#include "game/Scripts/Audio/AudioName.h"
#include "game/Scripts/Common/GameLinks.h"
#include "game/Scripts/Common/KeyPlayerPrefSetting.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/Setting/UISelectLanguage.h"
#include "game/Scripts/UI/MainMenu/Setting/UISelectLanguageItem.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/core/Debug.h"
#include "host/core/Templates.h"
#include "host/device/Application.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/scroll/InputField.h"
#include "host/ui/scroll/LoopListView.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

using L = SceneLook;

// Null when there is no audio manager; Setup then shows both switches as on, and the switch
// handlers do nothing.
tarn::audio::AudioManager* Audio() {
    return tarn::audio::AudioManager::IsInstanceValid() ? tarn::audio::AudioManager::Instance() : nullptr;
}

void PlayTap() {
    if (tarn::audio::AudioManager* audio = Audio()) audio->PlaySFX(QLXUtil::EnumName(QLX::AudioName::TapButton));
}

std::string Text(const char* key) { return LingoLocalizationManager::GetString(key, LocalizationCategory::SettingPopup); }

}  // namespace

// Runs on every showing, so the switches pick up changes made since the popup was last open.
void UISettingPopup::OnShowing() {
    UIPopup::OnShowing();
    Setup();
}

void UISettingPopup::Setup() {
    tarn::audio::AudioManager* audio = Audio();
    // Set without notifying because the change handler flips the mute state: a normal set would
    // undo the very state being shown. The switch is the reverse of the mute flag, so on means not
    // muted.
    if (host::Toggle* music = w_.tglMusicBg.Get()) music->SetIsOnWithoutNotify(!(audio && audio->IsMuteMusic()));
    if (host::Toggle* sound = w_.tglSoundSfx.Get()) sound->SetIsOnWithoutNotify(!(audio && audio->IsMuteSfx()));
    // The stored value is reversed too: 0 means on and 1 means off, so a player with nothing
    // stored starts with notifications on.
    if (host::Toggle* notice = w_.tglNotification.Get())
        notice->SetIsOnWithoutNotify(host::PlayerPrefs::GetInt(KeyPlayerPrefSetting::NOTICE_KEY, 0) == 0);
    // The popup may have been closed with the list open; it is to start on its main panel.
    if (UISelectLanguage* languages = w_.selectLanguage.Get()) languages->Hide();
}

void UISettingPopup::OnMusicBgTglChange() {
    tarn::audio::AudioManager* audio = Audio();
    if (!audio) return;
    // The new state comes from the audio manager and not from the switch, which is why Setup has
    // to bring the two into line first.
    const bool wasMuted = audio->IsMuteMusic();
    PlayTap();
    audio->MuteMusic(!wasMuted);
    // Past this line the music has just been unmuted; after muting there is nothing to start.
    if (!wasMuted) return;
    // Only the menu has its music to come back to; a room or the theme scene keeps its own.
    VelmoSceneManager* scenes = VelmoSceneManager::Instance();
    if (scenes && scenes->CurrentScene() == QLXUtil::EnumName(QLXDefine::SceneName::scene_menu))
        audio->PlayMusic(QLXUtil::EnumName(QLX::AudioName::Menu), QLXDefine::AudioVolumBackground);
}

void UISettingPopup::OnSoundSfxTglChange() {
    tarn::audio::AudioManager* audio = Audio();
    if (!audio) return;
    const bool wasMuted = audio->IsMuteSfx();
    // Played before the mute state changes, so the tap that turns the sound off can still be
    // heard.
    PlayTap();
    audio->MuteSfx(!wasMuted);
}

void UISettingPopup::OnNotificationTglChange() {
    PlayTap();
    const host::Toggle* notice = w_.tglNotification.Get();
    // Unlike the two audio handlers this one reads the switch: on stores 0, off stores 1, and a
    // missing switch also stores 1.
    host::PlayerPrefs::SetInt(KeyPlayerPrefSetting::NOTICE_KEY, notice && notice->isOn() ? 0 : 1);
}

void UISettingPopup::OnSocialClick() { tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Social)); }

void UISettingPopup::OnLanguageClick() {
    if (UISelectLanguage* languages = w_.selectLanguage.Get()) {
        languages->Show();
        // Show makes the rows only the first time, so later openings need this to move the tick to
        // the current language. It comes second because Refresh does nothing until the list is
        // made.
        languages->Refresh();
    }
}

void UISettingPopup::OnCreditClick() {
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::MoreGame));
}

void UISettingPopup::OnTermsOfUseClick() {
    const std::string page = GameLinks::Load().TermsOfUse;
    // The page comes from the game's link data and may be unset; then an error is logged and no
    // browser is opened.
    if (page.empty()) {
        host::Debug::LogError("Settings: no terms-of-use page is set");
        return;
    }
    host::Application::OpenURL(page);
}

void UISettingPopup::OnRedeemButtonClick() {
    host::InputField* field = w_.txtRedeem.Get();
    if (!field) return;
    // An empty field is answered with a message to the player and never reaches the SDK.
    if (field->text().empty()) {
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtRedemptionCode", LocalizationCategory::NONE),
            tarn::ui::AlertType::Normal);
        return;
    }
    // Copied before the field is cleared, since the code is still needed for the call below.
    const std::string code = field->text();
    field->SetText("");
    if (!VEYSDKHandler::IsInstanceValid()) {
        host::Debug::LogError("Settings: no channel glue to redeem a code with");
        return;
    }
    VEYSDKHandler::Instance()->CodeRedemption(code);
}

// True means the press was used up: the first one closes the language list and the popup stays;
// the next one goes to the base popup.
bool UISettingPopup::OnBackClick() {
    if (UISelectLanguage* languages = w_.selectLanguage.Get(); languages && languages->IsShown()) {
        languages->Hide();
        return true;
    }
    return UIPopup::OnBackClick();
}

namespace {

constexpr float kPanelWidth = 480;
// The rows below are placed by their distance from the top edge. The lowest, centred at 580 and 60
// high, ends at 610 and leaves 40 free, so a further row needs a taller panel.
constexpr float kPanelHeight = 650;

// The handler type is left open so that inherited methods fit as well as the popup's own. The
// popup is looked up at each click, and a click after it is gone does nothing; `button` itself
// must not be null.
template <class F>
void OnClick(host::Button* button, host::Ref<UISettingPopup> self, F handler) {
    button->onClick().Subscribe([self, handler] {
        if (UISettingPopup* popup = self.Get()) (popup->*handler)();
    });
}

// A row of the three switches: the glyph, the label and the switch on the right.
host::Toggle* SwitchRow(host::Transform* panel, const char* name, const char* icon, const char* label, float y) {
    host::GameObject* row = host::DefaultControls::CreateUIObject(name, panel);
    L::Place(row, {0.5f, 1}, {0, y}, {416, 64});
    host::Image* glyph = L::Icon("Icon", row->transform(), icon, L::kSecondary);
    L::Place(glyph->gameObject(), {0, 0.5f}, {24, 0}, {44, 44});
    host::Text* text = L::Label("Label", row->transform(), 26, L::kTextPrimary);
    // Placed by its centre, so x is the wanted left edge 64 plus half the width of 220; the label
    // then spans 64 to 284 and clears the switch, which starts at 416 - 48 - 44 = 324.
    L::Place(text->gameObject(), {0, 0.5f}, {64 + 110, 0}, {220, 48});
    text->SetAlignment(host::TextAnchor::MiddleLeft);
    text->SetText(Text(label));
    host::Toggle* toggle = L::Switch("Switch", row->transform());
    L::Place(toggle->gameObject(), {1, 0.5f}, {-48, 0}, {88, 44});
    return toggle;
}

// A button of the two-by-two block: a glyph over nothing, its label beside it.
host::Button* LinkButton(host::Transform* panel, const char* name, const char* icon, const char* label,
                         host::Vector2 at) {
    host::Button* button = L::Button(name, Text(label), panel, L::Role::Secondary, 22);
    L::Place(button->gameObject(), {0.5f, 1}, at, {200, 64});
    if (host::Text* text = button->GetComponentInChildren<host::Text>(true)) {
        auto* rect = L::Stretch(text->gameObject());
        // The inset of 52 clears the glyph, which is centred at 30, is 34 wide and so ends at 47.
        rect->SetOffsetMin({52, 0});
        rect->SetOffsetMax({-8, 0});
        // Translations differ in length; a long one shrinks from 22 down to 16 to fit the button.
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(16);
        text->SetResizeTextMaxSize(22);
    }
    host::Image* glyph = L::Icon("Icon", button->transform(), icon);
    L::Place(glyph->gameObject(), {0, 0.5f}, {30, 0}, {34, 34});
    return button;
}

// The language list over the whole panel: its title, a back button and the rows.
UISelectLanguage* LanguageList(host::Transform* panel, UISettingPopup* popup) {
    host::Image* sheet = L::Panel("SelectLanguage", panel);
    L::Stretch(sheet->gameObject());
    host::Text* title = L::Label("Title", sheet->transform(), 32, L::kTitle);
    L::Place(title->gameObject(), {0.5f, 1}, {0, -52}, {300, 56});
    title->SetText(Text("txtLanguage"));
    host::Button* back = L::Button("BtnBack", "", sheet->transform(), L::Role::Secondary, 18);
    L::Place(back->gameObject(), {0, 1}, {48, -52}, {56, 56});
    // The button comes with a label even for an empty text; only the arrow is to be seen here.
    if (host::Text* label = back->GetComponentInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    host::Image* glyph = L::Icon("Icon", back->transform(), "icon_back");
    L::Place(glyph->gameObject(), {0.5f, 0.5f}, {0, 0}, {30, 30});

    host::LoopListView* list = L::VerticalList("LanguageScroll", sheet->transform(), 16);
    host::RectTransform* rect = list->gameObject()->GetComponent<host::RectTransform>();
    rect->SetOffsetMin({32, 32});
    // The title and the back button end 52 + 28 = 80 below the top edge, so the rows start 24
    // under them.
    rect->SetOffsetMax({-32, -104});

    // The component sits on the sheet itself, so its Show and Hide switch the title, the back
    // button and the rows together.
    auto* languages = sheet->gameObject()->AddComponent<UISelectLanguage>();
    languages->SetController(popup);
    languages->SetScroll(list);
    const host::Ref<UISelectLanguage> ref(languages);
    back->onClick().Subscribe([ref] {
        if (ref) ref->Hide();
    });
    // Starts closed; the rows are not made until Show is called.
    sheet->gameObject()->SetActive(false);
    return languages;
}

// The gift-code field: a white box with the typed text and the hint while it is empty.
host::InputField* RedeemField(host::Transform* panel, float y) {
    host::Image* box = host::DefaultControls::CreateImage("RedeemField", panel);
    L::Place(box->gameObject(), {0.5f, 1}, {-46, y}, {236, 60});
    box->SetColor({1, 1, 1, 1});
    tarn::ui::UISkin::Shape(*box, "panel");
    host::Text* hint = L::Label("Placeholder", box->transform(), 22, L::kTextSecondary);
    host::RectTransform* hintRect = L::Stretch(hint->gameObject());
    // The typed text below uses the same insets, so it begins exactly where the hint stood.
    hintRect->SetOffsetMin({16, 0});
    hintRect->SetOffsetMax({-16, 0});
    hint->SetAlignment(host::TextAnchor::MiddleLeft);
    hint->SetText(Text("txtRedeemHint"));
    host::Text* typed = L::Label("Text", box->transform(), 22, L::kTextPrimary);
    host::RectTransform* typedRect = L::Stretch(typed->gameObject());
    typedRect->SetOffsetMin({16, 0});
    typedRect->SetOffsetMax({-16, 0});
    typed->SetAlignment(host::TextAnchor::MiddleLeft);
    auto* field = box->gameObject()->AddComponent<host::InputField>();
    field->SetTargetGraphic(box);
    field->SetTextComponent(typed);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(UISettingPopup::kRedeemCharacterLimit);
    return field;
}

}  // namespace

host::GameObject* UISettingPopup::BuildTemplate() {
    L::PopupParts parts = L::Popup("Setting", {kPanelWidth, kPanelHeight}, Text("txtSettings"));
    host::Transform* panel = parts.panel->transform();
    auto* popup = parts.root->AddComponent<UISettingPopup>();
    const host::Ref<UISettingPopup> self(popup);
    OnClick(parts.close, self, &UISettingPopup::OnCloseClick);

    Widgets w;
    // The three rows are 64 high and 72 apart, which leaves 8 between them.
    w.tglMusicBg = SwitchRow(panel, "Music", "icon_music", "txtMusic", -128);
    w.tglSoundSfx = SwitchRow(panel, "Sound", "icon_sound", "txtSound", -200);
    w.tglNotification = SwitchRow(panel, "Notification", "icon_bell", "txtNotification", -272);
    // The new value is ignored, as the handler works out the state itself. Setup's silent writes
    // do not come through here.
    w.tglMusicBg->onValueChanged().Subscribe([self](bool) {
        if (self) self->OnMusicBgTglChange();
    });
    w.tglSoundSfx->onValueChanged().Subscribe([self](bool) {
        if (self) self->OnSoundSfxTglChange();
    });
    w.tglNotification->onValueChanged().Subscribe([self](bool) {
        if (self) self->OnNotificationTglChange();
    });

    // The four buttons form a grid: 200 wide at -108 and 108, 64 high at -360 and -440, with a gap
    // of 16 both ways.
    OnClick(LinkButton(panel, "BtnLanguage", "icon_globe", "txtLanguage", {-108, -360}), self,
            &UISettingPopup::OnLanguageClick);
    OnClick(LinkButton(panel, "BtnSocial", "icon_heart", "txtSocial", {108, -360}), self,
            &UISettingPopup::OnSocialClick);
    OnClick(LinkButton(panel, "BtnCredit", "icon_games", "txtCredit", {-108, -440}), self,
            &UISettingPopup::OnCreditClick);
    OnClick(LinkButton(panel, "BtnTermsOfUse", "icon_page", "txtTermsOfUse", {108, -440}), self,
            &UISettingPopup::OnTermsOfUseClick);

    host::Image* divider = host::DefaultControls::CreateImage("Divider", panel);
    L::Place(divider->gameObject(), {0.5f, 1}, {0, -510}, {416, 3});
    divider->SetColor(L::kBorder);
    // Only a line to look at, so it takes no touches.
    divider->SetRaycastTarget(false);
    host::Image* gift = L::Icon("GiftIcon", panel, "icon_gift", L::kPrimary);
    L::Place(gift->gameObject(), {0.5f, 1}, {-194, -580}, {40, 40});
    w.txtRedeem = RedeemField(panel, -580);
    host::Button* redeem = L::Button("BtnRedeem", Text("txtRedeem"), panel, L::Role::Primary, 24);
    // Fits beside the code field: the field ends at -46 + 118 = 72 and this button starts at 148 -
    // 64 = 84.
    L::Place(redeem->gameObject(), {0.5f, 1}, {148, -580}, {128, 60});
    OnClick(redeem, self, &UISettingPopup::OnRedeemButtonClick);

    // Made last because later children are drawn on top, and the open list has to cover all the
    // controls above.
    w.selectLanguage = LanguageList(panel, popup);
    // Bound once the widgets are filled in; Setup and the handlers reach them only through this.
    popup->Bind(w);
    return parts.root;
}

// The row template is registered along with the popup because the language list asks for it by
// name when it is first shown.
void UISettingPopup::RegisterTemplates(host::Templates& templates) {
    templates.Register(kTemplateName, BuildTemplate);
    templates.Register(UISelectLanguage::kItemTemplate, UISelectLanguageItem::BuildTemplate);
}

}  // namespace velmo
