/*
 * Turns a shopping list into priced rows and takes the payment for it. Each showing rebuilds the
 * entries and both totals from the parameter, and the loop list then asks `OnGetItemByIndex` for
 * rows, which reads those same entries. The apply button checks the balances against the totals
 * and hands the edit manager a callback that takes the money while the room is being applied. The
 * builders at the end create the popup and the row it copies by name, so the row's cell count and
 * `cellsPerRow` have to agree.
 */
#include "game/Scripts/Hive/UI/UIHiveEditSubmitPopup.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/Scripts/Analytics/AnalyticEventID.h"
#include "game/Scripts/Analytics/AnalyticParam.h"
#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/UI/UIHiveEditSubmitItem.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/Templates.h"
#include "host/text/Format.h"
#include "host/text/NumberFormat.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr float kPanelWidth = 480;
constexpr float kPanelHeight = 680;
constexpr host::Vector2 kCell{128, 168};
constexpr float kGap = 16;
constexpr const char* kSink = "SubmitHive";

// The whole text must be one number that fits an int: "12a" stops before the end, an empty text
// yields an error, and so does a number out of range. A leading minus still parses, so the shop
// lookup has to reject such ids.
bool ParseId(const std::string& text, int& id) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, id);
    return error == std::errc() && at == end && !text.empty();
}

// Narrows a 64-bit sum without wrapping: 3,000,000,000 becomes 2,147,483,647 instead of a negative
// total.
int Clamped(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

// One total on the totals row: the currency's sign and its amount.
host::Text* Total(const char* name, host::Transform* parent, ItemType type, float x) {
    host::Image* sign = host::DefaultControls::CreateImage(name, parent);
    sign->SetRaycastTarget(false);
    sign->SetPreserveAspect(true);
    L::Place(sign->gameObject(), {0.5f, 0.5f}, {x, 0}, {36, 36});
    auto* icon = sign->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(sign);
    // The icon id of a currency is its own enum value written as text.
    icon->Setup(std::to_string(static_cast<int>(type)), type, false);
    host::Text* amount = L::Label("Amount", sign->transform(), 26, L::kTextPrimary);
    // The x offset is a gap of 8 plus half the label's width of 112.
    L::Place(amount->gameObject(), {1, 0.5f}, {8 + 56, 0}, {112, 36});
    amount->SetAlignment(host::TextAnchor::MiddleLeft);
    amount->SetResizeTextForBestFit(true);
    amount->SetResizeTextMinSize(16);
    amount->SetResizeTextMaxSize(26);
    amount->SetText("0");
    return amount;
}

}  // namespace

void UIHiveEditSubmitPopup::RegisterTemplates(host::Templates& templates) {
    templates.Register(kTemplateName, BuildTemplate);
    templates.Register(kRowTemplateName, BuildRow);
}

std::string UIHiveEditSubmitPopup::TotalText(int total) {
    // Zero and below return a literal, so the pattern only ever formats positive totals.
    if (total <= 0) return "0";
    return host::NumberFormat::Custom(total, "###,###,##");
}

// The flag is set even when no list is found, so `SetParts` has to run before the first call. The
// list starts with 0 rows because the entries are not known yet; `OnShowing` sets the real count.
void UIHiveEditSubmitPopup::Init() {
    if (_isInit) return;
    _isInit = true;
    if (host::LoopListView* list = parts_.scrollItems.Get()) {
        // The list keeps this callback, so it holds a Ref and yields no row once the popup is
        // gone.
        const host::Ref<UIHiveEditSubmitPopup> self(this);
        list->InitListView(0, [self](host::LoopListView& l, int index) -> host::LoopListItem* {
            return self ? self->OnGetItemByIndex(l, index) : nullptr;
        });
    }
}

void UIHiveEditSubmitPopup::OnShowing() {
    UIPopup::OnShowing();
    // Must come before the row count is set further down, since the list needs its row callback by
    // then.
    Init();
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param) {
        host::Debug::LogError("HiveEditSubmit: opened without a shopping list");
        return;
    }
    // The popup can be shown more than once, so the results of the last showing are cleared before
    // anything is added. Clearing `paid_` lets the apply button work again.
    _totalCoin = 0;
    _totalGem = 0;
    _lstItemInfos.clear();
    paid_ = false;
    // Summed in 64 bits, as count times price can pass the int range; the clamp comes once, after
    // the loop.
    std::int64_t coins = 0, gems = 0;
    for (const auto& [key, count] : param->BuyItems) {
        int id = 0;
        if (count <= 0 || !ParseId(key, id)) continue;
        const ConfigHiveShopRecord* row = ConfigManager::ConfigHiveShop().GetDecoById(id);
        if (!row) {
            host::Debug::LogError("HiveEditSubmit: the home shop does not sell " + key);
            continue;
        }
        // The entry holds a copy of the shop row, so the cells do not depend on the config's
        // pointer.
        _lstItemInfos.push_back({*row, count});
        // Any price type other than Gem counts as coins, the same split the cell makes when it
        // picks its sign.
        if (row->PriceType == HiveShopPriceType::Gem)
            gems += static_cast<std::int64_t>(count) * row->Gem;
        else
            coins += static_cast<std::int64_t>(count) * row->GetCoin();
    }
    _totalCoin = Clamped(coins);
    _totalGem = Clamped(gems);
    if (host::Text* text = parts_.txtTotalCoin.Get()) text->SetText(TotalText(_totalCoin));
    if (host::Text* text = parts_.txtTotalGem.Get()) text->SetText(TotalText(_totalGem));

    // The totals are already written here, so they show even without a list.
    host::LoopListView* list = parts_.scrollItems.Get();
    if (!list) return;
    const int cells = std::max(1, parts_.cellsPerRow);
    const int infos = static_cast<int>(_lstItemInfos.size());
    // Rounds up so a partly filled row is counted: 7 entries in rows of 3 give 2 full rows plus 1.
    const int rows = infos / cells + (infos % cells != 0 ? 1 : 0);
    // An unchanged row count can still hide different entries, so the shown rows are filled again
    // rather than left as they were.
    if (rows == list->itemCount())
        list->RefreshAllShownItem();
    else
        list->SetListItemCount(rows, true);
}

host::LoopListItem* UIHiveEditSubmitPopup::OnGetItemByIndex(host::LoopListView& list, int index) {
    if (index < 0) return nullptr;
    host::LoopListItem* view = list.NewListViewItem(parts_.templateItem);
    auto* row = view ? view->GetComponent<UIHiveEditSubmitItem>() : nullptr;
    if (!row) return view;
    // The cell count comes from the row itself, while `OnShowing` counts rows by `cellsPerRow`. If
    // the two differed, entries would be left out or blank rows added.
    const std::size_t cells = row->ListSubItems.size();
    for (std::size_t i = 0; i < cells; ++i) {
        UIHiveEditSubmitSubItem* cell = row->ListSubItems[i].Get();
        if (!cell) continue;
        // With 7 entries and 3 cells, row 2 covers positions 6, 7 and 8: the first gets the last
        // entry, the other two get none and hide. Unused cells must be set up too, because a
        // reused row may still show old entries.
        const std::size_t at = static_cast<std::size_t>(index) * cells + i;
        cell->Setup(at < _lstItemInfos.size() ? std::optional(_lstItemInfos[at]) : std::nullopt);
    }
    return view;
}

// Runs in three stages: checks that return with nothing taken, the apply with the charge inside
// it, and the closing. Whatever is needed after the wait is kept in locals, since the popup may be
// gone by then.
host::Task<> UIHiveEditSubmitPopup::OnButtonApplyClick() {
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    // Once paid, a second press while the popup closes pays nothing more.
    if (!param || paying_ || paid_) co_return;
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    if (!hub) co_return;
    // Copied so that the charge, the log and the analytics use the amounts checked here, even if
    // another showing rewrites the totals during the wait.
    const int coins = _totalCoin, gems = _totalGem;
    // Both balances first: nothing is taken unless everything can be.
    PlayerProperty& wallet = hub->Properties();
    if (!wallet.IsEnoughCoin(coins)) {
        // The shop is asked for the shortfall only: a total of 500 with 380 held asks for 120.
        // `paying_` is still false, so the player can press apply again afterwards.
        UIShopDlg::Open(UIShopDlg::ItemTypeToBuy(ItemType::Coin, coins - wallet.Coin(), true, false, ItemType::None));
        co_return;
    }
    if (!wallet.IsEnoughGem(gems)) {
        UIShopDlg::Open(UIShopDlg::ItemTypeToBuy(ItemType::Gem, gems - wallet.Gem(), true, false, ItemType::None));
        co_return;
    }
    HiveEditManager* manager = param->EditManager.Get();
    if (!manager) {
        host::Debug::LogError("HiveEditSubmit: the edit is gone; nothing applied or charged");
        co_return;
    }
    const host::Ref<UIHiveEditSubmitPopup> self(this);
    // Set before the wait, so a second press during it returns at the top.
    paying_ = true;
    // The payment is taken in the room's own save: a quit keeps both or neither.
    const auto charged = std::make_shared<bool>(false);
    // Named, not a temporary of the co_await: the compiler mishandles such temporaries in coroutines.
    std::function<bool()> charge = [charged, coins, gems] {
        // Checked anew because the wallet may have changed between the press and this call. The
        // database is fetched again for the same reason, not captured. A total of 0 skips its
        // subtraction: 0 coins and 50 gems call only `SubtractGem`.
        if (!PlayerDatabase::IsInstanceValid()) return false;
        PlayerProperty& wallet = PlayerDatabase::Instance()->Properties();
        if (!wallet.IsEnoughCoin(coins) || !wallet.IsEnoughGem(gems)) return false;
        *charged = (coins <= 0 || wallet.SubtractCoin(coins, kSink, true)) &&
                   (gems <= 0 || wallet.SubtractGem(gems, kSink, true));
        return *charged;
    };
    co_await manager->Apply(std::move(charge));
    // Cleared on both outcomes, otherwise the button would stay blocked on a later showing.
    if (self) self->paying_ = false;
    // The flag is also still false when `Apply` finishes without calling the charge, so both cases
    // end here.
    if (!*charged) {
        host::Debug::LogError(host::Format("HiveEditSubmit: {0} coins and {1} gems not taken; nothing applied", coins, gems));
        if (self) self->OnCloseClick();
        co_return;
    }
    // Set before closing, and kept until the next showing, to cover presses while the popup goes
    // away.
    if (self) self->paid_ = true;
    QLX::AnalyticsManager::LogEvent(AnalyticEventID::apply_decor, AnalyticParam::value,
                                    "Coin: " + std::to_string(coins) + " Gem: " + std::to_string(gems));
    if (self) self->OnCloseClick();
}

// The `LoopListItem` is what the list hands back from `NewListViewItem`, and the row component
// beside it is what `OnGetItemByIndex` looks up. The name has to match `templateItem`.
host::GameObject* UIHiveEditSubmitPopup::BuildRow() {
    UIHiveEditSubmitItem* row = UIHiveEditSubmitItem::Create(nullptr, kCellsPerRow, kCell, kGap);
    row->gameObject()->SetName(kRowTemplateName);
    row->gameObject()->AddComponent<host::LoopListItem>();
    return row->gameObject();
}

// Collects references to the elements in `p` while building them, then passes them on in one go;
// `OnShowing` and `Init` reach the elements only through these parts.
host::GameObject* UIHiveEditSubmitPopup::BuildTemplate() {
    const L::PopupParts frame = L::Popup(
        "HiveEditSubmit", {kPanelWidth, kPanelHeight},
        LingoLocalizationManager::GetString("txtHiveSubmitTitle", LocalizationCategory::SceneMenu));
    auto* popup = frame.root->AddComponent<UIHiveEditSubmitPopup>();
    const host::Ref<UIHiveEditSubmitPopup> self(popup);
    frame.close->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    L::FitTitleBesideClose(frame, kPanelWidth);
    host::Transform* panel = frame.panel->transform();
    Parts p;
    p.templateItem = kRowTemplateName;
    p.cellsPerRow = kCellsPerRow;
    // The rows between the title and the totals, inset so three cells sit centred.
    const float side = (kPanelWidth - (kCellsPerRow * kCell.x + (kCellsPerRow - 1) * kGap)) / 2;
    // The side inset is 32: the panel's 480 less 416 for three cells and two gaps, halved.
    host::LoopListView* list = L::ScrollList("Items", panel, false, {side, 196}, {side, 100}, kGap);
    p.scrollItems = list;

    // The totals: a caption, then the coins and the gems.
    host::GameObject* totals = host::DefaultControls::CreateUIObject("Totals", panel);
    L::Place(totals, {0.5f, 0}, {0, 160}, {kPanelWidth - 48, 44});
    host::Text* caption = L::Label("Caption", totals->transform(), 22, L::kTextSecondary);
    L::Place(caption->gameObject(), {0, 0.5f}, {50, 0}, {100, 40});
    caption->SetAlignment(host::TextAnchor::MiddleLeft);
    caption->SetText(LingoLocalizationManager::GetString("txtHiveTotal", LocalizationCategory::SceneMenu));
    p.txtTotalCoin = Total("Coin", totals->transform(), ItemType::Coin, -40);
    p.txtTotalGem = Total("Gem", totals->transform(), ItemType::Gem, 110);

    host::Button* apply = L::Button("BtnApply",
                                    LingoLocalizationManager::GetString("txtHiveApply", LocalizationCategory::SceneMenu),
                                    panel, L::Role::Primary, 26);
    L::Place(apply->gameObject(), {0.5f, 0}, {0, 72}, {240, 76});
    apply->onClick().Subscribe([self] {
        if (self) self->OnButtonApplyClick();
    });
    // Comes last because it moves `p`; a part assigned afterwards would not reach the popup.
    popup->SetParts(std::move(p));
    return frame.root;
}

}  // namespace velmo
