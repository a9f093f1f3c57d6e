/*
 * Shows a list of items in one of five views and, for the claiming and buying views, grants them.
 * A showing takes its parameter once and Configure dresses the popup for the parameter's view; a
 * button handler then acts and ends in Close, which reports the outcome to the caller. Three
 * members carry the state: param_ is the reward on show, consumed_ remembers which parameter was
 * already taken, and acted_ lets one action through per parameter. Paying handlers check that the
 * list can be granted before they take the price, and give the price back if the grant still
 * fails.
 */
#include "game/Scripts/UI/Reward/UIRewardDlg.h"

#include <exception>
#include <string>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/ItemGrantCheck.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/UI/Room/UIListItem.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggleGroup.h"

namespace velmo {

namespace {

// An empty reference is skipped, so Configure works on a popup that lacks some of its widgets.
void SetActive(const host::Ref<host::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Configure shows one button row and hides none of the others itself; switching between them is
// left to the toggle group the rows share.
void ShowRow(const host::Ref<tarn::ui::UIOxToggle>& row) {
    if (row) row->Show();
}

// The fireworks start over: switched off, then on again.
void Restart(const host::Ref<host::GameObject>& go) {
    if (!go) return;
    go->SetActive(false);
    go->SetActive(true);
}

// Joins an analytics name and the item's number: "shop" and 3 give "shop_3".
std::string Suffixed(const std::string& text, int itemName) {
    return text + "_" + std::to_string(itemName);
}

}  // namespace

// A caller that sets no title gets the default one. To have no title row at all, it must set Title
// to an empty string.
UIRewardDlg::Param::Param()
    : Title(LingoLocalizationManager::GetString("Congratulations", LocalizationCategory::NONE)) {}

// Must run before the first showing, as Configure and the handlers reach the widgets through this
// copy.
void UIRewardDlg::Bind(const Widgets& widgets) {
    bound_ = widgets;
}

void UIRewardDlg::SetInteractable(host::Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void UIRewardDlg::OnShowing() {
    UIPopup::OnShowing();
    std::shared_ptr<Param> param = ParameterAs<Param>();
    // The framework keeps the last parameter; a showing that brings none must not grant that one again.
    if (!param || param == consumed_.lock()) {
        host::Debug::LogError("UIRewardDlg: shown without a parameter; nothing to show");
        param_.reset();
        // Marks the showing as already used, so a button press before the popup hides does
        // nothing.
        acted_ = true;
        StartRoutine(HideOnceShown());
        return;
    }
    // Remembered before Configure runs, so that OnShown sees the same parameter as taken and does
    // not set the popup up a second time.
    consumed_ = param;
    param_ = std::move(param);
    acted_ = false;
    Configure(*param_);
}

// Catches a new parameter that arrived while the popup was still being shown, after OnShowing had
// taken the earlier one. For the usual case, the same parameter, it returns at once. A new one
// replaces the reward on show and clears acted_, so its buttons work.
void UIRewardDlg::OnShown() {
    UIPopup::OnShown();
    std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param || param == consumed_.lock()) return;
    consumed_ = param;
    param_ = std::move(param);
    acted_ = false;
    Configure(*param_);
}

host::Routine UIRewardDlg::HideOnceShown() {
    while (VisibilityState() == tarn::ui::VisibilityState::Showing) co_await host::NextFrame{};
    // Both conditions are tested again after the wait. If OnShown has taken a parameter meanwhile,
    // param_ is set and the popup stays open; if it is already hiding, it is left alone.
    if (!param_ && VisibilityState() == tarn::ui::VisibilityState::Shown) Hide(false);
}

// Dresses the popup for one parameter. The popup is reused, so whatever an earlier view may have
// switched on or disabled has to be set again here. Buttons in particular come back disabled from
// their last click, which is why each view enables its own.
void UIRewardDlg::Configure(const Param& param) {
    const Widgets& w = bound_;
    // The overlay's button, if it has one, is the tap outside the panel. It is switched off when
    // only the buttons may close the popup; OnBackClick holds to the same rule for the back key.
    if (Overlay.RectTransform)
        if (auto* outside = Overlay.RectTransform->gameObject()->GetComponent<host::Button>())
            outside->SetInteractable(!param.CloseOnlyByButtons);
    const bool titled = !param.Title.empty();
    SetActive(w.titleRow, titled);
    if (titled && w.txtTitle) w.txtTitle->SetText(param.Title);
    if (w.txtDescription) w.txtDescription->SetText(param.Description);
    if (w.listItem) w.listItem->Setup(param.ListItems);
    // Off for all views first; Buy alone turns it on again below.
    SetActive(w.rowX, false);

    switch (param.Type) {
        case ViewType::Congratulation:
            ShowRow(w.rowOk);
            SetInteractable(w.btnOk.Get(), true);
            SetActive(w.fireworks, true);
            SetActive(w.rowRewardDeco, true);
            SetActive(w.backgroundLight, true);
            break;
        case ViewType::Preview:
            ShowRow(w.rowClose);
            SetInteractable(w.btnClose.Get(), true);
            SetActive(w.fireworks, false);
            SetActive(w.rowRewardDeco, false);
            SetActive(w.backgroundLight, false);
            break;
        case ViewType::Claim:
            ShowRow(w.rowClaim);
            SetInteractable(w.btnClaim.Get(), true);
            // Claim restarts the fireworks where Congratulation only switches them on, so they
            // play from the start even if they were still active.
            Restart(w.fireworks);
            SetActive(w.rowRewardDeco, true);
            SetActive(w.backgroundLight, true);
            break;
        case ViewType::Buy:
            ShowRow(w.rowBuy);
            SetActive(w.rowX, true);
            SetActive(w.fireworks, false);
            SetActive(w.backgroundLight, false);
            // A missing price is logged and the popup still opens, with the buy button disabled.
            if (param.ItemPrice) {
                if (w.itemPrice) w.itemPrice->Setup(*param.ItemPrice);
                SetInteractable(w.btnBuy.Get(), true);
            } else {
                host::Debug::LogError("Why price is Null!");
                SetInteractable(w.btnBuy.Get(), false);  // nothing to pay with: the X row closes it
            }
            break;
        case ViewType::ClaimAndAds:
            ShowRow(w.rowClaimAndAds);
            SetInteractable(w.btnClaimPlain.Get(), true);
            SetInteractable(w.btnClaimMultiplied.Get(), true);
            Restart(w.fireworks);
            SetActive(w.rowRewardDeco, true);
            SetActive(w.backgroundLight, true);
            if (w.txtVoucherPrice)
                w.txtVoucherPrice->SetText(std::to_string(QLXDefine::DefaultVoucherToWatchAds));
            if (UIIcon* icon = w.voucherIcon.Get())
                icon->Setup(std::to_string(static_cast<int>(ItemType::Voucher)), ItemType::Voucher, false);
            // One badge shows at a time, and it must match the factor OnClaimAdsClick applies:
            // both go by IsCompletedWonder.
            SetActive(w.badgeCompletedWonder, param.IsCompletedWonder);
            SetActive(w.badgeTurn, !param.IsCompletedWonder);
            // The coins alone, in their own slot of the bar.
            if (UIMoney* money = w.money.Get()) money->ShowOnly(false, true, false, false);
            // Returns instead of breaking, because the line after the switch would bring the whole
            // bar back.
            return;
    }
    // The other views show the whole bar in its row, so every fly-in lands on a visible counter.
    if (UIMoney* money = w.money.Get()) money->ShowWholeBar();
}

// With CloseOnlyByButtons set, the key press ends here and UIPopup's own handling never runs.
bool UIRewardDlg::OnBackClick() {
    if (param_ && param_->CloseOnlyByButtons) return true;
    return UIPopup::OnBackClick();
}

// Confirms without granting: the caller's close callback gets false. The button is disabled before
// acted_ is tested, so a second press is stopped both ways.
void UIRewardDlg::OnButtonOkClick() {
    SetInteractable(bound_.btnOk.Get(), false);
    if (acted_) return;
    acted_ = true;
    Close(false);
}

// Serves the Close button and the X alike. It works after a failed payment because
// OnButtonBuyClick leaves acted_ false in that case.
void UIRewardDlg::OnButtonCloseClick() {
    SetInteractable(bound_.btnClose.Get(), false);
    if (acted_) return;
    acted_ = true;
    Close(false);
}

// Serves the claim button of the Claim view and the plain one of ClaimAndAds, hence the three
// buttons disabled together. The plain claim grants the list as it is, with no voucher taken and
// no factor.
void UIRewardDlg::OnButtonClaimClick() {
    SetInteractable(bound_.btnClaim.Get(), false);
    SetInteractable(bound_.btnClaimPlain.Get(), false);
    SetInteractable(bound_.btnClaimMultiplied.Get(), false);
    if (acted_ || !param_) return;
    acted_ = true;
    // The items and what the caller records with them (OnGranted) reach the disk together.
    SaveScope one;
    bool granted = false;
    // An exception from the grant is logged and counts as not granted, so the popup still closes
    // and the caller still hears of it.
    try {
        granted = Grant(param_->ListItems, param_->AnalyticSource);
    } catch (const std::exception& e) {
        host::Debug::LogError(std::string("Error message: ") + e.what());
    }
    // Close runs OnGranted, so it has to stay inside the scope of the SaveScope above; called
    // later, the caller's record would no longer be saved with the items.
    Close(granted);
}

// The order is check, pay, grant, and give back on failure. Without a price or a PlayerDatabase
// nothing happens beyond disabling the button.
void UIRewardDlg::OnButtonBuyClick() {
    SetInteractable(bound_.btnBuy.Get(), false);
    if (acted_ || !param_ || !param_->ItemPrice) return;
    PlayerDatabase* hub = PlayerDatabase::Instance();
    if (!hub) return;
    const Param& p = *param_;
    // Tested before paying, so a list that cannot be granted whole costs nothing. CanGrant has
    // already told the player by the time the popup closes.
    if (!CanGrant(p.ListItems)) {
        acted_ = true;
        Close(false);
        return;
    }
    const std::string sink = Suffixed(p.AnalyticSink, p.ItemName);
    // The price and the grant reach the disk together (or, given back, not at all).
    SaveScope one;
    if (!hub->SubtractAResource(*p.ItemPrice, sink, false)) return;  // cannot pay: the X row closes it
    // Set only once the price is paid. Set earlier, it would block the X button after a failed
    // payment and leave the player with no button to close the popup.
    acted_ = true;
    static constexpr std::pair<ItemType, const char*> kEvents[] = {{ItemType::Coin, "buy_coin"},
                                                                   {ItemType::Gem, "buy_gem"},
                                                                   {ItemType::Energy, "buy_energy_pack"},
                                                                   {ItemType::HintPoint, "buy_hint_pack"}};
    // Only the first item decides the event, so the list must not be empty here. A list of gems
    // and then coins logs "buy_gem" alone, and a first item of another kind logs nothing.
    for (const auto& [type, event] : kEvents)
        if (p.ListItems.front().Type == type) QLX::AnalyticsManager::LogEvent(event, "id", p.ItemName);
    const std::string source = Suffixed(p.AnalyticSource, p.ItemName);
    const bool granted = Grant(p.ListItems, source);
    if (!granted) hub->AddAResource(*p.ItemPrice, source, true);  // the price goes back
    Close(granted);
}

// Claims the list multiplied, at the price of some vouchers. The steps follow OnButtonBuyClick:
// test the purse, test the grant, take the price, grant, and return the price if the grant fails.
void UIRewardDlg::OnClaimAdsClick() {
    if (acted_ || !param_) return;
    PlayerDatabase* hub = PlayerDatabase::Instance();
    if (!hub) return;
    const int price = QLXDefine::DefaultVoucherToWatchAds;
    // Too few vouchers opens the voucher popup and leaves this one as it was: acted_ is still
    // false and the buttons stay enabled, so the player can come back and try again.
    if (!hub->Properties().IsEnoughVoucher(price)) {
        const std::string voucher =
            LingoLocalizationManager::GetString("txtVoucher", LocalizationCategory::NONE);
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtNotEnoughCurrency", LocalizationCategory::NONE, voucher),
            tarn::ui::AlertType::Error);
        tarn::ui::UIManager::ShowPopup("VoucherPopup");
        return;
    }
    SetInteractable(bound_.btnClaimPlain.Get(), false);
    SetInteractable(bound_.btnClaimMultiplied.Get(), false);
    acted_ = true;
    Param& p = *param_;
    const int factor = p.IsCompletedWonder ? QLXDefine::MultipleCompleted : QLXDefine::MultipleTurn;
    // The factor is applied to a copy, so the caller's list keeps its counts if the claim fails.
    // With a factor of 3, 10 coins become 30.
    QLXItemList multiplied = p.ListItems;
    for (QLXItem& item : multiplied) item.Count *= factor;
    // It is the multiplied list that must fit, not the plain one, and it is tested before vouchers
    // are taken.
    if (!CanGrant(multiplied)) {
        Close(false);
        return;
    }
    // The vouchers, the grant and the wonder's mark reach the disk together.
    SaveScope one;
    if (!hub->Properties().SubtractVoucher(price, "TripleReward", false)) {
        acted_ = false;
        return;
    }
    const bool granted = Grant(multiplied, p.AnalyticSource);
    if (granted) {
        // Param is shared with the caller, so this write reaches the caller's object. It has to
        // come before Close, which runs the caller's callbacks.
        p.ListItems = multiplied;  // the caller's list shows what was granted
        if (p.IsCompletedWonder)
            hub->Wonder().SaveWatchedAdsWonder(p.IDWonder);
        else
            hub->Wonder().GetCountAdsTurnWonder(p.IDWonder);
    } else {
        hub->Properties().AddVoucher(price, "TripleReward", true);  // the vouchers go back
    }
    Close(granted);
}

// Answers for the list as a whole, and reports a refusal to the player itself, so callers need no
// message of their own. Without a PlayerDatabase the answer is no.
bool UIRewardDlg::CanGrant(const QLXItemList& items) {
    if (PlayerDatabase::IsInstanceValid() && ItemGrantCheck::CanGrantWhole(items)) return true;
    ReportNotGranted();
    return false;
}

void UIRewardDlg::ReportNotGranted() {
    host::Debug::LogError("UIRewardDlg: the reward could not be granted");
    tarn::ui::UIManager::ShowAlertMessage(
        LingoLocalizationManager::GetString("txtRewardNotGranted", LocalizationCategory::NONE),
        tarn::ui::AlertType::Error);
}

// Tests the list again because OnButtonClaimClick comes here without a check of its own. That test
// also proves there is a PlayerDatabase, which the next call uses unchecked. Each failing path
// reports once.
bool UIRewardDlg::Grant(const QLXItemList& items, const std::string& source) {
    if (!CanGrant(items)) return false;
    if (!PlayerDatabase::Instance()->AddListResources(items, source)) {
        ReportNotGranted();
        return false;
    }
    // The effects come after the items are added, so nothing flies in for a reward that was
    // refused.
    Restart(bound_.fireworks);
    ShowDoJumpEffect();
    return true;
}

// Runs OnGranted, hides the popup, then runs the close callback. OnGranted is called only after a
// successful grant, the close callback in both cases, with the result.
void UIRewardDlg::Close(bool granted) {
    // Both callbacks are copied before they are called. One of them may show the popup again,
    // which replaces param_ and could destroy the function while it is still running.
    const CloseCallback callback = param_ ? param_->OnCloseCallback : CloseCallback();
    if (granted && param_ && param_->OnGranted) {
        const std::function<void()> onGranted = param_->OnGranted;
        onGranted();
    }
    // Hidden first, so a callback may open the popup again with its next reward.
    Hide(false);
    if (callback) callback(granted);
}

// Purely for show: without an item list or a jump manager it is skipped, and the items are granted
// already. The targets go in the order coin, gem, energy, voucher, other.
void UIRewardDlg::ShowDoJumpEffect() {
    if (!bound_.listItem || !UIDoJumpManager::IsInstanceValid()) return;
    UIDoJumpManager::Instance()->PlayRewardList(
        *bound_.listItem, {bound_.targetCoin, bound_.targetGem, bound_.targetEnergy, bound_.targetVoucher, bound_.targetOther});
}

namespace {

using L = SceneLook;

// A button with a white label, centred at (x, y) of its parent.
host::Button* MakeButton(host::Transform* parent, std::string_view name, const std::string& label,
                         host::Color color, host::Vector2 at, host::Vector2 size) {
    host::Button* button = host::DefaultControls::CreateButton(name, parent);
    L::Place(button->gameObject(), {0.5f, 0.5f}, at, size);
    L::Skin(*button, color);
    // The lookup takes inactive children too, so the label is found even if it is switched off.
    if (auto* text = button->GetComponentInChildren<host::Text>(true)) {
        text->SetText(label);
        text->SetFontSize(26);
        text->SetColor({1, 1, 1, 1});
        text->SetAlignment(host::TextAnchor::MiddleCenter);
    }
    return button;
}

// The handler is a member function of UIRewardDlg. The subscription holds a Ref, so a click after
// the dialog is destroyed calls nothing.
template <class F>
void OnClick(host::Button* button, host::Ref<UIRewardDlg> self, F handler) {
    button->onClick().Subscribe([self, handler] {
        if (UIRewardDlg* dlg = self.Get()) (dlg->*handler)();
    });
}

// All rows fill the same area, so only one may be visible. Each starts inactive and waits for
// Configure to show it.
tarn::ui::UIOxToggle* MakeRow(host::Transform* rows, std::string_view name,
                              tarn::ui::UIOxToggleGroup* group) {
    host::GameObject* row = host::DefaultControls::CreateUIObject(name, rows);
    L::Stretch(row);
    auto* toggle = row->AddComponent<tarn::ui::UIOxToggle>();
    toggle->group = group;
    row->SetActive(false);
    return toggle;
}

// A small square of colour, a piece of the fireworks or of the ribbon row.
void Spark(host::Transform* parent, host::Vector2 at, float size, host::Color color) {
    host::Image* spark = host::DefaultControls::CreateImage("Spark", parent);
    L::Place(spark->gameObject(), {0.5f, 0.5f}, at, {size, size});
    spark->SetColor(color);
    // Decoration must not take the clicks meant for the buttons.
    spark->SetRaycastTarget(false);
    spark->rectTransform()->SetLocalEulerAngles({0, 0, 45});
}

}  // namespace

// Builds the dialog from the back to the front and collects the widgets in w. The component is
// added near the end, once w is complete, and must be bound before a showing can use it. UIItem's
// template has to be registered by then, as the price on the buy button is made from it.
host::GameObject* UIRewardDlg::BuildTemplate() {
    const host::Color gold{0.98f, 0.80f, 0.30f, 1};
    const host::Color warning{0.898f, 0.376f, 0.310f, 1};

    host::GameObject* root = host::DefaultControls::CreateUIObject(kTemplateName);
    L::Stretch(root);
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();
    host::Image* overlay = host::DefaultControls::CreateImage("Overlay", root->transform());
    L::Stretch(overlay->gameObject());
    overlay->SetColor({0, 0, 0, 0.6f});

    Widgets w;
    host::GameObject* container = host::DefaultControls::CreateUIObject("Container", root->transform());
    L::Place(container, {0.5f, 0.5f}, {0, -10}, {480, 560});
    host::Transform* box = container->transform();

    // The panel: a border around the paper, over the light.
    host::Image* frame = L::Panel("Panel", box);
    L::Place(frame->gameObject(), {0.5f, 0.5f}, {0, -40}, {460, 420});

    // A warm glow on the paper behind the items.
    host::Image* light = host::DefaultControls::CreateImage("BackgroundLight", box);
    L::Place(light->gameObject(), {0.5f, 0.5f}, {0, 6}, {400, 150});
    light->SetColor({1.0f, 0.85f, 0.40f, 0.25f});
    light->SetRaycastTarget(false);
    w.backgroundLight = light->gameObject();

    host::GameObject* fireworks = host::DefaultControls::CreateUIObject("Fireworks", box);
    L::Place(fireworks, {0.5f, 0.5f}, {0, 200}, {460, 160});
    const host::Color sparks[] = {gold, L::kPrimary, L::kSecondary, warning};
    // Ten sparks spread from x = -200 to 196, with height, size and colour taken from the index.
    // Spark 5, for example, sits at (20, 54): -200 + 44 * 5 across and 30 + 2 * 12 up, with size
    // 12 and the second colour of the array.
    for (int i = 0; i < 10; ++i)
        Spark(fireworks->transform(),
              {-200.0f + 44.0f * static_cast<float>(i), (i % 2 ? 30.0f : -10.0f) + (i % 3) * 12.0f},
              i % 2 ? 12.0f : 18.0f, sparks[i % 4]);
    w.fireworks = fireworks;

    // The title on a ribbon across the panel's top edge.
    host::Image* ribbon = host::DefaultControls::CreateImage("TitleRow", box);
    L::Place(ribbon->gameObject(), {0.5f, 0.5f}, {0, 170}, {400, 68});
    tarn::ui::UISkin::Face(*ribbon, tarn::ui::UISkin::Role::Primary);
    ribbon->SetRaycastTarget(false);
    host::Text* title = L::Label("Title", ribbon->transform(), 32, {1, 1, 1, 1});
    L::Stretch(title->gameObject());
    w.titleRow = ribbon->gameObject();
    w.txtTitle = title;

    host::Text* description = L::Label("Description", box, 22, L::kTextPrimary);
    L::Place(description->gameObject(), {0.5f, 0.5f}, {0, 104}, {420, 56});
    w.txtDescription = description;

    // The items in a centred row.
    host::GameObject* items = host::DefaultControls::CreateUIObject("Items", box);
    L::Place(items, {0.5f, 0.5f}, {0, 0}, {440, 130});
    auto* layout = items->AddComponent<host::HorizontalLayoutGroup>();
    layout->SetChildAlignment(host::TextAnchor::MiddleCenter);
    layout->SetSpacing(8);
    // With child control and forced expansion off, items keep their own size, and a short list
    // stays together in the middle instead of spreading over the row.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* list = items->AddComponent<UIListItem>();
    list->SetTemplate(UIItem::kTemplateName, items->transform());
    w.listItem = list;

    host::GameObject* decoRow = host::DefaultControls::CreateUIObject("RewardDeco", box);
    L::Place(decoRow, {0.5f, 0.5f}, {0, -84}, {300, 20});
    // Five sparks at x = -100, -50, 0, 50 and 100, centred on the row.
    for (int i = 0; i < 5; ++i)
        Spark(decoRow->transform(), {-100.0f + 50.0f * static_cast<float>(i), 0}, 10, gold);
    w.rowRewardDeco = decoRow;

    // The five button rows of one group, at the bottom of the panel.
    host::GameObject* rows = host::DefaultControls::CreateUIObject("Rows", box);
    L::Place(rows, {0.5f, 0.5f}, {0, -170}, {440, 80});
    auto* group = rows->AddComponent<tarn::ui::UIOxToggleGroup>();
    w.rowOk = MakeRow(rows->transform(), "RowOk", group);
    w.rowClose = MakeRow(rows->transform(), "RowClose", group);
    w.rowClaim = MakeRow(rows->transform(), "RowClaim", group);
    w.rowBuy = MakeRow(rows->transform(), "RowBuy", group);
    w.rowClaimAndAds = MakeRow(rows->transform(), "RowClaimAndAds", group);
    const std::string claim = LingoLocalizationManager::GetString("txtClaim", LocalizationCategory::NONE);
    w.btnOk = MakeButton(w.rowOk->transform(), "BtnOk", "OK", L::kPrimary, {0, 0}, {220, 68});
    w.btnClose = MakeButton(w.rowClose->transform(), "BtnClose", "Close", L::kSecondary, {0, 0}, {220, 68});
    w.btnClaim = MakeButton(w.rowClaim->transform(), "BtnClaim", claim, L::kPrimary, {0, 0}, {220, 68});
    w.btnBuy = MakeButton(w.rowBuy->transform(), "BtnBuy", "", L::kPrimary, {0, 0}, {240, 68});
    host::GameObject* price = host::Object::Instantiate(UIItem::kTemplateName, w.btnBuy->transform());
    // If no item could be made, itemPrice stays empty, and Configure then skips filling it.
    if (price) {
        L::Place(price, {0.5f, 0.5f}, {0, 0}, {96, 120});
        // Half scale brings the 96 by 120 item down to 48 by 60, which fits the button's height of
        // 68.
        price->transform()->SetLocalScale({0.5f, 0.5f, 1});
        w.itemPrice = price->GetComponent<UIItem>();
    }
    // The two buttons are 196 wide around -112 and 112, which leaves 28 between them and uses 420
    // of the row's 440.
    w.btnClaimPlain =
        MakeButton(w.rowClaimAndAds->transform(), "BtnClaim", claim, L::kSecondary, {-112, 0}, {196, 68});
    w.btnClaimMultiplied =
        MakeButton(w.rowClaimAndAds->transform(), "BtnMultiply", "", L::kPrimary, {112, 0}, {196, 68});
    host::Transform* multiply = w.btnClaimMultiplied->transform();
    host::Image* completed = host::DefaultControls::CreateImage("BadgeX5", multiply);
    host::Image* turn = host::DefaultControls::CreateImage("BadgeX3", multiply);
    // The badge texts are fixed here, while the factor granted comes from QLXDefine's
    // MultipleCompleted and MultipleTurn, so they have to be changed together.
    for (auto [badge, text] : {std::pair{completed, "x5"}, std::pair{turn, "x3"}}) {
        L::Place(badge->gameObject(), {0.0f, 0.5f}, {40, 0}, {60, 44});
        badge->SetColor(gold);
        badge->SetRaycastTarget(false);
        host::Text* label = L::Label("Label", badge->transform(), 26, L::kTextPrimary);
        L::Stretch(label->gameObject());
        label->SetText(text);
    }
    w.badgeCompletedWonder = completed->gameObject();
    w.badgeTurn = turn->gameObject();
    host::Text* voucherPrice = L::Label("VoucherPrice", multiply, 26, {1, 1, 1, 1});
    L::Place(voucherPrice->gameObject(), {0.5f, 0.5f}, {24, 0}, {48, 44});
    w.txtVoucherPrice = voucherPrice;
    host::Image* voucherIcon = host::DefaultControls::CreateImage("VoucherIcon", multiply);
    L::Place(voucherIcon->gameObject(), {1.0f, 0.5f}, {-28, 0}, {36, 36});
    voucherIcon->SetRaycastTarget(false);
    auto* voucherUiIcon = voucherIcon->gameObject()->AddComponent<UIIcon>();
    voucherUiIcon->SetImage(voucherIcon);
    w.voucherIcon = voucherUiIcon;

    // The X row: a close button on the panel's top right corner.
    host::GameObject* xRow = host::DefaultControls::CreateUIObject("RowX", box);
    L::Place(xRow, {0.5f, 0.5f}, {206, 150}, {56, 56});
    host::Button* x = MakeButton(xRow->transform(), "BtnX", "X", warning, {0, 0}, {56, 56});
    xRow->SetActive(false);
    w.rowX = xRow;

    // The top bar over the backdrop, where it covers the screen's own; its counters are the fly-in targets.
    if (UIMoney* money = UIMoney::CreateTopBand(root->transform())) {
        // The four targets come from the bar's own counters. If no bar could be made they stay
        // empty, and Configure skips the bar as well.
        w.money = money;
        w.targetCoin = money->RectTranCoin();
        w.targetGem = money->RectTranGem();
        w.targetEnergy = money->RectTranEnergy();
        w.targetVoucher = money->RectTranVoucher();
    }
    // The fly-in target for items without a counter in the bar, at the bottom centre of the
    // screen.
    host::GameObject* other = host::DefaultControls::CreateUIObject("OtherTarget", root->transform());
    L::Place(other, {0.5f, 0.0f}, {0, 60}, {64, 64});
    w.targetOther = static_cast<host::RectTransform*>(other->transform());

    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    SceneLook::PopInAndOut(controller->ShowBehavior.Animation, controller->HideBehavior.Animation, 0.8f, 0.3f,
                           0.15f);

    auto* dlg = root->AddComponent<UIRewardDlg>();
    dlg->Bind(w);
    const host::Ref<UIRewardDlg> self(dlg);
    OnClick(w.btnOk.Get(), self, &UIRewardDlg::OnButtonOkClick);
    OnClick(w.btnClose.Get(), self, &UIRewardDlg::OnButtonCloseClick);
    // The X has no entry in the widgets; it closes through the same handler as the Close button.
    OnClick(x, self, &UIRewardDlg::OnButtonCloseClick);
    OnClick(w.btnClaim.Get(), self, &UIRewardDlg::OnButtonClaimClick);
    OnClick(w.btnClaimPlain.Get(), self, &UIRewardDlg::OnButtonClaimClick);
    OnClick(w.btnBuy.Get(), self, &UIRewardDlg::OnButtonBuyClick);
    OnClick(w.btnClaimMultiplied.Get(), self, &UIRewardDlg::OnClaimAdsClick);
    return root;
}

// Registers what the dialog is built from before the dialog itself. UIItem and UIMoney may already
// be registered by someone else, so they are added only if absent.
void UIRewardDlg::RegisterTemplates(host::Templates& templates) {
    if (!templates.Has(UIItem::kTemplateName))
        templates.Register(UIItem::kTemplateName, UIItem::BuildTemplate);
    if (!templates.Has(UIMoney::kTemplateName)) UIMoney::RegisterTemplate(templates);
    templates.Register(kTemplateName, BuildTemplate);
}

}  // namespace velmo
