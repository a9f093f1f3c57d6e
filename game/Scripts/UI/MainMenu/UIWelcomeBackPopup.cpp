/*
 * Shows a returning player a gift sized by the days away and grants it once. Setup turns the
 * parameter's day count into a bucket, and GetAmountItem fills both the labels and _lstReward, the
 * list that OnClaimClick later grants. claimed_ remembers which parameter was paid, so showing the
 * popup again with the same one offers nothing. BuildTemplate creates the widgets in code and must
 * bind them before Setup can fill them.
 */
#include "game/Scripts/UI/MainMenu/UIWelcomeBackPopup.h"

#include <algorithm>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/ItemGrantCheck.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

// Maps the days away to a key of QLXDefine::DictRewardReturn. Each upper bound is inclusive: days
// up to 3 give 1, 4 to 7 give 3, 8 to 10 give 7, and 11 or more give 10. A zero or negative day
// also lands in the first bucket.
int UIWelcomeBackPopup::BucketOf(int day) {
    if (day <= 3) return 1;
    if (day <= 7) return 3;
    if (day <= 10) return 7;
    return 10;
}

// More than a getter: it also replaces _lstReward when the bucket has an entry. The returned
// amounts serve only the labels, while the grant uses the whole list.
UIWelcomeBackPopup::Amounts UIWelcomeBackPopup::GetAmountItem(int bucket) {
    Amounts amounts;
    const auto found = std::find_if(QLXDefine::DictRewardReturn.begin(), QLXDefine::DictRewardReturn.end(),
                                    [bucket](const auto& entry) { return entry.first == bucket; });
    if (found == QLXDefine::DictRewardReturn.end()) return amounts;
    // A reward string that does not parse becomes an empty list, so no item of an earlier showing
    // is left in it.
    _lstReward = QLXItemUtils::ParseStringToListItem(found->second).value_or(QLXItemList{});
    for (const QLXItem& item : _lstReward) {
        switch (item.Type) {
            case ItemType::Coin:
                amounts.Coin = item.Count;
                break;
            case ItemType::Gem:
                amounts.Gem = item.Count;
                break;
            case ItemType::Energy:
                amounts.Energy = item.Count;
                break;
            case ItemType::Ticket:
                amounts.Ticket = item.Count;
                break;
            default:
                break;
        }
    }
    return amounts;
}

void UIWelcomeBackPopup::OnShowing() {
    UIPopup::OnShowing();
    Setup();
}

void UIWelcomeBackPopup::Setup() {
    std::shared_ptr<Param> param = ParameterAs<Param>();
    // The framework keeps the last parameter: one already paid shows nothing again.
    if (!param || param == claimed_.lock()) {
        // Clearing _param also disarms the claim button, since OnClaimClick returns at once
        // without a parameter.
        _param.reset();
        return;
    }
    _param = std::move(param);
    const Amounts amounts = GetAmountItem(BucketOf(_param->Day));
    const auto show = [](const host::Ref<UIIcon>& icon, const char* id, ItemType type, const host::Ref<host::Text>& text,
                         int amount) {
        if (UIIcon* widget = icon.Get()) widget->Setup(id, type, false);
        if (host::Text* label = text.Get()) label->SetText(std::to_string(amount));
    };
    show(w_.iconCoin, "11", ItemType::Shop, w_.txtCoin, amounts.Coin);
    show(w_.iconEnergy, "14", ItemType::Shop, w_.txtEnergy, amounts.Energy);
    show(w_.iconGem, "16", ItemType::Shop, w_.txtGem, amounts.Gem);
    show(w_.iconTicket, "6", ItemType::Ticket, w_.txtTicket, amounts.Ticket);
    // A successful claim switches the button off, so a later showing with a new gift has to switch
    // it on again.
    if (host::Button* claim = w_.btnClaim.Get()) claim->SetInteractable(true);
}

// Grants the gift and then closes the popup. The parameter is marked as paid only after the grant
// succeeds, so a failure leaves the button active and the player can try again.
void UIWelcomeBackPopup::OnClaimClick() {
    if (!_param || _param == claimed_.lock()) return;
    // Ignores a tap that arrives while the popup is hiding or hidden; one during the opening
    // animation still counts.
    if (VisibilityState() != tarn::ui::VisibilityState::Shown &&
        VisibilityState() != tarn::ui::VisibilityState::Showing)
        return;
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    // The order of these tests matters: CanGrantWhole is asked before AddListResources changes
    // anything, so a list it refuses is never partly paid out.
    if (!hub || !ItemGrantCheck::CanGrantWhole(_lstReward) || !hub->AddListResources(_lstReward, "Comeback")) {
        host::Debug::LogError("Welcome back: the gift could not be granted");
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtRewardNotGranted", LocalizationCategory::NONE),
            tarn::ui::AlertType::Error);
        return;
    }
    // Set before the popup closes, so a second tap in the meantime is stopped by the first test of
    // this method.
    claimed_ = _param;
    if (host::Button* claim = w_.btnClaim.Get()) claim->SetInteractable(false);
    // Stores the claim time as UTC seconds in text form. It is written only after a successful
    // grant, and Save follows at once so that the value does not wait for a later flush.
    host::PlayerPrefs::SetString(QLXDefine::KeyReturnOffer, std::to_string(QLXTimeUtil::UtcSecondNow()));
    host::PlayerPrefs::Save();
    OnCloseClick();
}

namespace {

using L = SceneLook;

// One cell of the gift: its icon over its amount.
void Cell(host::Transform* parent, const char* name, float x, host::Ref<UIIcon>& icon, host::Ref<host::Text>& text) {
    // Hands the created icon and label back through the two reference parameters, so the caller
    // can pass fields of its Widgets directly. The images take no raycasts, which leaves them out
    // of tap handling.
    host::Image* back = host::DefaultControls::CreateImage(name, parent);
    L::Place(back->gameObject(), {0.5f, 0.5f}, {x, 0}, {96, 124});
    back->SetColor({0.98f, 0.93f, 0.84f, 1});
    tarn::ui::UISkin::Shape(*back, "panel_white");
    back->SetRaycastTarget(false);
    host::Image* image = host::DefaultControls::CreateImage("Icon", back->transform());
    L::Place(image->gameObject(), {0.5f, 1}, {0, -44}, {76, 76});
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* widget = image->gameObject()->AddComponent<UIIcon>();
    // The UIIcon sits on the same object as the image but still has to be told which image to draw
    // into.
    widget->SetImage(image);
    icon = widget;
    host::Text* amount = L::Label("Amount", back->transform(), 24, L::kTextPrimary);
    L::Place(amount->gameObject(), {0.5f, 0}, {0, 20}, {92, 32});
    // Long amounts shrink to fit the 92 wide label, from size 24 down to no less than 16.
    amount->SetResizeTextForBestFit(true);
    amount->SetResizeTextMinSize(16);
    amount->SetResizeTextMaxSize(24);
    text = amount;
}

}  // namespace

host::GameObject* UIWelcomeBackPopup::BuildTemplate() {
    L::PopupParts parts = L::Popup("WelcomePopup", {470, 500},
                                   LingoLocalizationManager::GetString("txtWelcomeBack", LocalizationCategory::SceneMenu));
    // A stray tap beside the panel must not throw the gift away: only the close button closes it.
    parts.controller->CloseByClickOutside = false;
    host::Transform* panel = parts.panel->transform();
    auto* popup = parts.root->AddComponent<UIWelcomeBackPopup>();
    // The button handlers below live as long as their buttons, so they capture this Ref and test
    // it instead of keeping the raw pointer.
    const host::Ref<UIWelcomeBackPopup> self(popup);

    parts.close->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    host::Text* description = L::Label("Description", panel, 22, L::kTextPrimary);
    L::Place(description->gameObject(), {0.5f, 1}, {0, -128}, {400, 64});
    description->SetText(LingoLocalizationManager::GetString("txtWelcomeBackGift", LocalizationCategory::SceneMenu));

    Widgets w;
    host::GameObject* gift = host::DefaultControls::CreateUIObject("Gift", panel);
    L::Place(gift, {0.5f, 0.5f}, {0, -10}, {420, 124});
    // The four centres are 106 apart and each cell is 96 wide, which leaves gaps of 10. The row
    // takes 4 * 96 + 3 * 10 = 414 of the 420 available, so a wider cell or a fifth one needs new
    // positions.
    Cell(gift->transform(), "Energy", -159, w.iconEnergy, w.txtEnergy);
    Cell(gift->transform(), "Gem", -53, w.iconGem, w.txtGem);
    Cell(gift->transform(), "Ticket", 53, w.iconTicket, w.txtTicket);
    Cell(gift->transform(), "Coin", 159, w.iconCoin, w.txtCoin);

    host::Button* claim = L::Button("BtnClaim", LingoLocalizationManager::GetString("txtClaim", LocalizationCategory::NONE),
                                    panel, L::Role::Primary, 26);
    L::Place(claim->gameObject(), {0.5f, 0}, {0, 72}, {220, 68});
    claim->onClick().Subscribe([self] {
        if (self) self->OnClaimClick();
    });
    w.btnClaim = claim;
    // Comes last because w is filled step by step above; binding earlier would hand over widgets
    // that are still empty.
    popup->Bind(w);
    return parts.root;
}

}  // namespace velmo
