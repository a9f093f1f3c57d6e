/*
 * Shows the player's coins, gems, energy and vouchers as counters that run to the new amount when
 * a balance changes. Awake subscribes to the player database; a change event reaches Count, which
 * keeps one Counting record per currency and lets RunCount tween the value and write it through a
 * stored callback. HoldCountAt can make a counter wait, and then the last hold to end starts the
 * count. Setup bypasses all this and writes the current balances directly. The building code makes
 * four pills, hands them to the component through Bind and can set the row on a band along the top
 * of a screen.
 */
#include "game/Scripts/UI/Money/UIMoney.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/text/Format.h"
#include "host/text/NumberFormat.h"
#include "host/tween/Tweens.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

using L = SceneLook;
using tarn::ui::UIAnimationComponent;
using tarn::ui::VisibilityState;

// The length does not depend on the distance: a change of 10 and one of 10,000 both take one
// second.
constexpr float kCountSeconds = 1.0f;

// If the format gives no text, the value is rounded to a whole number instead, so 12.6 becomes
// "13".
std::string Money(double value) {
    return host::NumberFormat::Format(value, QLXDefine::FormatMoney)
        .value_or(std::to_string(std::lround(value)));
}

void Activate(const host::Ref<host::RectTransform>& rect, bool shown) {
    if (rect) rect->gameObject()->SetActive(shown);
}

// The 0 is the missing amount: a plus button opens the shop without naming a shortfall, unlike the
// message box, which passes how much the player lacks.
void OpenShop(ItemType type) {
    UIShopDlg::Open(UIShopDlg::ItemTypeToBuy(type, 0, false, false, ItemType::None));
}

}  // namespace

void UIMoney::Bind(const Widgets& widgets) {
    w_ = widgets;
}

// The accessors from here on give null for a widget that was not bound, so callers have to check.
host::RectTransform* UIMoney::RectTranCoin() const {
    return w_.rectTranCoin.Get();
}
host::RectTransform* UIMoney::RectTranGem() const {
    return w_.rectTranGem.Get();
}
host::RectTransform* UIMoney::RectTranEnergy() const {
    return w_.rectTranEnergy.Get();
}
host::RectTransform* UIMoney::RectTranVoucher() const {
    return w_.rectTranVoucher.Get();
}
host::Text* UIMoney::LblCoin() const {
    return w_.lblCoin.Get();
}
host::Text* UIMoney::LblGem() const {
    return w_.lblGem.Get();
}
host::Text* UIMoney::LblEnergy() const {
    return w_.lblEnergy.Get();
}
host::Text* UIMoney::LblVoucher() const {
    return w_.lblVoucher.Get();
}
host::Slider* UIMoney::SldEnergy() const {
    return w_.sldEnergy.Get();
}
tarn::ui::UIAnimationComponent* UIMoney::EnergyTimer() const {
    return w_.animCompEnergyTimer.Get();
}
host::GameObject* UIMoney::ObjEnergyPacing() const {
    return w_.objEnergyPacing.Get();
}
host::Text* UIMoney::GlyEnergyPacing() const {
    return w_.glyEnergyPacing.Get();
}

void UIMoney::Awake() {
    Subscribe();
    // Hidden at once, as a finished instant hide leaves it.
    if (UIAnimationComponent* timer = w_.animCompEnergyTimer.Get()) {
        // The state is written by hand so that no hide animation plays. It must be Hidden and not
        // just look so, because OnBgEnergyClick opens the panel only from that state.
        timer->VisibilityState = VisibilityState::Hidden;
        if (timer->DeactiveObjectWhenHide) timer->gameObject()->SetActive(false);
    }
}

void UIMoney::Start() {
    // The counters' icons come from the common icon atlas.
    const std::pair<const host::Ref<host::RectTransform>*, ItemType> icons[] = {
        {&w_.rectTranCoin, ItemType::Coin},
        {&w_.rectTranGem, ItemType::Gem},
        {&w_.rectTranEnergy, ItemType::Energy},
        {&w_.rectTranVoucher, ItemType::Voucher}};
    // A counter that is not bound, or has no UIIcon below it, is skipped. The sprite name is the
    // number of the item type as text.
    for (const auto& [rect, type] : icons)
        if (*rect)
            if (auto* icon = (*rect)->gameObject()->GetComponentInChildren<UIIcon>(true))
                icon->Setup(std::to_string(static_cast<int>(type)), type, false);
}

void UIMoney::OnDestroy() {
    // RunCount gives its tweens this object as their target, so one Kill stops all four counts.
    // Their callbacks write into the Counting members, which end with this object.
    host::Tweens::Kill(this);
    for (Counting* counting : {&coinCount_, &gemCount_, &energyCount_, &voucherCount_}) counting->tween = {};
    Unsubscribe();
}

void UIMoney::Subscribe() {
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    if (!hub) return;
    // Remembers which database the subscriptions were made with, so that Unsubscribe goes to that
    // one. It stays empty if there was none, and the click and countdown handlers that need it
    // then return early.
    hub_ = hub;
    PlayerProperty& properties = hub->Properties();
    coinSub_ = properties.EventChangeCoin.Subscribe(this, [this](int o, int n) { ChangeCoin(o, n); });
    gemSub_ = properties.EventChangeGem.Subscribe(this, [this](int o, int n) { ChangeGem(o, n); });
    voucherSub_ =
        properties.EventChangeVoucher.Subscribe(this, [this](int o, int n) { ChangeVoucher(o, n); });
    PlayerEnergy& energy = hub->Energy();
    energySub_ = energy.EventChangeEnergy.Subscribe(this, [this](int o, int n) { ChangeEnergy(o, n); });
    pacingSub_ = energy.EventChangeEnergyPacingCountdown.Subscribe(
        this, [this](std::int64_t s) { OnPacingCountdown(s); });
}

void UIMoney::Unsubscribe() {
    PlayerDatabase* hub = hub_.Get();
    // Emptied before the work, so a second call finds no database and returns.
    hub_ = nullptr;
    if (!hub) return;
    PlayerProperty& properties = hub->Properties();
    properties.EventChangeCoin.Unsubscribe(coinSub_);
    properties.EventChangeGem.Unsubscribe(gemSub_);
    properties.EventChangeVoucher.Unsubscribe(voucherSub_);
    hub->Energy().EventChangeEnergy.Unsubscribe(energySub_);
    hub->Energy().EventChangeEnergyPacingCountdown.Unsubscribe(pacingSub_);
}

// Writes the balances without counting. Only counters being shown are refreshed; without a
// database they are still switched on and off but keep the text they had.
void UIMoney::Setup(bool showGem, bool showCoin, bool showEnergy, bool showVoucher) {
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    Activate(w_.rectTranGem, showGem);
    if (showGem && hub && w_.lblGem) w_.lblGem->SetText(Money(hub->Properties().Gem()));
    Activate(w_.rectTranCoin, showCoin);
    if (showCoin && hub && w_.lblCoin) w_.lblCoin->SetText(Money(hub->Properties().Coin()));
    Activate(w_.rectTranEnergy, showEnergy);
    if (showEnergy && hub) {
        if (host::Slider* slider = w_.sldEnergy.Get()) {
            // The range goes in before ShowEnergyValue writes the value, so the bar is measured
            // against the cap: if the cap were 50, an energy of 25 would fill half of it.
            slider->SetMinValue(0);
            slider->SetMaxValue(static_cast<float>(PlayerEnergy::CappingEnergy));
        }
        const int energy = hub->Energy().Energy();
        ShowEnergyValue(energy);
        // At or above the cap nothing is being refilled, so the countdown text is put away.
        if (w_.objEnergyPacing) w_.objEnergyPacing->SetActive(energy < PlayerEnergy::CappingEnergy);
    }
    Activate(w_.rectTranVoucher, showVoucher);
    if (showVoucher && hub && w_.lblVoucher) w_.lblVoucher->SetText(Money(hub->Properties().Voucher()));
}

void UIMoney::SetPosition(MoneyType type, float x, float y) {
    host::RectTransform* rect = nullptr;
    switch (type) {
        case MoneyType::Coin:
            rect = w_.rectTranCoin.Get();
            break;
        case MoneyType::Gem:
            rect = w_.rectTranGem.Get();
            break;
        case MoneyType::Energy:
            rect = w_.rectTranEnergy.Get();
            break;
        case MoneyType::Voucher:
            rect = w_.rectTranVoucher.Get();
            break;
    }
    if (rect) rect->SetAnchoredPosition({x, y});
}

void UIMoney::ShowEnergyValue(int value) {
    // The label gives the real amount even above the cap, as in "100/50".
    if (w_.lblEnergy) w_.lblEnergy->SetText(host::Format("{0}/{1}", value, PlayerEnergy::CappingEnergy));
    if (w_.sldEnergy) w_.sldEnergy->SetValueWithoutNotify(static_cast<float>(value));
}

void UIMoney::Count(Counting& counting, int oldValue, int newValue, UIAnimationComponent* punch,
                    std::function<void(float)> show) {
    // One count per counter: a change during a count goes on from what the label shows, so two counts
    // never write the label in turn.
    const bool going = counting.tween.IsActive() || counting.pending;
    // Say a count from 100 to 200 has reached 150 when a change from 200 to 230 arrives: it goes
    // on from 150 to 230 and ignores the old value of 200. A waiting count is treated alike
    // although its tween is not running, so the amount still on the label is not skipped.
    const float from = going ? counting.shown : static_cast<float>(oldValue);
    counting.tween.Kill();
    // Set even if the count has to wait, because RunCount starts from shown and not from an
    // argument.
    counting.shown = from;
    counting.target = static_cast<float>(newValue);
    counting.show = std::move(show);
    counting.punch = punch;
    // While a hold is open the change is only recorded. Further changes move the target, and the
    // last hold to end runs a single count to the newest one.
    counting.pending = counting.holds > 0;
    if (!counting.pending) RunCount(counting);
}

void UIMoney::RunCount(Counting& counting) {
    counting.pending = false;
    // The tween's callbacks point into this object, so the tween must not outlive it; SetTarget
    // below is what lets OnDestroy find and kill it.
    Counting* state = &counting;
    counting.tween = host::Tweens::To([state] { return state->shown; },
                                      [state](float v) {
                                          // Stored as well as displayed, so that an interrupted
                                          // count knows which amount the label has reached.
                                          state->shown = v;
                                          if (state->show) state->show(v);
                                      },
                                      counting.target, kCountSeconds)
                         .SetTarget(this);
    // Started with the count and not with the change, so a held counter punches only once its hold
    // is over.
    if (counting.punch) counting.punch->StartLoopAnimation();
}

// Makes one counter wait. The target may be the counter's own rect or something inside it, such as
// its icon; with a null target, one outside the counters or a time of zero or less, nothing is
// held.
void UIMoney::HoldCountAt(const host::RectTransform* target, float seconds) {
    Counting* counting = nullptr;
    const std::pair<const host::Ref<host::RectTransform>*, Counting*> counters[] = {
        {&w_.rectTranCoin, &coinCount_},
        {&w_.rectTranGem, &gemCount_},
        {&w_.rectTranEnergy, &energyCount_},
        {&w_.rectTranVoucher, &voucherCount_}};
    for (const auto& [rect, state] : counters)
        if (target && *rect && (target == rect->Get() || target->IsChildOf(rect->Get()))) counting = state;
    if (!counting || seconds <= 0) return;
    // A count the grant has just started goes back to where it began and waits with the others.
    if (counting->tween.IsActive()) {
        counting->tween.Kill();
        // Writes the value the tween had reached, and RunCount later goes on from there. If the
        // tween has not moved yet, that is still its starting value.
        if (counting->show) counting->show(counting->shown);
        counting->pending = true;
    }
    // Holds are counted because several can overlap. With one of 1 second and one of 2 started
    // together, the first to end takes the number from 2 to 1 and nothing moves; the second takes
    // it to 0 and the waiting count runs.
    ++counting->holds;
    const host::Ref<UIMoney> self(this);
    host::Engine::Current().AddRealTimer(seconds, [self, counting] {
        // The timer may fire after this object is gone, and counting points into it, so self has
        // to be tested before counting is touched.
        if (!self) return;
        if (--counting->holds == 0 && counting->pending) self->RunCount(*counting);
    });
}

// Serves the three currencies whose label is a plain amount. Energy passes Count a callback of its
// own, because it also moves the bar and shows the cap.
void UIMoney::CountMoney(Counting& counting, int oldValue, int newValue, const host::Ref<host::Text>& label,
                         UIAnimationComponent* punch) {
    Count(counting, oldValue, newValue, punch, [label](float v) {
        if (label) label->SetText(Money(v));
    });
}

void UIMoney::ChangeCoin(int oldValue, int newValue) {
    CountMoney(coinCount_, oldValue, newValue, w_.lblCoin, w_.animCompPunchCoin.Get());
}

void UIMoney::ChangeGem(int oldValue, int newValue) {
    CountMoney(gemCount_, oldValue, newValue, w_.lblGem, w_.animCompPunchGem.Get());
}

void UIMoney::ChangeVoucher(int oldValue, int newValue) {
    CountMoney(voucherCount_, oldValue, newValue, w_.lblVoucher, w_.animCompPunchVoucher.Get());
}

void UIMoney::ChangeEnergy(int oldValue, int newValue) {
    const host::Ref<UIMoney> self(this);
    // Rounded down so that label and bar show whole units: on the way from 10 to 12, a step at
    // 11.7 still reads 11.
    Count(energyCount_, oldValue, newValue, w_.animCompPunchEnergy.Get(), [self](float v) {
        if (self) self->ShowEnergyValue(static_cast<int>(std::floor(v)));
    });
    // Decided by the new value and not by the one being animated, so the refill display reacts at
    // once and does not wait for the count. Below the cap only the text is enabled; the panel
    // around it opens on a tap.
    if (newValue < PlayerEnergy::CappingEnergy) {
        if (w_.objEnergyPacing) w_.objEnergyPacing->SetActive(true);
    } else {
        HideEnergyTimer();
    }
}

void UIMoney::HideEnergyTimer() {
    UIAnimationComponent* timer = w_.animCompEnergyTimer.Get();
    if (!timer) return;
    // OnPacingCountdown calls this on each event that finds the energy full, so a panel already
    // hiding or hidden must not be told to hide again.
    if (timer->VisibilityState == VisibilityState::Shown ||
        timer->VisibilityState == VisibilityState::Showing)
        timer->Hide();
}

void UIMoney::OnPacingCountdown(std::int64_t seconds) {
    PlayerDatabase* hub = hub_.Get();
    if (!hub) return;
    if (hub->Energy().Energy() >= PlayerEnergy::CappingEnergy) {
        HideEnergyTimer();
        return;
    }
    if (w_.objEnergyPacing) w_.objEnergyPacing->SetActive(true);
    if (!w_.glyEnergyPacing) return;
    // A countdown below zero is shown as 00:00 and not with minus signs.
    const std::int64_t left = std::max<std::int64_t>(seconds, 0);
    // 125 seconds give "02:05". So do 3725 seconds, because the 62 minutes are taken modulo 60.
    const std::string time =
        host::Format("{0:00}:{1:00}", (left / 60) % 60, left % 60);  // hours are not shown
    w_.glyEnergyPacing->SetText(LingoLocalizationManager::GetString(
        "txtValueInTime", LocalizationCategory::NONE, std::string("+1"), time));
}

void UIMoney::OnAddCoinClick() {
    OpenShop(ItemType::Coin);
}
void UIMoney::OnAddEnergyClick() {
    OpenShop(ItemType::Energy);
}

void UIMoney::OnAddGemClick() {
    tarn::ui::UIManager* ui =
        tarn::ui::UIManager::IsInstanceValid() ? tarn::ui::UIManager::Instance() : nullptr;
    tarn::ui::UIPopup* popup = ui ? ui->GetPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Shop)) : nullptr;
    // A shop that is already open is switched to gems in place. One that is still opening or
    // closing takes the ordinary path at the end.
    if (popup && popup->VisibilityState() == VisibilityState::Shown) {
        if (auto* shop = dynamic_cast<UIShopDlg*>(popup)) {
            shop->UpdateData(UIShopDlg::ItemTypeToBuy(ItemType::Gem, 0, false, false, ItemType::None));
            return;
        }
        // The popup under the shop's name is of another class. This is logged, and the ordinary
        // way of opening the shop is still tried.
        host::Debug::LogError("popup shop is null");
    }
    OpenShop(ItemType::Gem);
}

void UIMoney::OnAddVoucherClick() {
    // Only the menu has the shop view with its voucher tab.
    if (!UISceneMenu::IsInstanceValid()) return;
    UISceneMenu* menu = UISceneMenu::Instance();
    // The menu is sent to its shop before the view is asked for, and the voucher tab is chosen
    // only if both the view and its tab manager are there.
    menu->OnShopClick();
    UIMainMenuShopView* view = menu->ShopView();
    if (UIShopTabManager* tabs = view ? view->ShopTabManager() : nullptr) tabs->OnVoucherClick();
}

// With energy below the cap, the first tap opens the refill panel and a tap on the open panel's
// counter goes to the shop. At the cap or above there is no refill to show, so a tap leads to the
// shop directly. Taps during either animation are ignored, so they cannot turn it round halfway.
void UIMoney::OnBgEnergyClick() {
    UIAnimationComponent* timer = w_.animCompEnergyTimer.Get();
    PlayerDatabase* hub = hub_.Get();
    if (!timer || !hub) return;
    switch (timer->VisibilityState) {
        case VisibilityState::Shown:
            OnAddEnergyClick();
            return;
        case VisibilityState::Hidden:
            if (hub->Energy().Energy() < PlayerEnergy::CappingEnergy)
                timer->Show();
            else
                OnAddEnergyClick();
            return;
        case VisibilityState::Showing:
        case VisibilityState::Hiding:
            return;
    }
}

void UIMoney::RegisterTemplate(host::Templates& templates) {
    templates.Register(kTemplateName, BuildTemplate);
}

UIMoney* UIMoney::Create(host::Transform* parent) {
    host::Templates& templates = host::Engine::Current().templates();
    // The template is registered on first need, so callers do not have to prepare anything before
    // they ask for a bar.
    if (!templates.Has(kTemplateName)) RegisterTemplate(templates);
    host::GameObject* go = templates.Instantiate(kTemplateName, parent);
    return go ? go->GetComponent<UIMoney>() : nullptr;
}

host::Vector2 UIMoney::RowPosition(MoneyType type) {
    // Pills of CounterWidth, 16 apart, the row from the 24-unit margin (the first icon hanging off its
    // pill) to the other margin of the 540-unit window.
    switch (type) {
        // With the widths from CounterWidth, energy spans -232 to -106, coins -90 to 36, gems 52
        // to 146 and vouchers 162 to 246, which leaves 24 up to the window's edge at 270. The
        // energy icon reaches out to -246, the same margin on the left. A change to one width
        // therefore means moving the neighbours as well.
        case MoneyType::Energy:
            return {-169, 0};
        case MoneyType::Coin:
            return {-27, 0};
        case MoneyType::Gem:
            return {99, 0};
        case MoneyType::Voucher:
            return {204, 0};
    }
    return {0, 0};
}

float UIMoney::CounterWidth(MoneyType type) {
    // Each pill leaves its amount room for its longest ordinary value at the full 20 units: "99,999"
    // coins and "100/50" energy; gems and vouchers seldom pass three and two digits.
    switch (type) {
        case MoneyType::Energy:
        case MoneyType::Coin:
            // Less kCounterChrome this leaves 72 units for the amount; gems keep 40 and vouchers
            // 30. Longer amounts are shrunk by the label's best fit.
            return 126;
        case MoneyType::Gem:
            return 94;
        case MoneyType::Voucher:
            return 84;
    }
    return 104;
}

UIMoney* UIMoney::CreateTopBand(host::Transform* parent) {
    host::Image* band = host::DefaultControls::CreateImage("MoneyBand", parent);
    host::RectTransform* rect = band->rectTransform();
    // Anchored to both top corners with a width delta of 0, the band is as wide as its parent; the
    // pivot on its upper edge makes it hang down from there by kBandHeight.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, kBandHeight});
    rect->SetAnchoredPosition({0, 0});
    band->SetColor(L::kPanel);
    band->SetRaycastTarget(true);  // taps on the band go nowhere behind it
    host::Image* border = host::DefaultControls::CreateImage("Border", band->transform());
    L::Place(border->gameObject(), {0.5f, 0}, {0, 1.5f}, {0, 3});
    // The anchors are widened after Place, which was given a single anchor point. With a width of
    // 0 between them the line spans the band, and being 3 high and centred at 1.5 it lies just
    // inside the lower edge.
    border->rectTransform()->SetAnchorMin({0, 0});
    border->rectTransform()->SetAnchorMax({1, 0});
    border->SetColor(L::kBorder);
    border->SetRaycastTarget(false);
    UIMoney* money = Create(band->transform());
    if (money) {
        PlaceInBand(*money);
        // Lets ShowOnly switch the whole strip. A bar made by Create alone is not given a band
        // here, and with none set ShowOnly switches just the counters.
        money->band_ = band->gameObject();
    }
    return money;
}

void UIMoney::PlaceInBand(UIMoney& money) {
    L::Place(money.gameObject(), {0.5f, 0.5f}, {0, -2}, {520, 64});
}

void UIMoney::ShowWholeBar() {
    ShowOnly(true, true, true, true);
}

void UIMoney::ShowOnly(bool showGem, bool showCoin, bool showEnergy, bool showVoucher) {
    // A band with no counter would be a blank strip over the screen's own bar: it goes, and the bar below
    // shows through the backdrop.
    if (host::GameObject* band = band_.Get()) band->SetActive(showGem || showCoin || showEnergy || showVoucher);
    Setup(showGem, showCoin, showEnergy, showVoucher);
    // Hidden counters are placed too, and each goes to its own slot: the visible ones do not close
    // up when another is left out.
    for (MoneyType type : {MoneyType::Energy, MoneyType::Coin, MoneyType::Gem, MoneyType::Voucher}) {
        const host::Vector2 at = RowPosition(type);
        SetPosition(type, at.x, at.y);
    }
}

namespace {

// Carries the parts of one finished pill from MakeCounter to BuildTemplate, which sorts them into
// Widgets. It owns nothing; the objects live under the parent they were created in.
struct Counter {
    host::RectTransform* rect = nullptr;
    host::Text* label = nullptr;
    UIAnimationComponent* punch = nullptr;
    host::Button* plus = nullptr;
};

// What a pill's icon and plus button take of its width; the amount has the rest.
constexpr float kCounterChrome = 54;

// A pill 44 high: the currency's icon over its left end (it punches on a change), the amount in the
// middle and a plus button inside its right end. Counters stand 16 apart, so an icon clears its neighbour.
Counter MakeCounter(host::Transform* parent, std::string_view name, host::Vector2 position, float width) {
    Counter c;
    host::Image* frame = host::DefaultControls::CreateImage(name, parent);
    frame->SetColor(L::kBorder);
    c.rect = L::Place(frame->gameObject(), {0.5f, 0.5f}, position, {width, 44});
    host::Image* fill = host::DefaultControls::CreateImage("Fill", frame->transform());
    host::RectTransform* fillRect = L::Stretch(fill->gameObject());
    // The fill is 2 units smaller on each side, so the frame behind it shows as a border of that
    // width.
    fillRect->SetOffsetMin({2, 2});
    fillRect->SetOffsetMax({-2, -2});
    fill->SetColor(L::kPanel);
    // Taps pass through the fill to the frame, which in the energy counter carries a button.
    fill->SetRaycastTarget(false);

    c.label = L::Label("Amount", frame->transform(), 20, L::kTextPrimary);
    L::Place(c.label->gameObject(), {0.5f, 0.5f}, {-2, 0}, {width - kCounterChrome, 40});
    c.label->SetResizeTextForBestFit(true);  // large amounts shrink rather than spill
    c.label->SetHorizontalOverflow(host::HorizontalWrapMode::Overflow);  // or break onto a second line
    c.label->SetResizeTextMinSize(11);
    c.label->SetResizeTextMaxSize(20);
    c.label->SetText("0");

    host::Image* iconImage = host::DefaultControls::CreateImage("Icon", frame->transform());
    // Centred 6 units inside the left edge and 40 wide, the icon hangs 14 units out of the pill.
    // RowPosition allows for this at the left margin.
    L::Place(iconImage->gameObject(), {0.0f, 0.5f}, {6, 0}, {40, 40});
    iconImage->SetRaycastTarget(false);
    iconImage->SetPreserveAspect(true);
    auto* icon = iconImage->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(iconImage);
    c.punch = iconImage->gameObject()->AddComponent<UIAnimationComponent>();
    tarn::ui::animation::TweenScale& punch = c.punch->LoopBehavior.Animation.Scale;
    c.punch->LoopBehavior.Animation.AnimationType = tarn::ui::animation::AnimationType::Loop;
    punch.Enabled = true;
    punch.UseCustomFromAndTo = true;
    punch.From = {1, 1, 1};
    punch.To = {1.25f, 1.25f, 1};
    // An even number is needed for the icon to end at scale 1; an odd one would leave it at 1.25.
    punch.NumberOfLoops = 2;  // out and back once
    punch.Duration = 0.15f;

    c.plus = L::Button("Plus", "+", frame->transform(), L::Role::Primary, 24);
    L::Place(c.plus->gameObject(), {1.0f, 0.5f}, {-17, 0}, {28, 28});
    return c;
}

// The handler is called through the Ref, so a press that arrives after the bar is gone does
// nothing.
template <class F>
void OnClick(host::Button* button, host::Ref<UIMoney> self, F handler) {
    if (!button) return;
    button->onClick().Subscribe([self, handler] {
        if (UIMoney* money = self.Get()) (money->*handler)();
    });
}

}  // namespace

host::GameObject* UIMoney::BuildTemplate() {
    host::GameObject* root = host::DefaultControls::CreateUIObject(kTemplateName);
    static_cast<host::RectTransform*>(root->transform())->SetSizeDelta({520, 64});

    Widgets w;
    const Counter energy = MakeCounter(root->transform(), "Energy", RowPosition(MoneyType::Energy),
                                       CounterWidth(MoneyType::Energy));
    const Counter coin = MakeCounter(root->transform(), "Coin", RowPosition(MoneyType::Coin),
                                       CounterWidth(MoneyType::Coin));
    const Counter gem = MakeCounter(root->transform(), "Gem", RowPosition(MoneyType::Gem),
                                       CounterWidth(MoneyType::Gem));
    const Counter voucher = MakeCounter(root->transform(), "Voucher", RowPosition(MoneyType::Voucher),
                                       CounterWidth(MoneyType::Voucher));
    w.rectTranCoin = coin.rect;
    w.lblCoin = coin.label;
    w.animCompPunchCoin = coin.punch;
    w.rectTranGem = gem.rect;
    w.lblGem = gem.label;
    w.animCompPunchGem = gem.punch;
    w.rectTranVoucher = voucher.rect;
    w.lblVoucher = voucher.label;
    w.animCompPunchVoucher = voucher.punch;
    w.rectTranEnergy = energy.rect;
    w.lblEnergy = energy.label;
    w.animCompPunchEnergy = energy.punch;

    // The energy amount sits over a thin bar against the cap; the whole counter is a button.
    const float energyAmount = CounterWidth(MoneyType::Energy) - kCounterChrome;
    // Replaces the placement made by MakeCounter: the label moves up 4 units and shrinks from 40
    // to 28 high, to make room for the 8-high bar centred 13 below the middle.
    L::Place(energy.label->gameObject(), {0.5f, 0.5f}, {-2, 4}, {energyAmount, 28});
    host::Image* track = host::DefaultControls::CreateImage("Bar", energy.rect);
    L::Place(track->gameObject(), {0.5f, 0.5f}, {-2, -13}, {energyAmount - 2, 8});
    track->SetColor(L::kBorder);
    track->SetRaycastTarget(false);
    auto* slider = track->gameObject()->AddComponent<host::Slider>();
    host::Image* sliderFill = host::DefaultControls::CreateImage("Fill", track->transform());
    host::RectTransform* sliderFillRect = L::Stretch(sliderFill->gameObject());
    sliderFill->SetColor(L::kSecondary);
    sliderFill->SetRaycastTarget(false);
    slider->SetFillRect(sliderFillRect);
    // The slider only displays a value. As it takes no input and its images are no raycast
    // targets, a tap on the bar counts as a tap on the counter.
    slider->SetInteractable(false);
    slider->SetMaxValue(static_cast<float>(PlayerEnergy::CappingEnergy));
    w.sldEnergy = slider;
    // Sits on the pill itself, so a tap beside the plus goes to OnBgEnergyClick, which may open
    // the refill panel first, while the plus leads straight to the shop.
    auto* background = energy.rect->gameObject()->AddComponent<host::Button>();

    // The refill panel hangs below the energy counter; it pops in and out on real time.
    host::Image* panel = host::DefaultControls::CreateImage("RefillTimer", energy.rect);
    panel->SetColor(L::kTextPrimary);
    panel->SetRaycastTarget(false);
    // Centred 20 units below the pill's lower edge and 32 high, the panel leaves a gap of 4 under
    // the counter.
    L::Place(panel->gameObject(), {0.5f, 0.0f}, {0, -20}, {150, 32});
    auto* timer = panel->gameObject()->AddComponent<UIAnimationComponent>();
    // Awake reads this flag too, and so the panel starts out inactive as well as marked hidden.
    timer->DeactiveObjectWhenHide = true;
    L::PopInAndOut(timer->ShowBehavior.Animation, timer->HideBehavior.Animation, 0.6f, 0.2f, 0.15f);
    w.animCompEnergyTimer = timer;
    // A separate object inside the panel, so Setup and the energy events can switch the countdown
    // text without touching the panel's own show and hide animation.
    host::GameObject* holder = host::DefaultControls::CreateUIObject("Pacing", panel->transform());
    L::Stretch(holder);
    host::Text* pacing = L::Label("Time", holder->transform(), 18, {1, 1, 1, 1});
    L::Stretch(pacing->gameObject());
    w.objEnergyPacing = holder;
    w.glyEnergyPacing = pacing;

    auto* money = root->AddComponent<UIMoney>();
    // The component does not look its widgets up by name. One left out of w stays null, and the
    // methods above then skip it.
    money->Bind(w);
    const host::Ref<UIMoney> self(money);
    OnClick(coin.plus, self, &UIMoney::OnAddCoinClick);
    OnClick(gem.plus, self, &UIMoney::OnAddGemClick);
    OnClick(energy.plus, self, &UIMoney::OnAddEnergyClick);
    OnClick(voucher.plus, self, &UIMoney::OnAddVoucherClick);
    OnClick(background, self, &UIMoney::OnBgEnergyClick);
    return root;
}

}  // namespace velmo
