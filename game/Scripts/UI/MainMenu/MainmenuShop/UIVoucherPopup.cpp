/*
 * Wraps the voucher draw panel in a popup. BuildTemplate builds the frame and contents, wires the
 * buttons and hands the widgets to the popup; from then on each showing runs Setup, and clicks are
 * forwarded to the panel, which does the drawing. OnDestroy ends the panel's subscriptions.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherPopup.h"

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

void UIVoucherPopup::OnShowing() {
    UIPopup::OnShowing();
    Setup();
}

void UIVoucherPopup::Setup() {
    // Runs on every showing, so it relies on the panel not subscribing twice when the popup is
    // reused.
    panel_.Subscribe(this);
    panel_.RefreshFree();
}

void UIVoucherPopup::OnDestroy() {
    // The panel was given this popup in Subscribe, so it lets go before the routines stop and the
    // base teardown runs.
    panel_.Unsubscribe();
    StopAllRoutines();
    UIPopup::OnDestroy();
}

void UIVoucherPopup::OnClickFreeDraw() { panel_.OnClickFreeDraw(); }

void UIVoucherPopup::OnClickAdDrawTen() { panel_.OnClickAdDrawTen(); }

void UIVoucherPopup::OnCloseClick() { Hide(false); }

host::GameObject* UIVoucherPopup::BuildTemplate() {
    // The tab's contents in a panel of nearly its size; the title is the contents' own.
    constexpr float kWidth = 480, kHeight = 620;
    const SceneLook::PopupFrame frame = SceneLook::Popup("VoucherPopup", {kWidth, kHeight});
    VoucherDrawPanel::Widgets widgets = VoucherDrawPanel::Build(frame.panel, kWidth, kHeight);
    auto* popup = frame.root->AddComponent<UIVoucherPopup>();
    // The click handlers capture this Ref instead of the raw pointer and test it, so a click that
    // finds no popup behind it does nothing.
    const host::Ref<UIVoucherPopup> self(popup);
    widgets.btnFree->onClick().Subscribe([self] {
        if (self) self->OnClickFreeDraw();
    });
    widgets.btnDrawTen->onClick().Subscribe([self] {
        if (self) self->OnClickAdDrawTen();
    });
    host::Button* close = SceneLook::CloseButton(frame.panel);
    close->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    // Moves the widgets away, so the buttons must be wired before this line.
    popup->SetWidgets(std::move(widgets));
    return frame.root;
}

}  // namespace velmo
