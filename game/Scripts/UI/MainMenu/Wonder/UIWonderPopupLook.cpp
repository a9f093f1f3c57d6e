/*
 * Builds the shared parts of the wonder popups and holds the reply to a voucher shortage.
 * BuildFrame comes first: it makes the stretched root with its backdrop, panel, ribbon and popup
 * controller, and hands back pointers into that tree. The caller then hangs its rows on the
 * returned panel with the Add methods, which place them from the parent's centre.
 */
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderPopupLook.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

using L = SceneLook;

UIWonderPopupLook::Frame UIWonderPopupLook::BuildFrame(std::string_view name, host::Vector2 panelSize) {
    Frame frame;
    frame.root = host::DefaultControls::CreateUIObject(name);
    L::Stretch(frame.root);
    frame.root->AddComponent<host::Canvas>();
    frame.root->AddComponent<host::GraphicRaycaster>();
    frame.root->AddComponent<host::CanvasGroup>();
    host::Image* overlay = host::DefaultControls::CreateImage("Overlay", frame.root->transform());
    L::Stretch(overlay->gameObject());
    overlay->SetColor(L::kBackdrop);

    host::GameObject* container = host::DefaultControls::CreateUIObject("Container", frame.root->transform());
    // The container is 40 taller than the panel, and the spare height lies above it for the
    // ribbon. For a 440 x 400 panel the container runs from 210 down to -230 about the window's
    // middle and the panel from 170 to -230, centred at -30.
    L::Place(container, {0.5f, 0.5f}, {0, -10}, {panelSize.x, panelSize.y + 40});
    host::Image* panel = L::Panel("Panel", container->transform());
    L::Place(panel->gameObject(), {0.5f, 0.5f}, {0, -20}, panelSize);
    frame.panel = panel->transform();

    host::Image* ribbon = host::DefaultControls::CreateImage("TitleRow", frame.panel);
    L::Place(ribbon->gameObject(), {0.5f, 1.0f}, {0, 0}, {panelSize.x - 60, 64});
    ribbon->SetColor(L::kSecondary);
    // The ribbon is decoration: without raycasts it takes no presses meant for what lies behind
    // it.
    ribbon->SetRaycastTarget(false);
    frame.titleRow = ribbon->gameObject();
    frame.title = L::Label("Title", ribbon->transform(), 32, {1, 1, 1, 1});
    L::Stretch(frame.title->gameObject());
    frame.title->SetResizeTextForBestFit(true);

    auto* controller = frame.root->AddComponent<tarn::ui::UIPopupController>();
    // Works on the show and hide animations of the controller added just above, so it must follow
    // that call.
    L::PopInAndOut(controller->ShowBehavior.Animation, controller->HideBehavior.Animation, 0.85f, 0.25f, 0.15f);
    return frame;
}

host::Button* UIWonderPopupLook::AddButton(host::Transform* parent, std::string_view name, std::string_view label,
                                           tarn::ui::UISkin::Role role, host::Vector2 at, host::Vector2 size) {
    host::Button* button = L::Button(name, label, parent, role, 26);
    L::Place(button->gameObject(), {0.5f, 0.5f}, at, size);
    // Best fit lets a long translation shrink into the button; the search takes in inactive
    // children too.
    if (auto* text = button->GetComponentInChildren<host::Text>(true)) text->SetResizeTextForBestFit(true);
    return button;
}

host::Text* UIWonderPopupLook::AddText(host::Transform* parent, std::string_view name, int size, host::Vector2 at,
                                       host::Vector2 box) {
    host::Text* text = L::Label(name, parent, size, L::kTextPrimary);
    L::Place(text->gameObject(), {0.5f, 0.5f}, at, box);
    text->SetResizeTextForBestFit(true);
    return text;
}

host::GameObject* UIWonderPopupLook::AddGroup(host::Transform* parent, std::string_view name, host::Vector2 at,
                                              host::Vector2 size) {
    host::GameObject* group = host::DefaultControls::CreateUIObject(name, parent);
    L::Place(group, {0.5f, 0.5f}, at, size);
    return group;
}

void UIWonderPopupLook::ShowNotEnoughVouchers() {
    // The localised word for a voucher is looked up first because the alert text takes it as its
    // argument.
    const std::string voucher = LingoLocalizationManager::GetString("txtVoucher", LocalizationCategory::NONE);
    tarn::ui::UIManager::ShowAlertMessage(
        LingoLocalizationManager::GetString("txtNotEnoughCurrency", LocalizationCategory::NONE, voucher),
        tarn::ui::AlertType::Error);
    tarn::ui::UIManager::ShowPopup("VoucherPopup");
}

void UIWonderPopupLook::SetShown(const host::Ref<host::GameObject>& go, bool shown) {
    // An unbound reference is skipped, so callers need not test their widgets.
    if (go) go->SetActive(shown);
}

}  // namespace velmo
