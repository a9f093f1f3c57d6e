#pragma once
// UIRecordingPopup: the base of the popups whose real screens come later. It shows a title and a close
// button and counts its shows; the parameter of the last show stays readable (Parameter()), so the room
// can be played against it and tests can see what was asked for.
//
//   engine.templates().Register("SettingPopup", [] { return UIRecordingPopup::BuildTemplate<UISettingPopup>("Settings"); });

#include <string>
#include <string_view>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class UIRecordingPopup : public tarn::ui::UIPopup {
public:
    int ShowCount() const { return showCount_; }
    host::Text* Title() const { return title_.Get(); }
    host::Button* CloseButton() const { return close_.Get(); }

    void OnShowing() override { ++showCount_; }

    // A popup template of class Popup: a dim overlay, a panel with the title and a close button that
    // calls the popup's OnCloseClick.
    template <class Popup>
    static host::GameObject* BuildTemplate(std::string_view title) {
        host::GameObject* root = BuildFrame(title);
        auto* popup = root->AddComponent<Popup>();
        static_cast<UIRecordingPopup*>(popup)->BindFrame(root);
        return root;
    }

protected:
    void SetTitle(const std::string& text);

private:
    // The template's objects, without the popup component.
    static host::GameObject* BuildFrame(std::string_view title);
    void BindFrame(host::GameObject* root);

    host::Ref<host::Text> title_;
    host::Ref<host::Button> close_;
    int showCount_ = 0;
};

}  // namespace velmo
