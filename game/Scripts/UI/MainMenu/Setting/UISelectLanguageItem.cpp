/*
 * Shows one language as a tappable row and switches the game to it on a tap. BuildTemplate creates
 * the row and wires its button to OnClick; the list then passes in the controller and, through
 * Setup, the language code. OnClick reports to the list only after the language was accepted.
 */
#include "game/Scripts/UI/MainMenu/Setting/UISelectLanguageItem.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/Setting/UISelectLanguage.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"

namespace velmo {

void UISelectLanguageItem::SetController(UISelectLanguage* controller) { _controller = controller; }

void UISelectLanguageItem::SetWidgets(host::Text* name, tarn::utils::OxToggle* check) {
    _txtName = name;
    _tglCheck = check;
}

// The code doubles as the text key, so "zh-CN" looks up its own display name. The tick is compared
// with the current language only here, so a language change shows once the row is set up again.
void UISelectLanguageItem::Setup(const std::string& code) {
    languageCode_ = code;
    if (host::Text* name = _txtName.Get())
        name->SetText(LingoLocalizationManager::GetString(code, LocalizationCategory::SettingPopup));
    if (tarn::utils::OxToggle* check = _tglCheck.Get())
        check->SetVisible(LingoLocalizationManager::Table().currentLanguage() == code);
}

// Also false when the row has no tick widget.
bool UISelectLanguageItem::IsTicked() const { return _tglCheck && _tglCheck->Visible(); }

void UISelectLanguageItem::OnClick() {
    // The language has to be in force before the list is told, because the list reopens the menu
    // and its screens take their texts from the new language. A refused code leaves the popup
    // open.
    if (!LingoLocalizationManager::SetLanguage(languageCode_)) return;
    if (UISelectLanguage* list = _controller.Get()) list->OnSelectLanguage(this);
}

host::GameObject* UISelectLanguageItem::BuildTemplate() {
    using L = SceneLook;
    host::GameObject* root = host::DefaultControls::CreateUIObject(UISelectLanguage::kItemTemplate);
    auto* rect = root->GetComponent<host::RectTransform>();
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({400, 72});
    root->AddComponent<host::LoopListItem>();
    // Children sit on the row's centre: the row's pivot is its top edge, where the list lines it up.
    host::Image* face = host::DefaultControls::CreateImage("Background", root->transform());
    L::Place(face->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 72});
    face->SetColor({1, 1, 1, 1});
    tarn::ui::UISkin::Shape(*face, "panel");
    auto* button = root->AddComponent<host::Button>();
    // The button sits on the root while the picture is a child, so its graphic has to be named.
    button->SetTargetGraphic(face);
    tarn::ui::UISkin::PressFeedback(*button);
    host::Text* name = L::Label("Name", root->transform(), 26, L::kTextPrimary);
    // Leaves the tick its own space: the name spans -176 to 120 from the centre of the 400 wide
    // row, and the tick spans 140 to 180.
    L::Place(name->gameObject(), {0.5f, 0.5f}, {-28, 0}, {296, 56});
    name->SetAlignment(host::TextAnchor::MiddleLeft);
    host::Image* tick = L::Icon("Check", root->transform(), "icon_tick", L::kPrimary);
    L::Place(tick->gameObject(), {1, 0.5f}, {-40, 0}, {40, 40});
    // Placed on the tick's own object; Setup sets it and IsTicked reads it back.
    auto* check = tick->gameObject()->AddComponent<tarn::utils::OxToggle>();

    auto* item = root->AddComponent<UISelectLanguageItem>();
    item->SetWidgets(name, check);
    // The click handler holds a checked reference, so a tap after the row is gone does nothing.
    const host::Ref<UISelectLanguageItem> self(item);
    button->onClick().Subscribe([self] {
        if (self) self->OnClick();
    });
    return root;
}

}  // namespace velmo
