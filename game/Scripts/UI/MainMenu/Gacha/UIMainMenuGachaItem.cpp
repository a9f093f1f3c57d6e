/*
 * Shows one gacha box as a card and runs its draws. Setup copies the record, sorts the box's cards
 * into pools by star and turns their rates into star shares; Draw then picks a currency with
 * ChooseCharge, has GachaSystem roll from those pools, and opens the result popup. The free button
 * takes a second path, through the timed free draw or a rewarded video, and ends in the same
 * popup. Because a card may be given another box at any time, delayed callbacks hold a reference
 * and a box id and check both before acting. The builders at the end assemble the two card layouts
 * and wire their buttons.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UIMainMenuGachaItem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/Scripts/Analytics/AnalyticEventID.h"
#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/RoomViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Network/Controllers/PlayerAdvertising.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerInventory.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaSystem.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaItemListPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaResultPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaTab.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/text/Format.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

namespace {

// Null while no player database exists; callers test for that instead of assuming one.
PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

void SetActive(host::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(host::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string Decimal(int value) { return host::Format("{0}", value); }

// The shop view's gacha tab, refreshed after an ad draw.
void RefreshGachaTab(UIMainMenuShopView* view) {
    // A missing view, a missing tab manager or a tab of another class all end in doing nothing.
    UIShopTabManager* tabs = view ? view->ShopTabManager() : nullptr;
    if (auto* tab = tabs ? dynamic_cast<UIGachaTab*>(tabs->GachaTab()) : nullptr) tab->Refresh();
}

}  // namespace

void UIMainMenuGachaItem::Bind(const Widgets& widgets) { w_ = widgets; }

void UIMainMenuGachaItem::SetController(UIMainMenuShopView* view) { _controller = view; }

// Set when the card sits in the shop dialog; the ad callback uses it to set that dialog up again.
void UIMainMenuGachaItem::SetControllerDlg(UIShopDlg* dlg) { _controlerDlg = dlg; }

void UIMainMenuGachaItem::Awake() { Subscribe(); }

void UIMainMenuGachaItem::OnDestroy() { Unsubscribe(); }

void UIMainMenuGachaItem::Subscribe() {
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    // Kept so that Unsubscribe goes back to the very object subscribed to, whatever the singleton
    // returns by then.
    hub_ = hub;
    PlayerProperty& p = hub->Properties();
    // The three handlers capture a bare this, so they must be removed before the card goes away;
    // OnDestroy does that through the ids stored here.
    guaranteedSub_ =
        p.EventChangeGuaranteed.Subscribe(this, [this](const std::string& id, int num) { ChangeGuaranteed(id, num); });
    ticketSub_ = p.EventChangeTicket.Subscribe(this, [this](int o, int n) { ChangeDrawPrice(o, n); });
    pacingSub_ = p.EventChangeFreePacingCountdown.Subscribe(this, [this](std::int64_t s) { OnPacingCountdown(s); });
}

void UIMainMenuGachaItem::Unsubscribe() {
    PlayerDatabase* hub = hub_.Get();
    // Cleared before the null test, so a second call finds nothing left to unsubscribe.
    hub_ = nullptr;
    if (!hub) return;
    PlayerProperty& p = hub->Properties();
    p.EventChangeGuaranteed.Unsubscribe(guaranteedSub_);
    p.EventChangeTicket.Unsubscribe(ticketSub_);
    p.EventChangeFreePacingCountdown.Unsubscribe(pacingSub_);
}

// ---- set-up ----

void UIMainMenuGachaItem::Setup(const ConfigGachaRecord* record) {
    // No record means an empty card: it hides, and with _record reset the draws, the info
    // refreshes and pending timers all stop at their own checks.
    if (!record) {
        _record.reset();
        drawable_ = false;
        gameObject()->SetActive(false);
        return;
    }
    // A copy, so the card's later work does not depend on the caller's pointer.
    _record = *record;
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    ShowGuaranteed();
    // A reused card still holds the previous box's pools; without clearing, its cards could be
    // drawn from this box.
    _decoRecords.clear();
    _decoRecordsOneStar.clear();
    _decoRecordsTwoStar.clear();
    _decoRecordsThreeStar.clear();
    if (const UIMainMenuColor* palette = GetMainColor(record->bgColor)) {
        if (w_.imgBG) w_.imgBG->SetColor(palette->MainBgColor);
    } else {
        // An unknown colour is only logged: the card keeps its former tint and set-up goes on.
        host::Debug::LogError("UIMainMenuGachaItem: no palette " + CellConverter::KeyText(record->bgColor) +
                              " for box " + Decimal(record->Id));
    }
    gameObject()->SetActive(true);
    // Stays false until the shares below prove that there is something to draw, so ChooseCharge
    // refuses a box whose set-up does not get that far.
    drawable_ = false;

    // A theme's cards in table order, without those that cannot be drawn.
    const auto addTheme = [this](const std::string& themeId) {
        const auto* rows = ConfigManager::ConfigDecoGacha().GetListByThemeId(themeId);
        if (!rows) return;
        for (const ConfigDecoGachaRecord* card : *rows) {
            // A card without stars or with no rate is left out of the info list as well as the
            // pools.
            if (card->Star <= 0 || card->Rate <= 0) continue;
            _decoRecords.push_back(card);
            if (card->Star == 1) _decoRecordsOneStar.push_back(card);
            if (card->Star == 2) _decoRecordsTwoStar.push_back(card);
            if (card->Star == 3) _decoRecordsThreeStar.push_back(card);
        }
    };
    const auto shares = [this] {
        // Must run after the last addTheme, because the shares are worked out from the complete
        // card list.
        _rateDictionary = CalculateRate(_decoRecords, _type);
        drawable_ = Share(1) + Share(2) + Share(3) > 0;
        if (!drawable_)
            host::Debug::LogError("UIMainMenuGachaItem: box " + Decimal(_record->Id) + " has no cards to draw");
    };

    switch (record->Type) {
        case GachaType::AdorableBox: {
            _type = GachaType::AdorableBox;
            // The kind's tag appears on the themed box of priority 0 and is hidden on the others,
            // which matters when a card is reused.
            SetActive(w_.objTitleGachaType, record->Priority == 0);
            SetText(w_.glyTitle,
                    LingoLocalizationManager::GetString(record->ThemeId, LocalizationCategory::ConfigDecoThemeName));
            // Uses the present ticket balance at once; later changes arrive through
            // ChangeDrawPrice.
            ShowTicketPrices(hub->Properties().Ticket());
            if (w_.imgIcon) w_.imgIcon->Setup(record->ThemeId, ItemType::DecoTheme, false);
            addTheme(record->ThemeId);
            shares();
            return;
        }
        case GachaType::AllInOne: {
            _type = GachaType::AllInOne;
            SetActive(w_.objTitleGachaType, true);
            const bool coins = record->ItemType == ItemType::Coin;
            SetText(w_.glyPriceOnce, Decimal(coins ? record->GetCoinPriceOnce() : record->GemPriceOnce));
            SetText(w_.glyPriceTen, Decimal(coins ? record->GetCoinPriceTen() : record->GemPriceTen));
            // The all-in-one pool is the union of the themes of the themed boxes, so a theme added
            // there becomes drawable here too.
            if (const auto* boxes = ConfigManager::ConfigGacha().GetListByType(GachaType::AdorableBox))
                for (const ConfigGachaRecord* box : *boxes) addTheme(box->ThemeId);
            shares();
            ShowFreeState();
            switch (record->ItemType) {
                case ItemType::Ticket:
                case ItemType::Gem:
                case ItemType::Coin:
                    for (UIIcon* icon : {w_.imgPriceOnce, w_.imgPriceTen}) {
                        if (!icon) continue;
                        // The labels were filled above, so SetPrice gets no label and only sets
                        // icons. A width of 0 for the ten-draw icon keeps the size it has; just
                        // the single-draw icon is resized.
                        const float width = record->ItemType == ItemType::Ticket ? kTicketIconWidth : kAllInOneIconWidth;
                        SetPrice(icon, nullptr, record->ItemType, icon == w_.imgPriceOnce ? width : 0, 0);
                    }
                    break;
                default: break;
            }
            return;
        }
        case GachaType::EventGacha:
            // No pools are filled for this type, so drawable_ stays false and a paid draw is
            // refused.
            _type = GachaType::EventGacha;
            return;
    }
}

// Reads the counter stored under the box id as text, the same key the draws pass to GachaSystem.
void UIMainMenuGachaItem::ShowGuaranteed() {
    PlayerDatabase* hub = Hub();
    if (!_record || !hub) return;
    SetText(w_.glyGuaranteed,
            LingoLocalizationManager::GetString("txtGuaranteed", LocalizationCategory::Shop,
                                                hub->Properties().GetGachaGuaranteed(Decimal(_record->Id))));
}

void UIMainMenuGachaItem::SetPrice(UIIcon* icon, host::Text* label, ItemType currency, float iconWidth, int price) {
    if (icon) {
        icon->Setup(Decimal(static_cast<int>(currency)), currency, false);
        // A width of 0 or less means "leave the size alone"; the height is kept in either case.
        if (iconWidth > 0)
            if (auto* rect = icon->gameObject()->GetComponent<host::RectTransform>())
                rect->SetSizeDelta({iconWidth, rect->sizeDelta().y});
    }
    if (label) label->SetText(host::Format("{0}", price));
}

// Takes the ticket count as an argument so that a delayed refresh can show the balance its event
// reported. The two buttons are decided separately: with ticket prices of, say, 1 and 10 and a
// balance of 4, the single draw shows tickets and the ten-draw shows gems.
void UIMainMenuGachaItem::ShowTicketPrices(int tickets) {
    if (!_record) return;
    const ConfigGachaRecord& r = *_record;
    // An exact balance is enough, matching the test in ChooseCharge.
    _isShowTicketOnce = tickets >= r.TicketPriceOnce;
    _isShowTicketTen = tickets >= r.TicketPriceTen;
    if (_isShowTicketOnce)
        SetPrice(w_.imgPriceOnce, w_.glyPriceOnce, ItemType::Ticket, kTicketIconWidth, r.TicketPriceOnce);
    else
        SetPrice(w_.imgPriceOnce, w_.glyPriceOnce, ItemType::Gem, kGemIconWidth, r.GemPriceOnce);
    if (_isShowTicketTen)
        SetPrice(w_.imgPriceTen, w_.glyPriceTen, ItemType::Ticket, kTicketIconWidth, r.TicketPriceTen);
    else
        SetPrice(w_.imgPriceTen, w_.glyPriceTen, ItemType::Gem, kGemIconWidth, r.GemPriceTen);
}

// Chooses among three looks. Free draw ready: button on, text shown, countdown hidden. Free draw
// used but ad draw left: button on, video icon in place of the text, countdown shown. Both used:
// button off in the disabled colours, text and countdown shown. Themed cards leave at the type
// check.
void UIMainMenuGachaItem::ShowFreeState() {
    PlayerDatabase* hub = Hub();
    if (!hub || _type != GachaType::AllInOne) return;
    const PlayerProperty& p = hub->Properties();
    const bool free = p.IsFreeAvailable();
    // The ad is offered only while the free draw is not ready, so the two never compete for the
    // button; OnButtonFreeClick tests them in the same order.
    const bool adOffered = !free && !p.IsAdsWatched();
    const bool enabled = free || adOffered;
    if (w_.btnFree) {
        w_.btnFree->SetInteractable(enabled);
        if (auto* face = w_.btnFree->GetComponent<host::Image>()) face->SetSprite(enabled ? _iconbtnGreen : _iconbtnBrown);
    }
    if (w_.glybtnFree) w_.glybtnFree->SetColor(enabled ? _btnFreeEnableColor : _btnFreeDisableColor);
    SetActive(w_.objTextFree, !adOffered);
    SetActive(w_.objImgAds, adOffered);
    if (w_.objTimeToFree) {
        w_.objTimeToFree->SetActive(!free);
        if (!free)
            SetText(w_.glyTimeToFree, LingoLocalizationManager::GetString("txtFreeIn", LocalizationCategory::Shop,
                                                                         FormatCountdown(p.FreePacingCountDown())));
    }
}

// Adds up the card rates per star and divides by the total, so the three results sum to 1 apart
// from rounding. With rate sums of 60, 30 and 10 a themed box gets 0.6, 0.3 and 0.1. The
// all-in-one box counts three-star rates at half, giving 60, 30 and 5 out of 95, or about 0.632,
// 0.316 and 0.053.
std::map<int, float> UIMainMenuGachaItem::CalculateRate(const Cards& records, GachaType type) {
    float s1 = 0, s2 = 0, s3 = 0;
    for (const ConfigDecoGachaRecord* card : records) {
        if (!card) continue;
        if (card->Star == 1) s1 += card->Rate;
        if (card->Star == 2) s2 += card->Rate;
        if (card->Star == 3) s3 += type == GachaType::AllInOne ? card->Rate * 0.5f : card->Rate;
    }
    const float t = s1 + s2 + s3;
    // Written as a negation so that a total that is not a number is caught too. All-zero shares
    // make Setup mark the box as not drawable, and the division below is never reached with zero.
    if (!(t > 0)) {
        host::Debug::LogError("UIMainMenuGachaItem: a pool without cards to share the stars among");
        return {{1, 0.0f}, {2, 0.0f}, {3, 0.0f}};
    }
    return {{1, s1 / t}, {2, s2 / t}, {3, s3 / t}};
}

const UIMainMenuColor* UIMainMenuGachaItem::GetMainColor(MainColorType type) const {
    // The result may be null when no palette fits; Setup checks for it.
    return UIMainMenuColor::Find(_mainColors, type);
}

// Whole minutes, rounded down, and hours that do not roll over into days: 7384 seconds give "2h
// 3m", 59 give "0h 0m" and 90000 give "25h 0m".
std::string UIMainMenuGachaItem::FormatCountdown(std::int64_t seconds) {
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = (seconds % 3600) / 60;
    return std::to_string(h) + "h " + std::to_string(m) + "m";
}

const UIMainMenuGachaItem::Cards& UIMainMenuGachaItem::StarPool(int star) const {
    // The function returns a reference, so the empty answer for an unknown star needs an object
    // that outlives the call.
    static const Cards none;
    switch (star) {
        case 1: return _decoRecordsOneStar;
        case 2: return _decoRecordsTwoStar;
        case 3: return _decoRecordsThreeStar;
        default: return none;
    }
}

float UIMainMenuGachaItem::Share(int star) const {
    // A plain find keeps the lookup const and gives 0 for a star without an entry, as before the
    // first set-up.
    const auto found = _rateDictionary.find(star);
    return found == _rateDictionary.end() ? 0.0f : found->second;
}

std::string UIMainMenuGachaItem::AnalyticsId() const {
    // Only the themed layout has a title label, so its presence tells the kinds apart: a themed
    // card reports its theme's name, the all-in-one card the key of its type.
    if (w_.glyTitle && _record)
        return LingoLocalizationManager::GetString(_record->ThemeId, LocalizationCategory::ConfigDecoThemeName);
    return CellConverter::KeyText(_type);
}

// ---- draws ----

std::optional<UIMainMenuGachaItem::Charge> UIMainMenuGachaItem::ChooseCharge(int amount) {
    // Decides what a draw would cost and in which currency, without taking anything: the price and
    // the ticket flag go on to GachaSystem through Draw. An empty result means no draw, either
    // because of a logged set-up error or because the shop dialog was opened for the missing
    // currency.
    PlayerDatabase* hub = Hub();
    if (!_record || !hub) return std::nullopt;
    const ConfigGachaRecord& r = *_record;
    const std::string box = Decimal(r.Id);
    if (!drawable_) {
        host::Debug::LogError("UIMainMenuGachaItem: box " + box + " cannot be drawn");
        return std::nullopt;
    }
    const PlayerProperty& p = hub->Properties();
    // Any amount other than the ten-draw's is priced as a single draw.
    const bool ten = amount == GachaSystem::kTenDraw;
    const int gemPrice = ten ? r.GemPriceTen : r.GemPriceOnce;
    // The balance now decides, not the labels, which follow a ticket change a second late.
    const auto gems = [&]() -> std::optional<Charge> {
        if (p.Gem() >= gemPrice) return Charge{gemPrice, false};
        // Asks the dialog for the shortfall, not the price: with a price of 100 and 70 gems held
        // it is opened for 30. The player has to tap again after buying, since this attempt ends
        // here.
        UIShopDlg::Open({ItemType::Gem, gemPrice - p.Gem(), true, false, ItemType::None});
        return std::nullopt;
    };
    std::optional<Charge> charge;
    if (_type == GachaType::AdorableBox) {
        const int ticketPrice = ten ? r.TicketPriceTen : r.TicketPriceOnce;
        // Tickets go first and must cover the full price; the two currencies are not mixed. With 4
        // tickets against a price of 10 the whole draw falls to gems.
        charge = p.Ticket() >= ticketPrice ? std::optional<Charge>(Charge{ticketPrice, true}) : gems();
    } else if (_type == GachaType::AllInOne && r.ItemType == ItemType::Coin) {
        const int coinPrice = ten ? r.GetCoinPriceTen() : r.GetCoinPriceOnce();
        // Tested ahead of the balance, which a price of 0 would pass, so the log names the coin
        // price as the cause.
        if (coinPrice <= 0) {
            host::Debug::LogError("UIMainMenuGachaItem: box " + box + " has a coin price of " + Decimal(coinPrice));
            return std::nullopt;
        }
        if (p.Coin() >= coinPrice) {
            charge = Charge{coinPrice, false};
        } else {
            UIShopDlg::Open({ItemType::Coin, coinPrice - p.Coin(), true, false, ItemType::None});
            return std::nullopt;
        }
    } else if (_type == GachaType::AllInOne && r.ItemType == ItemType::Gem) {
        charge = gems();
    } else {
        // Reached by event boxes and by an all-in-one box priced in anything but coins or gems.
        host::Debug::LogError("UIMainMenuGachaItem: box " + box + " cannot be charged");
        return std::nullopt;
    }
    // A paid draw must cost something. The popup treats a price of 0 as a free draw, so a bad
    // table value is stopped here before cards are rolled.
    if (charge && charge->price <= 0) {
        host::Debug::LogError("UIMainMenuGachaItem: box " + box + " has a price of " + Decimal(charge->price));
        return std::nullopt;
    }
    return charge;
}

// Runs a paid draw in a fixed order: price, roll, log, popup. A refusal or an empty roll returns
// false before the log and the popup, so the analytics count just the paid draws that yielded
// cards.
bool UIMainMenuGachaItem::Draw(int amount) {
    const std::optional<Charge> charge = ChooseCharge(amount);
    if (!charge) return false;
    if (amount == GachaSystem::kTenDraw) {
        const Cards cards = GetItemDrawTen(charge->isUsingTicket, charge->price);
        if (cards.empty()) return false;
        LogRoll("roll10");
        ShowItemListOnGacha(charge->isUsingTicket, charge->price, amount, cards);
        return true;
    }
    const ConfigDecoGachaRecord* card = GetItemDrawOnce(charge->isUsingTicket, charge->price);
    if (!card) return false;
    LogRoll("roll1");
    ShowItemOnGacha(charge->isUsingTicket, charge->price, 1, *card);
    return true;
}

bool UIMainMenuGachaItem::DrawOnce() { return Draw(1); }

bool UIMainMenuGachaItem::DrawTen() { return Draw(GachaSystem::kTenDraw); }

void UIMainMenuGachaItem::OnButtonGachaOnceClick() { DrawOnce(); }

void UIMainMenuGachaItem::OnButtonGachaTenClick() { DrawTen(); }

const ConfigDecoGachaRecord* UIMainMenuGachaItem::GetItemDrawOnceFree() {
    // Rolls from the same pools and shares as a paid draw, at price 0. It does not mark the free
    // or the ad draw as used; the caller does that once a card has come back.
    if (!_record) return nullptr;
    return GachaSystem::DrawOne(Decimal(_record->Id), _decoRecordsOneStar, _decoRecordsTwoStar, _decoRecordsThreeStar,
                                Share(1), Share(2), Share(3), true, false, 0, false);
}

const ConfigDecoGachaRecord* UIMainMenuGachaItem::GetItemDrawOnce(bool isUsingTicket, int price) {
    if (!_record) return nullptr;
    return GachaSystem::DrawOne(Decimal(_record->Id), _decoRecordsOneStar, _decoRecordsTwoStar, _decoRecordsThreeStar,
                                Share(1), Share(2), Share(3), false, isUsingTicket, price, false);
}

UIMainMenuGachaItem::Cards UIMainMenuGachaItem::GetItemDrawTen(bool isUsingTicket, int price) {
    // An empty list tells Draw that nothing was rolled.
    if (!_record) return {};
    return GachaSystem::DrawTen(Decimal(_record->Id), _decoRecordsOneStar, _decoRecordsTwoStar, _decoRecordsThreeStar,
                                Share(1), Share(2), Share(3), isUsingTicket, price);
}

// Works out which cards were already owned, though the draw has put the new ones in the inventory
// by now. It subtracts the copies in this draw from the count held: a card drawn twice with 2 in
// the inventory gives 0, so both copies are new; with 3 it gives 1, so both were held before.
std::vector<bool> UIMainMenuGachaItem::HeldBefore(const Cards& cards) const {
    std::vector<bool> held;
    PlayerDatabase* hub = Hub();
    for (const ConfigDecoGachaRecord* card : cards) {
        // Counts by id, so duplicates within a ten-draw are all taken off, not just one.
        const int drawn = static_cast<int>(
            std::count_if(cards.begin(), cards.end(), [&](const ConfigDecoGachaRecord* c) { return c->Id == card->Id; }));
        // Without a player database the card counts as not held.
        held.push_back(hub && hub->Inventory().GetItemCount(Decimal(card->Id)) - drawn > 0);
    }
    return held;
}

void UIMainMenuGachaItem::ShowItemOnGacha(bool isUsingTicket, int price, int amount, const ConfigDecoGachaRecord& card) {
    auto param = std::make_shared<UIGachaResultPopup::Param>();
    // Lets the popup's re-roll buttons come back to this card.
    param->BoxGacha = this;
    param->GachaRecord = _record;
    // The record is copied into the parameter, as are the box record and the flags, so a later
    // Setup of this card does not change an open popup.
    param->ItemInfo = card;
    param->Amount = amount;
    param->Price = price;
    param->IsUsingTicket = isUsingTicket;
    param->IsFree = price <= 0;
    // Only correct after the draw has been granted, as HeldBefore subtracts the drawn copies.
    param->HeldBefore = HeldBefore({&card});
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::GachaResult), param);
}

void UIMainMenuGachaItem::ShowItemListOnGacha(bool isUsingTicket, int price, int amount, const Cards& cards) {
    auto param = std::make_shared<UIGachaResultPopup::Param>();
    param->BoxGacha = this;
    param->GachaRecord = _record;
    // Keeps the roll order; HeldBefore walks the same list, so entry i of its flags belongs to
    // card i here.
    for (const ConfigDecoGachaRecord* card : cards) param->LstItemInfos.push_back(*card);
    param->Amount = amount;
    param->Price = price;
    param->IsUsingTicket = isUsingTicket;
    param->IsFree = price <= 0;
    param->HeldBefore = HeldBefore(cards);
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::GachaResult), param);
}

void UIMainMenuGachaItem::LogRoll(std::string_view type) const {
    QLX::AnalyticsManager::LogEvent(
        AnalyticEventID::gacha_roll,
        QLX::AnalyticsManager::Params{{AnalyticParam::id, AnalyticsId()}, {AnalyticParam::type, std::string(type)}});
}

// ---- the free draw ----

void UIMainMenuGachaItem::OnButtonFreeClick() {
    if (!_record || !_record->HasAds) return;
    // Logged on the tap, before it is known whether a free or an ad draw is available, unlike the
    // paid draws, which log after the roll.
    LogRoll("Free");
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    PlayerProperty& p = hub->Properties();
    if (p.IsFreeAvailable()) {
        const ConfigDecoGachaRecord* card = nullptr;
        {
            SaveScope one;  // the card and the used free draw land together
            card = GetItemDrawOnceFree();
            // Leaves before UseFreeDraw, so a roll without a card does not cost the player the
            // free draw.
            if (!card) return;
            p.UseFreeDraw();
        }
        // Comes after the scope has closed and the draw is marked as used, so the button already
        // shows its next state when the popup opens.
        ShowFreeState();
        ShowItemOnGacha(false, 0, 1, *card);
        return;
    }
    if (p.IsAdsWatched()) return;  // this round's ad draw is taken
    if (!hub->Advertising().HasAdsRewardedVideo(AdsType::Free_Gacha, true)) {
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtAdsNotAvailable", LocalizationCategory::NONE),
            tarn::ui::AlertType::Normal);
        return;
    }
    // The video can outlast this card, so the callback keeps a reference it can test instead of a
    // bare pointer.
    const host::Ref<UIMainMenuGachaItem> self(this);
    // The id is captured by value to recognise the box later, since _record may be replaced in the
    // meantime.
    const int box = _record->Id;
    hub->Advertising().WatchRewardedVideo(AdsType::Free_Gacha, [self, box](int amount) {
        UIMainMenuGachaItem* card = self.Get();
        if (!card) return;
        // Done before the reward is looked at, so the tab is brought up to date even when the
        // video earned nothing.
        RefreshGachaTab(card->_controller.Get());
        // A card in the shop dialog has no use for its own tab alone: the dialog is set up again,
        // and the main menu's gacha tab is refreshed as well.
        if (UIShopDlg* dlg = card->_controlerDlg.Get()) {
            dlg->Setup();
            if (UISceneMenu::IsInstanceValid()) RefreshGachaTab(UISceneMenu::Instance()->ShopView());
        }
        // The card may have been reused for another box while the video played.
        if (amount != 1 || !card->_record || card->_record->Id != box) return;
        PlayerDatabase* hub = Hub();
        // Availability is tested again because time has passed: another card may have used the ad
        // draw, or the countdown may have ended and made the ordinary free draw available, in
        // which case the ad draw is kept.
        if (!hub || hub->Properties().IsAdsWatched() || hub->Properties().IsFreeAvailable()) return;
        const ConfigDecoGachaRecord* drawn = nullptr;
        {
            // Groups the card and the used ad draw in one save, as for the free draw; an empty
            // roll leaves before the ad draw is spent.
            SaveScope one;
            drawn = card->GetItemDrawOnceFree();
            if (!drawn) return;
            hub->Properties().UseFreeAdsDraw();
        }
        card->ShowFreeState();
        card->ShowItemOnGacha(false, 0, 1, *drawn);
    });
}

// The value is ignored because ShowFreeState reads the countdown itself, along with the flags that
// decide the button's look.
void UIMainMenuGachaItem::OnPacingCountdown(std::int64_t /*pacingCountdown*/) { ShowFreeState(); }

// ---- the delayed refreshes ----

void UIMainMenuGachaItem::AfterDelay(void (UIMainMenuGachaItem::*action)()) {
    // Runs a member function after the common delay, provided the card still exists and still
    // shows the same box.
    if (!_record) return;
    const host::Ref<UIMainMenuGachaItem> self(this);
    const int box = _record->Id;
    // The timer is not cancelled when the card is reused or destroyed; the checks inside make a
    // late call harmless in those cases.
    host::Engine::Current().AddRealTimer(kRefreshDelay, [self, box, action] {
        UIMainMenuGachaItem* card = self.Get();
        if (card && card->_record && card->_record->Id == box) (card->*action)();
    });
}

// Both arguments are ignored: a change for another box costs one extra refresh, and ShowGuaranteed
// reads this box's own counter when the delay is over.
void UIMainMenuGachaItem::ChangeGuaranteed(const std::string& /*id*/, int /*num*/) {
    AfterDelay(&UIMainMenuGachaItem::ShowGuaranteed);
}

void UIMainMenuGachaItem::ChangeDrawPrice(int /*oldValue*/, int newValue) {
    // Box 1 is the all-in-one row, whose price labels do not depend on tickets.
    if (!_record || _record->Id == 1) return;
    RefreshTicketPricesLater(newValue);
}

// Not routed through AfterDelay because the timer has to carry the ticket count; the labels then
// show the balance from the event, while ChooseCharge reads the balance at the tap.
void UIMainMenuGachaItem::RefreshTicketPricesLater(int tickets) {
    if (!_record) return;
    const host::Ref<UIMainMenuGachaItem> self(this);
    const int box = _record->Id;
    host::Engine::Current().AddRealTimer(kRefreshDelay, [self, box, tickets] {
        UIMainMenuGachaItem* card = self.Get();
        // The type test backs up the id test: ShowTicketPrices would write ticket or gem prices
        // over an all-in-one card's own.
        if (card && card->_record && card->_record->Id == box && card->_type == GachaType::AdorableBox)
            card->ShowTicketPrices(tickets);
    });
}

// ---- info ----

void UIMainMenuGachaItem::OnButtonInfoClick() {
    // A box without drawable cards has nothing to list, so no popup opens.
    if (_decoRecords.empty()) return;
    auto param = std::make_shared<UIGachaItemListPopup::Param>();
    for (const ConfigDecoGachaRecord* card : _decoRecords) param->LstItemInfos.push_back(Decimal(card->Id));
    param->Type = _type;
    // The popup receives the very shares the draws use, with the halved three-star weight of the
    // all-in-one box already in them.
    param->rateOneStar = Share(1);
    param->rateTwoStar = Share(2);
    param->rateThreeStar = Share(3);
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::GachaItemList), param);
}

void UIMainMenuGachaItem::OnInfoTicketClick() {
    std::string text = LingoLocalizationManager::GetString("txtTooltipTicket", LocalizationCategory::SceneMenu);
    // The localized text holds a backslash followed by the letter n where a line should break.
    // Each pair becomes one newline character, so the search goes on at the next position: in a\nb
    // the pair at 1 is replaced and the search resumes at 2, on the b.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    // Adds the offsets of the content and of the card to a fixed base height, so the tooltip
    // follows the card's position in the list.
    float y = 270;
    if (w_.contentTransform) y += w_.contentTransform->localPosition().y;
    y += transform()->localPosition().y;
    UITooltipManager::ShowWithArrow(text, 20, y, 250, 3);
}

}  // namespace velmo

// ---- templates ----

namespace velmo {

namespace {

using L = SceneLook;

// The second draw button starts at 326 and is 150 wide, ending at 476, which leaves the same
// margin of 16 as on the left.
constexpr float kCardWidth = 492;
// Taller than the themed card by 36 to make room for the free button's row above the draw buttons.
constexpr float kAllInOneHeight = 268;
constexpr float kThemeHeight = 232;
// Height of the title band; the picture, the pity line and the free row are placed relative to it.
constexpr float kBand = 52;
constexpr host::Color kWhite{1, 1, 1, 1};

host::Image* Shaped(std::string_view name, host::Transform* parent, host::Color color, std::string_view shape) {
    host::Image* image = host::DefaultControls::CreateImage(name, parent);
    image->SetColor(color);
    // Decoration must not catch taps, or it would cover the buttons and the list's dragging.
    image->SetRaycastTarget(false);
    tarn::ui::UISkin::Shape(*image, shape);
    return image;
}

host::Text* Caption(std::string_view name, host::Transform* parent, int size, host::Color color,
                    host::TextAnchor anchor = host::TextAnchor::MiddleLeft) {
    host::Text* text = L::Label(name, parent, size, color);
    text->SetAlignment(anchor);
    return text;
}

// A round icon button of the skin's glyph.
host::Button* IconButton(std::string_view name, host::Transform* parent, std::string_view glyph, host::Color tint) {
    host::Image* face = L::Icon(name, parent, glyph, tint);
    // The face is what a tap has to hit, so it must accept raycasts for the button to react.
    face->SetRaycastTarget(true);
    auto* button = face->gameObject()->AddComponent<host::Button>();
    button->SetTargetGraphic(face);
    tarn::ui::UISkin::PressFeedback(*button);
    return button;
}

// The widgets of one draw button, handed back so that BuildCommon can bind the icon and price and
// later wire the click.
struct PriceButton {
    host::Button* button = nullptr;
    UIIcon* icon = nullptr;
    host::Text* price = nullptr;
};

// A draw button: its caption over the currency icon and the price.
PriceButton Price(std::string_view name, std::string_view captionKey, host::Transform* parent, L::Role role,
                  host::Vector2 at) {
    PriceButton p;
    p.button = L::Button(name, "", parent, role, 18);
    L::TopLeft(p.button->gameObject(), at, {150, 64});
    // The button is made with an empty label of its own; that label is hidden because a separate
    // caption, icon and price take its place.
    if (auto* empty = p.button->GetComponentInChildren<host::Text>(true)) empty->gameObject()->SetActive(false);
    host::Text* caption = L::Label("Caption", p.button->transform(), 18, kWhite);
    L::Place(caption->gameObject(), {0.5f, 1}, {0, -16}, {140, 24});
    caption->SetText(LingoLocalizationManager::GetString(captionKey, LocalizationCategory::Shop));
    host::Image* iconImage = host::DefaultControls::CreateImage("Currency", p.button->transform());
    // Starts at the gem width; SetPrice changes it when the button switches to another currency.
    L::Place(iconImage->gameObject(), {0.5f, 0}, {-30, 20}, {UIMainMenuGachaItem::kGemIconWidth, 28});
    iconImage->SetRaycastTarget(false);
    iconImage->SetPreserveAspect(true);
    p.icon = iconImage->gameObject()->AddComponent<UIIcon>();
    p.icon->SetImage(iconImage);
    p.price = L::Label("Price", p.button->transform(), 22, kWhite);
    L::Place(p.price->gameObject(), {0.5f, 0}, {20, 20}, {80, 28});
    p.price->SetAlignment(host::TextAnchor::MiddleLeft);
    return p;
}

// What both cards share: the frame tinted by the box colour, the title band with the info button, the
// picture frame, the pity line and the two draw buttons.
struct Common {
    host::GameObject* root = nullptr;
    UIMainMenuGachaItem::Widgets w;
    host::Transform* content = nullptr;
    host::Image* pictureFrame = nullptr;
    host::Button* info = nullptr;
    host::Button* once = nullptr;
    host::Button* ten = nullptr;
};

// Builds the parts both layouts share and collects the widgets. Kind-specific ones stay null until
// the caller adds them, and clicks are not wired yet, as the card component does not exist before
// Finish.
Common BuildCommon(std::string_view name, float height) {
    Common c;
    c.root = host::DefaultControls::CreateUIObject(name);
    // The list works with LoopListItem views, so the component has to sit on the root object.
    c.root->AddComponent<host::LoopListItem>();
    auto* rect = c.root->GetComponent<host::RectTransform>();
    // With the pivot at the top centre, a card's height extends downwards from its position.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({kCardWidth, height});
    host::GameObject* content = host::DefaultControls::CreateUIObject("Content", c.root->transform());
    L::Fill(content);
    c.content = content->transform();
    c.w.contentTransform = content->GetComponent<host::RectTransform>();

    // Siblings are drawn in the order they are made: outline, background, then band. The
    // background is inset by 3 on each side, which leaves the outline visible as a thin border.
    host::Image* outline = Shaped("Outline", c.content, L::kBorder, "panel_white");
    L::Fill(outline->gameObject());
    host::Image* background = Shaped("Background", c.content, L::kPanel, "panel_white");
    host::RectTransform* bgRect = L::Fill(background->gameObject());
    bgRect->SetOffsetMin({3, 3});
    bgRect->SetOffsetMax({-3, -3});
    c.w.imgBG = background;
    host::Image* band = Shaped("TitleBand", c.content, L::kTextPrimary, "panel_top");
    L::TopLeft(band->gameObject(), {0, 0}, {kCardWidth, kBand});

    c.info = IconButton("BtnInfo", c.content, "icon_help", kWhite);
    L::Place(c.info->gameObject(), {1, 1}, {-30, -kBand / 2}, {36, 36});

    c.pictureFrame = Shaped("PictureFrame", c.content, kWhite, "panel_white");
    L::TopLeft(c.pictureFrame->gameObject(), {16, kBand + 14}, {128, 128});

    c.w.glyGuaranteed = Caption("TxtGuaranteed", c.content, 20, L::kTextPrimary);
    L::TopLeft(c.w.glyGuaranteed->gameObject(), {160, kBand + 12}, {280, 48});
    c.w.glyGuaranteed->SetHorizontalOverflow(host::HorizontalWrapMode::Wrap);

    // Top edge of the draw buttons: 64 for their height and 16 for the bottom margin. The
    // all-in-one card gets 268 - 80 = 188, the themed one 232 - 80 = 152.
    const float buttons = height - 16 - 64;
    const PriceButton once = Price("BtnOnce", "txtDrawOnce", c.content, L::Role::Primary, {160, buttons});
    const PriceButton ten = Price("BtnTen", "txtDrawTen", c.content, L::Role::Secondary, {326, buttons});
    c.once = once.button;
    c.ten = ten.button;
    c.w.imgPriceOnce = once.icon;
    c.w.glyPriceOnce = once.price;
    c.w.imgPriceTen = ten.icon;
    c.w.glyPriceTen = ten.price;
    return c;
}

// Connects a button to a member function of the card. The handler holds a reference and tests it
// on each click, so a click after the card is gone does nothing.
template <class F>
void OnClick(host::Button* button, host::Ref<UIMainMenuGachaItem> self, F handler) {
    if (!button) return;
    button->onClick().Subscribe([self, handler] {
        if (UIMainMenuGachaItem* card = self.Get()) (card->*handler)();
    });
}

// Adds the card component and wires the buttons both layouts have. Call it last: Bind copies the
// widget set, so a widget added to c.w afterwards would not reach the card.
UIMainMenuGachaItem* Finish(Common& c) {
    auto* card = c.root->AddComponent<UIMainMenuGachaItem>();
    card->Bind(c.w);
    // The palettes GetMainColor searches; Setup needs them to tint the background.
    card->_mainColors = RoomViewBuilder::Palettes();
    // These two sprites and the two colours below are the enabled and disabled looks that
    // ShowFreeState switches between.
    card->_iconbtnGreen = tarn::ui::UISkin::Current().Sprite(tarn::ui::UISkin::RoleSprite(L::Role::Primary));
    card->_iconbtnBrown = tarn::ui::UISkin::Current().Sprite("panel_white");
    card->_btnFreeEnableColor = kWhite;
    card->_btnFreeDisableColor = L::kTextSecondary;
    const host::Ref<UIMainMenuGachaItem> self(card);
    OnClick(c.info, self, &UIMainMenuGachaItem::OnButtonInfoClick);
    OnClick(c.once, self, &UIMainMenuGachaItem::OnButtonGachaOnceClick);
    OnClick(c.ten, self, &UIMainMenuGachaItem::OnButtonGachaTenClick);
    return card;
}

// The layout without a theme title or picture icon. Those widgets stay null, which SetText and the
// icon checks accept, and the missing title also steers AnalyticsId.
host::GameObject* BuildAllInOne() {
    Common c = BuildCommon(UIMainMenuGachaItem::kAllInOneTemplate, kAllInOneHeight);
    c.w.glyTitleGachaType = Caption("TxtGachaType", c.content, 26, kWhite);
    L::TopLeft(c.w.glyTitleGachaType->gameObject(), {18, 0}, {400, kBand});
    c.w.glyTitleGachaType->SetText(LingoLocalizationManager::GetString("txtGachaAllInOne", LocalizationCategory::Shop));
    c.w.objTitleGachaType = c.w.glyTitleGachaType->gameObject();
    // The box itself: the skin's gift box.
    host::Image* box = L::Icon("Box", c.pictureFrame->transform(), "reward_closed");
    L::Place(box->gameObject(), {0.5f, 0.5f}, {0, 0}, {104, 104});

    host::Button* free = L::Button("BtnFree", "", c.content, L::Role::Primary, 20);
    // The row spans 118 to 166 on this card, clear of the draw buttons that start at 188.
    L::TopLeft(free->gameObject(), {160, kBand + 66}, {150, 48});
    if (auto* empty = free->GetComponentInChildren<host::Text>(true)) empty->gameObject()->SetActive(false);
    c.w.btnFree = free;
    c.w.glybtnFree = L::Label("TxtFree", free->transform(), 22, kWhite);
    L::Fill(c.w.glybtnFree->gameObject());
    c.w.glybtnFree->SetText(LingoLocalizationManager::GetString("txtFree", LocalizationCategory::Shop));
    // The text's own object is switched off, not the button, so that the video icon can take its
    // place on the same face.
    c.w.objTextFree = c.w.glybtnFree->gameObject();
    host::Image* ad = L::Icon("ImgAds", free->transform(), "icon_video", kWhite);
    L::Place(ad->gameObject(), {0.5f, 0.5f}, {0, 0}, {36, 36});
    c.w.objImgAds = ad->gameObject();
    // Hidden until ShowFreeState finds that an ad draw is on offer; the countdown below starts
    // hidden in the same way.
    ad->gameObject()->SetActive(false);

    host::GameObject* countdown = host::DefaultControls::CreateUIObject("TimeToFree", c.content);
    L::TopLeft(countdown, {318, kBand + 66}, {160, 48});
    c.w.glyTimeToFree = Caption("TxtTimeToFree", countdown->transform(), 18, L::kTextSecondary);
    L::Fill(c.w.glyTimeToFree->gameObject());
    // The countdown text varies in length with the language and the hours, so it may shrink from
    // 18 down to 12 to fit.
    c.w.glyTimeToFree->SetResizeTextForBestFit(true);
    c.w.glyTimeToFree->SetResizeTextMinSize(12);
    c.w.glyTimeToFree->SetResizeTextMaxSize(18);
    c.w.objTimeToFree = countdown;
    countdown->SetActive(false);

    UIMainMenuGachaItem* card = Finish(c);
    // Wired here and not in Finish because this layout alone has a free button.
    OnClick(free, host::Ref<UIMainMenuGachaItem>(card), &UIMainMenuGachaItem::OnButtonFreeClick);
    return c.root;
}

// The layout for one theme: title, optional kind tag, theme picture and the ticket help button. It
// has no free-draw widgets, so OnButtonFreeClick is not connected to anything here.
host::GameObject* BuildTheme() {
    Common c = BuildCommon(UIMainMenuGachaItem::kThemeTemplate, kThemeHeight);
    c.w.glyTitle = Caption("TxtTitle", c.content, 26, kWhite);
    L::TopLeft(c.w.glyTitle->gameObject(), {18, 0}, {290, kBand});
    // Theme names differ in length; a long one shrinks from 26 to 16 at the least, to stay within
    // its 290 width beside the tag.
    c.w.glyTitle->SetResizeTextForBestFit(true);
    c.w.glyTitle->SetResizeTextMinSize(16);
    c.w.glyTitle->SetResizeTextMaxSize(26);
    // The kind's tag, shown on the box of priority 0.
    host::Image* tag = Shaped("GachaType", c.content, L::kSecondary, "panel_white");
    L::Place(tag->gameObject(), {1, 1}, {-122, -kBand / 2}, {120, 30});
    c.w.glyTitleGachaType = L::Label("TxtGachaType", tag->transform(), 16, kWhite);
    L::Fill(c.w.glyTitleGachaType->gameObject());
    c.w.glyTitleGachaType->SetText(LingoLocalizationManager::GetString("txtGachaThemeBox", LocalizationCategory::Shop));
    // The whole tag is bound as the object to toggle, so its background disappears together with
    // its text.
    c.w.objTitleGachaType = tag->gameObject();

    host::Image* picture = host::DefaultControls::CreateImage("ImgIcon", c.pictureFrame->transform());
    L::Place(picture->gameObject(), {0.5f, 0.5f}, {0, 0}, {112, 112});
    picture->SetRaycastTarget(false);
    picture->SetPreserveAspect(true);
    c.w.imgIcon = picture->gameObject()->AddComponent<UIIcon>();
    // Gives the icon component the image it works on; Setup later hands it the theme id.
    c.w.imgIcon->SetImage(picture);

    // What tickets are: the tooltip's button beside the pity line.
    host::Button* ticketInfo = IconButton("BtnTicketInfo", c.content, "icon_help", L::kSecondary);
    L::TopLeft(ticketInfo->gameObject(), {446, kBand + 18}, {32, 32});

    UIMainMenuGachaItem* card = Finish(c);
    OnClick(ticketInfo, host::Ref<UIMainMenuGachaItem>(card), &UIMainMenuGachaItem::OnInfoTicketClick);
    return c.root;
}

}  // namespace

// The names are the contract with UIGachaTab, which instantiates its hidden templates and requests
// list views by them; registration must come before either.
void UIMainMenuGachaItem::RegisterTemplates(host::Templates& templates) {
    templates.Register(kAllInOneTemplate, [] { return BuildAllInOne(); });
    templates.Register(kThemeTemplate, [] { return BuildTheme(); });
}

}  // namespace velmo
