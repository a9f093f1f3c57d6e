#pragma once
// UIWonderPopupLook: the frame the four wonder popups share, for the 540 x 960 window: the dimmed
// backdrop, a paper panel with the title on a ribbon across its top edge, and the pop-in and pop-out of
// the game's popups. The popups add their own rows inside the panel.
//
//   UIWonderPopupLook::Frame frame = UIWonderPopupLook::BuildFrame("WonderMessagePopup", {440, 420});
//   host::Button* ok = UIWonderPopupLook::AddButton(frame.panel, "BtnOk", "OK", Role::Primary, {0, -150});

#include <string_view>

#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace host {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace host

namespace velmo {

class UIWonderPopupLook {
public:
    struct Frame {
        host::GameObject* root = nullptr;  // stretched, with its canvas, raycaster and popup controller
        host::Transform* panel = nullptr;  // the panel; its centre is (0, 0)
        host::GameObject* titleRow = nullptr;
        host::Text* title = nullptr;
    };

    // The frame with a panel of that size, centred a little below the window's middle.
    static Frame BuildFrame(std::string_view name, host::Vector2 panelSize);
    // A button of the role centred at `at` of its parent, its label 26 px white, best fit.
    static host::Button* AddButton(host::Transform* parent, std::string_view name, std::string_view label,
                                   tarn::ui::UISkin::Role role, host::Vector2 at, host::Vector2 size = {188, 68});
    // A label centred at `at`, wrapping and shrinking to fit its box.
    static host::Text* AddText(host::Transform* parent, std::string_view name, int size, host::Vector2 at,
                               host::Vector2 box);
    // A plain object centred at `at`, for a panel's rows.
    static host::GameObject* AddGroup(host::Transform* parent, std::string_view name, host::Vector2 at,
                                      host::Vector2 size);

    // The error alert of too few vouchers, then the voucher popup: what every voucher price does when short.
    static void ShowNotEnoughVouchers();
    static void SetShown(const host::Ref<host::GameObject>& go, bool shown);

    // Clicks of the button call the popup's handler while the popup lives.
    template <class Popup>
    static void OnClick(host::Button* button, Popup* popup, void (Popup::*handler)());
};

}  // namespace velmo

#include "host/ui/Button.h"

namespace velmo {

template <class Popup>
void UIWonderPopupLook::OnClick(host::Button* button, Popup* popup, void (Popup::*handler)()) {
    if (!button) return;
    const host::Ref<Popup> self(popup);
    button->onClick().Subscribe(popup, [self, handler] {
        if (Popup* p = self.Get()) (p->*handler)();
    });
}

}  // namespace velmo
