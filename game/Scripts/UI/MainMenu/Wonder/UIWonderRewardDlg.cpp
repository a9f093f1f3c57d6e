/*
 * Shows a wonder reward or a theme announcement and settles it once per showing. OnShowing takes
 * the parameter, resets acted_ and done_ and fills the widgets; a button then sets acted_ so that
 * no second button can act. The plain claim and the paid multiplier both grant through
 * PlayerDatabase, then go through FlyThenFinish to Finish, which hides the popup and runs the
 * caller's callback. A theme claim skips the grant, the flights and Finish. BuildTemplate creates
 * the objects and binds the widgets and buttons that the other methods rely on.
 */
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardDlg.h"

#include <algorithm>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/ItemGrantCheck.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderPopupLook.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/UI/Room/UIListItem.h"
#include "host/core/Debug.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

namespace {

using L = SceneLook;
using Role = tarn::ui::UISkin::Role;
// Used for both the charge and its refund, so the two voucher movements carry the same label.
constexpr const char* kVoucherSink = "RewardWonder";

constexpr auto SetShown = &UIWonderPopupLook::SetShown;

void SetInteractable(const host::Ref<host::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// The button label and the grant both take their factor from here, so the amount promised and the
// amount paid cannot drift apart.
int Multiplier(const UIWonderRewardDlg::Param& p) {
    return p.IsCompletedWonder ? QLXDefine::MultipleCompleted : QLXDefine::MultipleTurn;
}

// Works on its own copy, so the caller's list stays as it was: counts 100 and 2 with factor 3 come
// back as 300 and 6.
QLXItemList Times(QLXItemList items, int factor) {
    for (QLXItem& item : items) item.Count *= factor;
    return items;
}

}  // namespace

// The default title is looked up when the parameter is constructed, so it is in the language set
// at that moment. A caller that wants no title row must clear it afterwards.
UIWonderRewardDlg::Param::Param()
    : Title(LingoLocalizationManager::GetString("Congratulations", LocalizationCategory::NONE)) {}

void UIWonderRewardDlg::OnShowing() {
    UIPopup::OnShowing();
    std::shared_ptr<Param> param = ParameterAs<Param>();
    // Both flags are reset before the parameter check, because the same popup object serves many
    // showings.
    acted_ = false;
    done_ = false;
    // The framework keeps the last parameter; a showing without one must not pay or call back again.
    if (!param || param == consumed_.lock()) {
        host::Debug::LogError("UIWonderRewardDlg: shown without its parameter");
        // With param_ empty and acted_ set, no claim can pay, while OnCloseClick and OnBackClick
        // still reach the base close, so the popup can be dismissed.
        param_.reset();
        acted_ = true;
        SetInteractable(w_.btnClaim, false);
        SetInteractable(w_.btnClaimAds, false);
        SetInteractable(w_.btnThemeClaim, false);
        return;
    }
    // Only a weak reference is kept: it recognises the same parameter object without keeping it
    // alive. A caller must therefore create a new Param for each showing, even if the contents are
    // equal.
    consumed_ = param;
    param_ = std::move(param);
    ++showCount_;
    const Param& p = *param_;
    const bool titled = !p.Title.empty();
    // An unused title row is hidden whole; its old text may stay, since the next titled showing
    // overwrites it.
    SetShown(w_.titleRow, titled);
    if (titled && w_.txtTitle) w_.txtTitle->SetText(p.Title);
    SetInteractable(w_.btnClaim, true);
    SetInteractable(w_.btnClaimAds, true);
    SetInteractable(w_.btnThemeClaim, true);
    if (w_.txtDescription) w_.txtDescription->SetText(p.Description);
    // The list must be set up before PlaceIcons runs at the end, because PlaceIcons walks the
    // items this call produces.
    if (w_.listItem) w_.listItem->Setup(p.ListItems);

    // Switched off and on again, so the fireworks are activated afresh even if the last showing
    // left them active.
    SetShown(w_.fireworks, false);
    SetShown(w_.backgroundLight, true);
    SetShown(w_.fireworks, true);

    // The button previews the first item only: 100 coins with factor 3 read "300". The product is
    // widened to long long before multiplying, so a large count cannot overflow in the label. An
    // empty list has no amount to show and falls back to the claim text.
    const int factor = Multiplier(p);
    if (w_.txtAmount)
        w_.txtAmount->SetText(p.ListItems.empty()
                                  ? LingoLocalizationManager::GetString("txtClaim", LocalizationCategory::NONE)
                                  : std::to_string(static_cast<long long>(factor) * p.ListItems.front().Count));
    if (w_.txtMultiplier) w_.txtMultiplier->SetText("x" + std::to_string(factor));
    if (w_.txtVoucherPrice) w_.txtVoucherPrice->SetText(std::to_string(QLXDefine::WonderAdsVoucherReward));
    if (UIIcon* icon = w_.icon.Get()) icon->Setup(std::to_string(static_cast<int>(ItemType::Voucher)), ItemType::Voucher, false);
    if (UIMoney* money = w_.money.Get()) {
        money->Setup(false, true, false, false);
        money->SetPosition(UIMoney::MoneyType::Coin, 187, -12);
        // The popup outlives scene changes, whose atlas clearing takes the counter's picture with it.
        if (host::RectTransform* coin = money->RectTranCoin())
            if (auto* icon = coin->gameObject()->GetComponentInChildren<UIIcon>(true))
                icon->Setup(std::to_string(static_cast<int>(ItemType::Coin)), ItemType::Coin, false);
    }
    // Exactly one of the two button containers is visible, which is why the handlers need not
    // check which kind of showing they belong to.
    SetShown(w_.themeClaimContainer, p.IsThemeClaim);
    SetShown(w_.wonderContainer, !p.IsThemeClaim);
    PlaceIcons(p.IsThemeClaim);
}

// Run this after every list Setup. The first time an icon is met its size is stored in iconSizes_,
// and later calls compute from that stored size: an icon 80 wide becomes 160 for a theme and is 80
// again in the next wonder showing, not 160 or 320.
void UIWonderRewardDlg::PlaceIcons(bool themeClaim) {
    if (!w_.listItem) return;
    for (const host::Ref<UIItem>& item : w_.listItem->AllUIItems()) {
        UIIcon* icon = item ? item->Icon() : nullptr;
        auto* rect = icon ? static_cast<host::RectTransform*>(icon->transform()) : nullptr;
        if (!rect) continue;
        // The size must be recorded before the first SetSizeDelta below; recorded later, a doubled
        // size would be taken for the icon's own.
        auto own = std::find_if(iconSizes_.begin(), iconSizes_.end(), [rect](const auto& e) { return e.first.Get() == rect; });
        if (own == iconSizes_.end()) own = iconSizes_.insert(iconSizes_.end(), {host::Ref<host::RectTransform>(rect), rect->sizeDelta()});
        // From the icon's own size every time: a showing never inherits the last one's doubling.
        rect->SetSizeDelta(themeClaim ? own->second * 2.0f : own->second);
        if (themeClaim) rect->SetAnchoredPosition({0, 0});
    }
}

// Also reached from OnCloseClick, so closing a wonder reward counts as claiming it. Once acted_ is
// set, further calls end at the guard and cannot grant twice.
void UIWonderRewardDlg::OnButtonClaimClick() {
    SetInteractable(w_.btnClaim, false);
    if (acted_ || !param_) return;
    acted_ = true;
    SetInteractable(w_.btnClaimAds, false);
    const Param& p = *param_;
    // Items already granted, or an empty list, skip the database and go straight to the flights.
    if (!p.IsGranted && !p.ListItems.empty()) {
        // A missing database counts as a failed grant. The whole-list check comes first so that
        // AddListResources is not started on a list that cannot be granted in full.
        PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
        const bool granted = hub && ItemGrantCheck::CanGrantWhole(p.ListItems) &&
                             hub->AddListResources(p.ListItems, p.AnalyticSource);
        if (!granted) {
            // Unclaimed, but the wonder waiting for the callback goes on.
            ReportNotGranted();
            // Finish is called directly, without flights, since nothing arrived that could fly to
            // a counter.
            Finish();
            return;
        }
    }
    FlyThenFinish();
}

void UIWonderRewardDlg::OnClaimAdsClick() {
    // acted_ is only tested here and set after the payment succeeds, so every early return below
    // leaves both buttons usable for another try or for the plain claim.
    if (acted_ || !param_) return;
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    if (!hub) return;
    const int price = QLXDefine::WonderAdsVoucherReward;
    if (!hub->Properties().IsEnoughVoucher(price)) {
        UIWonderPopupLook::ShowNotEnoughVouchers();
        return;
    }
    Param& p = *param_;
    // With 10 coins and factor 3, a reward granted earlier needs 20 more, and one not yet granted
    // needs all 30; either way the player ends with 30.
    const int factor = Multiplier(p);
    // What a granted reward lacks of its multiple, or the whole multiple.
    const QLXItemList grant = Times(p.ListItems, p.IsGranted ? factor - 1 : factor);
    if (!ItemGrantCheck::CanGrantWhole(grant)) {
        ReportNotGranted();  // nothing taken; the plain claim still leads on
        return;
    }
    {
        // The vouchers and the grant land together, or neither does.
        SaveScope one;
        // A refused charge leaves before anything is granted or recorded.
        if (!hub->Properties().SubtractVoucher(price, kVoucherSink, false)) return;
        if (!hub->AddListResources(grant, p.AnalyticSource)) {
            // The charge has already gone through at this point, so it is given back before
            // leaving the scope.
            hub->Properties().AddVoucher(price, kVoucherSink, true);
            ReportNotGranted();
            return;
        }
        // Recorded only after the grant succeeded and inside the same SaveScope, so the record
        // belongs to the same step as the payment.
        if (p.IsCompletedWonder)
            hub->Wonder().SaveWatchedAdsWonder(p.IDWonder);
        else
            hub->Wonder().GetCountAdsTurnWonder(p.IDWonder);
    }
    // From here the reward is paid, so the plain claim must be shut out before the flights start.
    acted_ = true;
    SetInteractable(w_.btnClaim, false);
    SetInteractable(w_.btnClaimAds, false);
    // Uses the full factor even when only factor - 1 was granted now, because the list shows the
    // total. The parameter counts as consumed, so a later showing cannot multiply it again.
    p.ListItems = Times(p.ListItems, factor);  // the caller's list shows what the player now has of it
    if (w_.listItem) w_.listItem->Setup(p.ListItems);
    // Setup has just refilled the list, so the icon sizes are applied again before the flights
    // begin.
    PlaceIcons(false);
    FlyThenFinish();
}

// Closes through the base class rather than Finish, so OnCloseCallback does not run and done_
// stays false.
void UIWonderRewardDlg::OnThemeClaimClick() {
    SetInteractable(w_.btnThemeClaim, false);
    if (acted_) return;
    acted_ = true;
    PlaceIcons(false);
    UIPopup::OnCloseClick();
}

// Routes a close to the claim that fits the showing. The base close is used directly only when
// there is no parameter and so nothing to claim.
void UIWonderRewardDlg::OnCloseClick() {
    if (param_ && param_->IsThemeClaim)
        OnThemeClaimClick();
    else if (param_)
        OnButtonClaimClick();
    else
        UIPopup::OnCloseClick();
}

// Returns true on both paths, so the back key is consumed here and goes no further.
bool UIWonderRewardDlg::OnBackClick() {
    if (!done_ && acted_ && param_) return true;  // a claim is on its way: it closes itself
    OnCloseClick();
    return true;
}

// The popup may be destroyed while a flight is awaited, so self is tested before Finish touches
// any member. With no list or no jump manager there are no flights and Finish follows directly.
host::Task<> UIWonderRewardDlg::FlyThenFinish() {
    const host::Ref<UIWonderRewardDlg> self(this);
    SetShown(w_.fireworks, false);
    SetShown(w_.fireworks, true);
    std::vector<host::Task<>> flights;
    if (w_.listItem && UIDoJumpManager::IsInstanceValid())
        flights = UIDoJumpManager::Instance()->PlayRewardList(
            *w_.listItem, {w_.targetCoin, w_.targetGem, w_.targetEnergy, {}, w_.targetOther});
    // Awaits the flights one after another, so Finish runs only when the last of them has ended.
    for (host::Task<>& flight : flights) co_await flight;
    if (self) self->Finish();
}

void UIWonderRewardDlg::Finish() {
    // Keeps the callback to one run per showing.
    if (done_) return;
    done_ = true;
    // Copied out before hiding: the callback may show this popup again, which replaces param_
    // while the callback is still running.
    const std::function<void()> callback = param_ ? param_->OnCloseCallback : nullptr;
    // Hidden first, so the callback may open the next popup.
    UIPopup::OnCloseClick();
    if (callback) callback();
}

// Only logs and alerts; the caller decides what follows. The plain claim goes on to Finish, while
// the multiplier leaves the popup open.
void UIWonderRewardDlg::ReportNotGranted() {
    host::Debug::LogError("UIWonderRewardDlg: the reward could not be granted");
    tarn::ui::UIManager::ShowAlertMessage(
        LingoLocalizationManager::GetString("txtRewardNotGranted", LocalizationCategory::NONE),
        tarn::ui::AlertType::Error);
}

host::GameObject* UIWonderRewardDlg::BuildTemplate() {
    UIWonderPopupLook::Frame frame = UIWonderPopupLook::BuildFrame(kTemplateName, {460, 500});
    host::Transform* panel = frame.panel;
    Widgets w;
    w.titleRow = frame.titleRow;
    w.txtTitle = frame.title;
    w.txtDescription = UIWonderPopupLook::AddText(panel, "Description", 24, {0, 170}, {420, 56});

    host::Image* light = host::DefaultControls::CreateImage("BackgroundLight", panel);
    L::Place(light->gameObject(), {0.5f, 0.5f}, {0, 50}, {400, 200});
    light->SetColor({1.0f, 0.85f, 0.40f, 0.25f});
    light->SetRaycastTarget(false);
    w.backgroundLight = light->gameObject();
    host::GameObject* fireworks = UIWonderPopupLook::AddGroup(panel, "Fireworks", {0, 130}, {420, 60});
    const host::Color sparks[] = {{0.98f, 0.80f, 0.30f, 1}, L::kPrimary, L::kSecondary, L::kWarning};
    // Eight sparks from x = -175 to 175 in steps of 50. Odd ones sit higher and are smaller (y 14,
    // size 10) than even ones (y -6, size 14), and the four colours repeat twice.
    for (int i = 0; i < 8; ++i) {
        host::Image* spark = host::DefaultControls::CreateImage("Spark", fireworks->transform());
        L::Place(spark->gameObject(), {0.5f, 0.5f}, {-175.0f + 50.0f * static_cast<float>(i), (i % 2 ? 14.0f : -6.0f)},
                 {i % 2 ? 10.0f : 14.0f, i % 2 ? 10.0f : 14.0f});
        spark->SetColor(sparks[i % 4]);
        spark->SetRaycastTarget(false);
        spark->rectTransform()->SetLocalEulerAngles({0, 0, 45});
    }
    w.fireworks = fireworks;

    host::GameObject* items = UIWonderPopupLook::AddGroup(panel, "Items", {0, 40}, {440, 200});
    auto* layout = items->AddComponent<host::HorizontalLayoutGroup>();
    layout->SetChildAlignment(host::TextAnchor::MiddleCenter);
    layout->SetSpacing(16);
    // The layout only centres and spaces the items; with size control and expansion off, they keep
    // their own sizes.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* list = items->AddComponent<UIListItem>();
    list->SetTemplate(UIItem::kTemplateName, items->transform());
    w.listItem = list;

    // A turn's or a completed wonder's rows: the plain claim and the multiplier with its price below.
    host::GameObject* wonder = UIWonderPopupLook::AddGroup(panel, "WonderContainer", {0, -150}, {440, 140});
    w.wonderContainer = wonder;
    const std::string claim = LingoLocalizationManager::GetString("txtClaim", LocalizationCategory::NONE);
    w.btnClaim = UIWonderPopupLook::AddButton(wonder->transform(), "BtnClaim", claim, Role::Secondary, {-108, 24});
    // The button's own label stays empty because the amount and the multiplier badge, filled in by
    // OnShowing, take its place.
    w.btnClaimAds = UIWonderPopupLook::AddButton(wonder->transform(), "BtnClaimAds", "", Role::Primary, {108, 24}, {200, 68});
    host::Transform* multiply = w.btnClaimAds->transform();
    w.txtAmount = UIWonderPopupLook::AddText(multiply, "Amount", 26, {-28, 0}, {120, 48});
    w.txtAmount->SetColor({1, 1, 1, 1});
    host::Image* badge = host::DefaultControls::CreateImage("Multiplier", multiply);
    L::Place(badge->gameObject(), {1.0f, 0.5f}, {-36, 0}, {56, 44});
    badge->SetColor({0.98f, 0.80f, 0.30f, 1});
    badge->SetRaycastTarget(false);
    w.txtMultiplier = UIWonderPopupLook::AddText(badge->transform(), "Label", 24, {0, 0}, {56, 44});
    host::GameObject* price = UIWonderPopupLook::AddGroup(wonder->transform(), "Price", {108, -36}, {200, 40});
    w.txtVoucherPrice = UIWonderPopupLook::AddText(price->transform(), "VoucherPrice", 22, {-16, 0}, {60, 36});
    host::Image* voucher = host::DefaultControls::CreateImage("VoucherIcon", price->transform());
    L::Place(voucher->gameObject(), {0.5f, 0.5f}, {30, 0}, {32, 32});
    voucher->SetRaycastTarget(false);
    auto* voucherIcon = voucher->gameObject()->AddComponent<UIIcon>();
    voucherIcon->SetImage(voucher);
    w.icon = voucherIcon;

    host::GameObject* theme = UIWonderPopupLook::AddGroup(panel, "ThemeClaimContainer", {0, -150}, {440, 140});
    w.themeClaimContainer = theme;
    w.btnThemeClaim = UIWonderPopupLook::AddButton(theme->transform(), "BtnThemeClaim", claim, Role::Primary, {0, 24}, {220, 68});
    // Starts hidden because it shares its position with the wonder container; OnShowing picks one
    // of the two.
    theme->SetActive(false);

    // The top band over the backdrop; its counters are where the rewards fly.
    if (UIMoney* money = UIMoney::CreateTopBand(frame.root->transform())) {
        w.money = money;
        // Without a top band these targets stay empty, so code using them must cope with unset
        // references.
        w.targetCoin = money->RectTranCoin();
        w.targetGem = money->RectTranGem();
        w.targetEnergy = money->RectTranEnergy();
    }
    // A landing point near the bottom centre for rewards that have no counter in the top band.
    host::GameObject* other = host::DefaultControls::CreateUIObject("OtherTarget", frame.root->transform());
    L::Place(other, {0.5f, 0.0f}, {0, 60}, {64, 64});
    w.targetOther = static_cast<host::RectTransform*>(other->transform());

    auto* dlg = frame.root->AddComponent<UIWonderRewardDlg>();
    // Bind copies the widget set, so it must come after the last field of w is filled.
    dlg->Bind(w);
    UIWonderPopupLook::OnClick(w.btnClaim.Get(), dlg, &UIWonderRewardDlg::OnButtonClaimClick);
    UIWonderPopupLook::OnClick(w.btnClaimAds.Get(), dlg, &UIWonderRewardDlg::OnClaimAdsClick);
    UIWonderPopupLook::OnClick(w.btnThemeClaim.Get(), dlg, &UIWonderRewardDlg::OnThemeClaimClick);
    return frame.root;
}

void UIWonderRewardDlg::RegisterTemplates(host::Templates& templates) {
    // The item and money templates may already be registered by another user, hence the checks;
    // the popup's own template is registered without one.
    if (!templates.Has(UIItem::kTemplateName)) templates.Register(UIItem::kTemplateName, UIItem::BuildTemplate);
    if (!templates.Has(UIMoney::kTemplateName)) UIMoney::RegisterTemplate(templates);
    templates.Register(kTemplateName, BuildTemplate);
}

}  // namespace velmo
