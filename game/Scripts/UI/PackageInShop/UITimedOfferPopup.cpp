/*
 * Runs the showing, the sale and the countdown that the timed offer popups share. BuildTemplate
 * makes the widgets and binds them to the component that the subclass adds; from then on each
 * showing goes through Setup, which asks the subclass for a row, fills the texts and amounts from
 * it and starts the timer. The chosen row stays in _record, where the buy button finds it. The
 * countdown is a routine whose handle and end flag are shared by StartCountdown, StopCountdown and
 * Countdown, and hiding the popup stops it.
 */
#include "game/Scripts/UI/PackageInShop/UITimedOfferPopup.h"

#include <climits>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/Network/Controllers/PlayerIAP.h"
#include "game/Scripts/UI/PackageInShop/UIMainMenuPackageItem.h"
#include "game/Scripts/Utils/QLXMathUtil.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/text/Format.h"
#include "host/text/NumberParse.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

void UITimedOfferPopup::BindCommon(host::Text* discount, host::Text* timer, host::Text* title) {
    txtDiscount_ = discount;
    txtTimer_ = timer;
    txtTitle_ = title;
    // The timer's text at binding is kept, so StartCountdown can put it back when a window has no
    // time to show.
    timerDefault_ = timer ? timer->text() : std::string();
}

void UITimedOfferPopup::BindBuy(host::Text* price, host::Image* backdrop) {
    txtPrice_ = price;
    imgBackdrop_ = backdrop;
}

// The raw pointers of the amount are wrapped in Refs here, and the popup later reaches the widgets
// through those. Slot, icon and text must therefore be set before the call.
void UITimedOfferPopup::AddAmount(const Amount& amount) {
    amounts_.push_back({amount, host::Ref<host::GameObject>(amount.slot), host::Ref<UIIcon>(amount.icon),
                        host::Ref<host::Text>(amount.text)});
}

void UITimedOfferPopup::OnShowing() {
    UIPopup::OnShowing();
    Setup();
}

void UITimedOfferPopup::OnHiding() {
    UIPopup::OnHiding();
    StopCountdown();
}

// A reward string that does not parse counts as no items, which hides the amount slots instead of
// failing the showing.
QLXItemList UITimedOfferPopup::RewardsOf(const ConfigShopRecord& record) const {
    return QLXItemUtils::ParseStringToListItem(PlayerIAP::RewardsOf(record)).value_or(QLXItemList{});
}

void UITimedOfferPopup::SetTitle(const std::string& text) {
    if (host::Text* title = txtTitle_.Get()) title->SetText(text);
}

// A look without a sprite keeps the band's present one and changes only the tint.
void UITimedOfferPopup::SetBackdrop(const Look& look) {
    host::Image* backdrop = imgBackdrop_.Get();
    if (!backdrop) return;
    if (look.sprite) backdrop->SetSprite(look.sprite);
    backdrop->SetColor(look.tint);
}

void UITimedOfferPopup::ShowPrice(const ConfigShopRecord& record) {
    if (host::Text* price = txtPrice_.Get()) price->SetText(UIMainMenuPackageItem::PriceText(record));
}

// Safe to run again on an open popup, because the old countdown is stopped before anything else.
// When ChooseRecord gives none, _record is left empty, and that is what turns OnBuyClick into a
// no-op.
void UITimedOfferPopup::Setup() {
    StopCountdown();
    _record = ChooseRecord();
    if (!_record) return;
    const ConfigShopRecord& row = *_record;
    if (host::Text* discount = txtDiscount_.Get()) discount->SetText(host::Format(DiscountFormat(), row.Discount));

    const QLXItemList rewards = RewardsOf(row);
    // Each slot looks for its own kind in the rewards. With rewards of 100 coins and 2 tickets,
    // the coin slot shows "100", the ticket slot "2", and a wood slot is switched off. A reward
    // whose kind has no slot is not shown.
    for (Shown& shown : amounts_) {
        std::optional<int> count;
        for (const QLXItem& item : rewards)
            if (item.Type == shown.spec.type) count = item.Count;  // a later one of the kind wins
        if (host::GameObject* slot = shown.slot.Get()) slot->SetActive(count.has_value());
        if (!count) continue;
        if (UIIcon* icon = shown.icon.Get()) icon->Setup(shown.spec.iconId, shown.spec.iconType, false);
        if (host::Text* text = shown.text.Get()) text->SetText(host::Format(shown.spec.format, *count));
    }
    ShowPrice(row);
    OnFilled(row);
    StartCountdown();
}

void UITimedOfferPopup::OnBuyClick() {
    if (!_record) return;
    if (IAPManager* iap = IAPManager::Instance())
        iap->PurchaseAProduct(_record->ProductId, "");
    else
        host::Debug::LogError("UITimedOfferPopup: no purchase manager for " + _record->ProductId);
    // The popup closes even when there is no purchase manager. The qualified call goes straight to
    // UIPopup's own close, past an override in a subclass.
    UIPopup::OnCloseClick();
}

// Hours are not wrapped into days: 86400 gives "24h0m0s" and 3725 gives "1h2m5s". Negative input
// is shown as "0h0m0s".
std::string UITimedOfferPopup::FormatCountdown(std::int64_t seconds) {
    const std::int64_t t = seconds > 0 ? seconds : 0;
    return std::to_string(t / 3600) + "h" + std::to_string(t / 60 % 60) + "m" + std::to_string(t % 60) + "s";
}

// The default text goes in first, so each early return below leaves that text and not the time of
// an earlier showing.
void UITimedOfferPopup::StartCountdown() {
    if (host::Text* timer = txtTimer_.Get()) timer->SetText(timerDefault_);
    const std::string key = WindowKey();
    const std::string text = host::PlayerPrefs::GetString(key);
    if (text.empty()) return;
    const std::optional<std::int64_t> start = host::NumberParse::Long(text);
    if (!start) {
        host::Debug::LogError("Offer window " + key + " is not a number: " + text);
        return;
    }
    // Tested before the addition, as a stored start near INT64_MAX would overflow when the day is
    // added.
    if (*start > INT64_MAX - kWindowSeconds) return;
    const std::int64_t end = *start + kWindowSeconds;
    const std::int64_t now = QLXTimeUtil::UtcSecondNow();
    // A window that ends this very second still runs: end == now gives a countdown of 0, which
    // shows "0h0m0s" once.
    if (end < now) return;
    countdownEnded_ = false;
    countdown_ = StartRoutine(Countdown(QLXMathUtil::SaturatingSub(end, now)));
    // A countdown of 0 finishes inside StartRoutine, before the assignment above stores its
    // handle. The flag tells that case apart, and the handle is cleared so that CountdownRunning
    // does not report a finished routine.
    if (countdownEnded_) countdown_ = {};
}

void UITimedOfferPopup::StopCountdown() {
    if (!countdown_) return;
    StopRoutine(countdown_);
    countdown_ = {};
}

// The text is written before the test, so 0 is shown too: 2 seconds show "0h0m2s", "0h0m1s" and
// "0h0m0s", with two waits between them. The clock is read only in StartCountdown; here the
// seconds are just counted down.
host::Routine UITimedOfferPopup::Countdown(std::int64_t seconds) {
    while (true) {
        if (host::Text* timer = txtTimer_.Get()) timer->SetText(FormatCountdown(seconds));
        if (seconds <= 0) break;
        co_await host::WaitSeconds{1.0f};
        --seconds;
    }
    countdownEnded_ = true;
    countdown_ = {};
}

std::optional<std::string> UITimedOfferPopup::AmountText(ItemType type) const {
    for (const Shown& shown : amounts_)
        if (shown.spec.type == type && shown.slot && shown.slot->activeSelf() && shown.text) return shown.text->text();
    return std::nullopt;
}

// Unlike AmountText, this gives the icon even while its slot is hidden.
UIIcon* UITimedOfferPopup::AmountIcon(ItemType type) const {
    for (const Shown& shown : amounts_)
        if (shown.spec.type == type) return shown.icon.Get();
    return nullptr;
}

// The amounts come in by value because the loop below writes each new slot, icon and text into
// them before AddAmount passes them on. The add callback must return the component it put on the
// root, since it is used unchecked.
host::GameObject* UITimedOfferPopup::BuildTemplate(std::string_view name, std::string_view titleKey,
                                                 std::vector<Amount> amounts,
                                                 UITimedOfferPopup* (*add)(host::GameObject& root)) {
    using L = SceneLook;
    host::Image* panel = L::PopupPanel(name, {480, 620});
    host::GameObject* root = panel->transform()->parent()->gameObject();
    host::Transform* box = panel->transform();
    // The band behind the title, which some offers colour by pack.
    host::Image* backdrop = host::DefaultControls::CreateImage("Backdrop", box);
    tarn::ui::UISkin::Shape(*backdrop, "panel_top");
    backdrop->SetColor({0xFF / 255.0f, 0xE0 / 255.0f, 0x9E / 255.0f, 1});
    backdrop->SetRaycastTarget(false);
    host::RectTransform* band = L::Place(backdrop->gameObject(), {0.5f, 1}, {0, -76}, {474, 146});
    band->SetPivot({0.5f, 0.5f});

    host::Text* title = L::Label("Title", box, 32, L::kTitle);
    L::Place(title->gameObject(), {0.5f, 1}, {0, -52}, {256, 52});  // clear of the badge and the close button
    title->SetResizeTextForBestFit(true);
    title->SetResizeTextMinSize(20);
    title->SetResizeTextMaxSize(32);
    title->SetText(LingoLocalizationManager::GetString(std::string(titleKey), LocalizationCategory::Shop));
    host::Text* timer = L::Label("TxtTimer", box, 22, L::kTextPrimary);
    L::Place(timer->gameObject(), {0.5f, 1}, {0, -110}, {300, 32});
    timer->SetText("");

    host::Image* badge = host::DefaultControls::CreateImage("Discount", box);
    tarn::ui::UISkin::Face(*badge, L::Role::Warning);
    badge->SetRaycastTarget(false);
    L::Place(badge->gameObject(), {0, 1}, {56, -56}, {84, 64});
    host::Text* discount = L::Label("TxtDiscount", badge->transform(), 18, {1, 1, 1, 1});
    L::Stretch(discount->gameObject());

    // The amounts the pack has, three to a row, icon over count; the grid closes up over hidden ones.
    host::GameObject* grid = host::DefaultControls::CreateUIObject("Amounts", box);
    // The size fits two full rows: 3 * 136 + 2 * 12 = 432 wide and 2 * 136 + 12 = 284 high.
    L::Place(grid, {0.5f, 1}, {0, -318}, {432, 284});
    auto* layout = grid->AddComponent<host::GridLayoutGroup>();
    layout->SetCellSize({136, 136});
    layout->SetSpacing({12, 12});
    layout->SetConstraint(host::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    layout->SetChildAlignment(host::TextAnchor::UpperCenter);
    for (Amount& amount : amounts) {
        host::Image* slotImage = L::Panel("Amount", grid->transform());
        slotImage->SetRaycastTarget(false);
        host::Image* iconImage = host::DefaultControls::CreateImage("Icon", slotImage->transform());
        iconImage->SetRaycastTarget(false);
        L::Place(iconImage->gameObject(), {0.5f, 1}, {0, -48}, {72, 72});
        auto* icon = iconImage->gameObject()->AddComponent<UIIcon>();
        host::Text* count = L::Label("Count", slotImage->transform(), 26, L::kTextPrimary);
        L::Place(count->gameObject(), {0.5f, 0}, {0, 24}, {120, 36});
        count->SetResizeTextForBestFit(true);
        count->SetResizeTextMinSize(16);
        count->SetResizeTextMaxSize(26);
        amount.slot = slotImage->gameObject();
        amount.icon = icon;
        amount.text = count;
    }

    host::Button* buy = L::Button("BtnBuy", "", box, L::Role::Primary, 26);
    L::Place(buy->gameObject(), {0.5f, 0}, {0, 64}, {240, 72});
    host::Button* close = L::Button("BtnClose", "X", box, L::kWarning, 28);
    L::Place(close->gameObject(), {1, 1}, {-44, -44}, {56, 56});

    UITimedOfferPopup* popup = add(*root);
    popup->BindCommon(discount, timer, title);
    popup->BindBuy(buy->GetComponentInChildren<host::Text>(), backdrop);
    for (const Amount& amount : amounts) popup->AddAmount(amount);
    // The handlers hold a Ref, so a click that comes after the popup is destroyed does nothing.
    const host::Ref<UITimedOfferPopup> self(popup);
    buy->onClick().Subscribe([self] {
        if (self) self->OnBuyClick();
    });
    close->onClick().Subscribe([self] {
        if (self) self->OnCloseButton();
    });
    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    L::PopInAndOut(controller->ShowBehavior.Animation, controller->HideBehavior.Animation, 0.85f, 0.25f, 0.15f);
    return root;
}

}  // namespace velmo
