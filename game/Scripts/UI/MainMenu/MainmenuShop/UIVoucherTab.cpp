/*
 * Hosts the voucher draw panel as a shop tab. Awake subscribes the panel, each Show refreshes the
 * free button, and clicks are forwarded to the panel. Hiding the tab leaves the subscription in
 * place; OnDestroy ends it.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherTab.h"

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"

namespace velmo {

void UIVoucherTab::Awake() {
    UITab::Awake();
    panel_.Subscribe(this);
}

void UIVoucherTab::SetWidgets(VoucherDrawPanel::Widgets widgets) {
    panel_.Bind(std::move(widgets));
    // Awake may subscribe before any widgets are bound, as the template adds the component first
    // and binds afterwards; the texts are then written here. If binding comes first, this is
    // skipped.
    if (panel_.IsSubscribed()) panel_.WriteTexts();
}

void UIVoucherTab::OnDestroy() {
    panel_.Unsubscribe();
    StopAllRoutines();
    UITab::OnDestroy();
}

void UIVoucherTab::Show() {
    // The object is activated first, so the refresh in Setup works on an active tab.
    UITab::Show();
    Setup();
}

void UIVoucherTab::Setup() { panel_.RefreshFree(); }

void UIVoucherTab::OnClickFreeDraw() { panel_.OnClickFreeDraw(); }

void UIVoucherTab::OnClickAdDrawTen() { panel_.OnClickAdDrawTen(); }

UIVoucherTab* UIVoucherTab::BuildTemplate(host::Transform* parent) {
    host::GameObject* go = host::DefaultControls::CreateUIObject("VoucherTab", parent);
    SceneLook::Stretch(go);
    host::Image* panel = SceneLook::Panel("Panel", go->transform());
    SceneLook::Stretch(panel->gameObject());
    // The background takes no clicks or drags itself.
    panel->SetRaycastTarget(false);
    // Laid out for the shop's tab area, 492 x 672 in the 540 x 960 window.
    VoucherDrawPanel::Widgets widgets = VoucherDrawPanel::Build(panel->transform(), 492, 672);
    auto* tab = go->AddComponent<UIVoucherTab>();
    const host::Ref<UIVoucherTab> self(tab);
    widgets.btnFree->onClick().Subscribe([self] {
        if (self) self->OnClickFreeDraw();
    });
    widgets.btnDrawTen->onClick().Subscribe([self] {
        if (self) self->OnClickAdDrawTen();
    });
    tab->SetWidgets(std::move(widgets));
    // Hidden as the last step, once the widgets are bound; Show activates it again.
    go->SetActive(false);
    return tab;
}

}  // namespace velmo
