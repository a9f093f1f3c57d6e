/*
 * Builds the account popup's template and runs its sign-in buttons. BuildTemplate lays out a
 * Facebook button above a slot shared by Google Play and Apple, hands the labels and rows to the
 * dialog through Bind, and routes the clicks to it. The button texts start empty: each time the
 * popup is about to show, Setup fills them in the current language and brings up the Google Play
 * row. A click on any of the three raises the scene's input blocker.
 */
#include "game/Scripts/GamePlay/SceneController/Login/UILoginDlg.h"

#include <string_view>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggleGroup.h"

namespace velmo {

namespace {

using L = SceneLook;

// The channels are the hex bytes divided by 255: 59, 89 and 152 give 0.231, 0.349 and 0.596.
const host::Color kFacebook{0.231f, 0.349f, 0.596f, 1};  // #3B5998
const host::Color kApple{0.1f, 0.1f, 0.1f, 1};

// Made without a caption, since Setup writes the localized one. The button fills its parent, so
// the slot around it sets the size.
host::Button* SignInButton(std::string_view name, host::Transform* parent, host::Color color) {
    host::Button* button = L::Button(name, "", parent, color, 24);
    L::Stretch(button->gameObject());
    return button;
}

// The true also finds a label on an inactive object, so the lookup doesn't depend on which
// platform row is shown.
host::Text* LabelOf(host::Button* button) { return button->gameObject()->GetComponentInChildren<host::Text>(true); }

}  // namespace

host::GameObject* UILoginDlg::BuildTemplate() {
    host::GameObject* root = UIRecordingPopup::BuildTemplate<UILoginDlg>("Account");
    auto* dlg = root->GetComponent<UILoginDlg>();
    // The panel is reached as the title's direct parent, so this breaks if the base template ever
    // nests the title deeper. The cast below is unchecked and relies on the panel being a UI
    // object.
    host::Transform* panel = dlg->Title()->transform()->parent();
    static_cast<host::RectTransform*>(panel)->SetSizeDelta({440, 460});

    host::GameObject* facebookSlot = host::DefaultControls::CreateUIObject("Facebook", panel);
    L::Place(facebookSlot, {0.5f, 0.5f}, {0, 50}, {340, 64});
    host::Button* facebook = SignInButton("BtnFacebook", facebookSlot->transform(), kFacebook);

    // Google Play and Apple take the same place; the group shows one of them.
    host::GameObject* rows = host::DefaultControls::CreateUIObject("Platform", panel);
    L::Place(rows, {0.5f, 0.5f}, {0, -40}, {340, 64});
    auto* group = rows->AddComponent<tarn::ui::UIOxToggleGroup>();
    // Makes one full-size row in the shared slot with its toggle in the group, returns the toggle
    // and hands the button back through the reference parameter. For "Apple" the button is named
    // "BtnApple".
    const auto row = [&](std::string_view name, host::Color color, host::Button*& button) {
        host::GameObject* go = host::DefaultControls::CreateUIObject(name, rows->transform());
        L::Stretch(go);
        button = SignInButton("Btn" + std::string(name), go->transform(), color);
        auto* toggle = go->AddComponent<tarn::ui::UIOxToggle>();
        toggle->group = group;
        return toggle;
    };
    host::Button* apple = nullptr;
    host::Button* googlePlay = nullptr;
    tarn::ui::UIOxToggle* appleRow = row("Apple", kApple, apple);
    tarn::ui::UIOxToggle* googlePlayRow = row("GooglePlay", L::kPrimary, googlePlay);

    dlg->Bind(LabelOf(facebook), LabelOf(googlePlay), LabelOf(apple), googlePlayRow, appleRow);
    const host::Ref<UILoginDlg> self(dlg);
    facebook->onClick().Subscribe(dlg, [self] {
        if (self) self->OnLoginFacebookClick();
    });
    googlePlay->onClick().Subscribe(dlg, [self] {
        if (self) self->OnLoginGPGSClick();
    });
    apple->onClick().Subscribe(dlg, [self] {
        if (self) self->OnLoginIOSClick();
    });
    return root;
}

void UILoginDlg::Bind(host::Text* facebook, host::Text* googlePlay, host::Text* apple,
                      tarn::ui::UIOxToggle* googlePlayRow, tarn::ui::UIOxToggle* appleRow) {
    txtFacebook_ = facebook;
    txtGooglePlay_ = googlePlay;
    txtApple_ = apple;
    oxGooglePlay_ = googlePlayRow;
    oxApple_ = appleRow;
}

// Runs the base step first, then refreshes the texts on every showing, so a language changed in
// between is picked up.
void UILoginDlg::OnShowing() {
    UIRecordingPopup::OnShowing();
    Setup();
}

void UILoginDlg::Setup() {
    const auto text = [](host::Text* label, const char* key, const char* service) {
        if (label)
            label->SetText(LingoLocalizationManager::GetString(key, LocalizationCategory::SceneLogin, service));
    };
    // Facebook and Google Play share one text key and differ only in the service name passed
    // along; Apple has a key of its own.
    text(txtFacebook_.Get(), "txtLoginWith", "Facebook");
    text(txtGooglePlay_.Get(), "txtLoginWith", "Google play");
    text(txtApple_.Get(), "txtSignInWith", "Apple");
    // Showing this row makes it the group's choice, so Apple's row gives way to it in the shared
    // slot.
    if (tarn::ui::UIOxToggle* row = oxGooglePlay_.Get()) row->Show();
}

bool UILoginDlg::GooglePlayRowShown() const {
    // Reads the row's own active flag, not that of its parents, so the answer doesn't depend on
    // the popup being visible.
    return oxGooglePlay_ && oxGooglePlay_->gameObject()->activeSelf();
}

bool UILoginDlg::AppleRowShown() const { return oxApple_ && oxApple_->gameObject()->activeSelf(); }

void UILoginDlg::ShowBlocker() {
    // The blocker belongs to the login scene, while this popup sits on the kept canvas. In a scene
    // without a blocker the click does nothing.
    if (UIInputBlockingPanel::IsInstanceValid()) UIInputBlockingPanel::Instance()->Show(true);
}

void UILoginDlg::OnLoginFacebookClick() { ShowBlocker(); }

void UILoginDlg::OnLoginGPGSClick() { ShowBlocker(); }

void UILoginDlg::OnLoginIOSClick() { ShowBlocker(); }

}  // namespace velmo
