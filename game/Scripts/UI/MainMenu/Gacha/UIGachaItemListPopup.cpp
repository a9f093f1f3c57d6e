/*
 * Turns the card ids of the popup's parameter into a sorted list of card infos and shows them in a
 * scrolling list that asks for its rows by index. OnShowing rebuilds the infos and the share texts
 * at an opening that brings a parameter, then tells the list how many rows they fill. The list
 * answers through OnGetItemByIndex, which maps a row index back to a slice of the infos, so the
 * infos must be complete before the count is set or the rows are refreshed. BuildRow and
 * BuildTemplate make the objects behind the two registered names, and the list finds its row by
 * kRowTemplateName.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaItemListPopup.h"

#include <charconv>
#include <cstdio>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerInventory.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListItem.h"
#include "host/core/Debug.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr float kPanelWidth = 480;
// As tall as the menu leaves between its money bar and its bottom menu: both stay whole behind the backdrop.
constexpr float kPanelHeight = 736;
// Four cards and three gaps take 4 * 100 + 3 * 12 = 436, which must stay inside the panel's width
// of 480.
constexpr host::Vector2 kCard{100, 136};
constexpr host::Vector2 kGap{12, 0};  // and 12 between rows
constexpr host::Color kStar{0.96f, 0.72f, 0.18f, 1};

// The whole text has to be the number: "12a" stops at the "a", short of the end, and fails, as do
// an empty text, a leading space and a number too large for int. A minus sign is accepted, so
// whether such an id exists is left to the config lookup.
bool ParseId(const std::string& text, int& id) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, id);
    return error == std::errc() && at == end && !text.empty();
}

}  // namespace

void UIGachaItemListPopup::RegisterTemplates(host::Templates& templates) {
    templates.Register(kTemplateName, BuildTemplate);
    templates.Register(kRowTemplateName, BuildRow);
}

// 0.05 becomes 5.00% and 0.125 becomes 12.50%; the doubled percent sign in the format prints a
// single one.
std::string UIGachaItemListPopup::FormatShare(float fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(fraction) * 100);
    return text;
}

// Rounds up without adding to count first, which could overflow near the largest int: 9 cards at 4
// a row give 2 full rows and 1 begun, so 3, while 8 give 2. The guard also keeps a perRow of 0 out
// of the division.
int UIGachaItemListPopup::RowsFor(int count, int perRow) {
    if (perRow <= 0 || count <= 0) return 0;
    return count / perRow + (count % perRow != 0 ? 1 : 0);
}

// Binds the row callback once, however often the popup is shown. The list starts with no rows;
// OnShowing sets the real count afterwards.
void UIGachaItemListPopup::Init() {
    if (_isInit) return;
    _isInit = true;
    if (host::LoopListView* list = parts_.scrollItems.Get()) {
        // The list's callback holds a Ref and tests it, so a request that comes when the popup is
        // gone gets no row instead of a dangling this.
        const host::Ref<UIGachaItemListPopup> self(this);
        list->InitListView(0, [self](host::LoopListView& l, int index) -> host::LoopListItem* {
            return self ? self->OnGetItemByIndex(l, index) : nullptr;
        });
    }
}

void UIGachaItemListPopup::OnShowing() {
    UIPopup::OnShowing();
    Init();
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param) {
        host::Debug::LogWarning("GachaItemList: opened without a list");
        return;
    }
    _lstItemInfos.clear();
    // Without a player database the list is still shown, just with no card marked as owned.
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    for (const std::string& text : param->LstItemInfos) {
        int id = 0;
        if (!ParseId(text, id)) continue;
        const ConfigDecoGachaRecord* record = ConfigManager::ConfigDecoGacha().GetById(id);
        // Filtered before it gets an info, so the row count and the index arithmetic deal with
        // displayable cards alone and leave no holes in the grid.
        if (!record || record->Rate <= 0 || record->Star <= 0) continue;
        auto info = std::make_shared<UIGachaListSubItem::Info>();
        // The info takes its own copy of the record. Setting it here for each entry is also what
        // lets the sort below read Record without a check.
        info->Record = *record;
        info->isOwned = hub && hub->Inventory().GetItemCount(text) > 0;
        info->isNew = false;
        _lstItemInfos.push_back(std::move(info));
    }
    // Highest stars first. The comparison answers true for equal stars as well, so it must not be
    // handed to std::sort, which needs a strict ordering.
    tarn::utils::OxUtils::BubbleSort(_lstItemInfos, [](const auto& a, const auto& b) {
        return a->Record->Star >= b->Record->Star;
    });
    _rateOneStar = param->rateOneStar;
    _rateTwoStar = param->rateTwoStar;
    _rateThreeStar = param->rateThreeStar;
    if (host::Text* t = parts_.glyRateOneStar.Get()) t->SetText(FormatShare(_rateOneStar));
    if (host::Text* t = parts_.glyRateTwoStar.Get()) t->SetText(FormatShare(_rateTwoStar));
    if (host::Text* t = parts_.glyRateThreeStar.Get()) t->SetText(FormatShare(_rateThreeStar));

    host::LoopListView* list = parts_.scrollItems.Get();
    if (!list) return;
    const int rows = RowsFor(static_cast<int>(_lstItemInfos.size()), kCardsPerRow);
    // The same number of rows can hold other cards or other owned tags than at the last opening,
    // so the rows on screen are filled again.
    if (rows == list->itemCount()) {
        list->RefreshAllShownItem();
    } else {
        list->SetListItemCount(rows, true);
    }
}

// Fills row `index` with its slice of the infos. With 9 cards at 4 a row, row 2 covers places 8 to
// 11: the first card shows info 8, and the other three get none and hide themselves.
host::LoopListItem* UIGachaItemListPopup::OnGetItemByIndex(host::LoopListView& list, int index) {
    if (index < 0) return nullptr;
    host::LoopListItem* view = list.NewListViewItem(kRowTemplateName);
    if (!view) return nullptr;
    auto* row = view->GetComponent<UIGachaListItem>();
    if (!row) return view;
    // Taken from the row itself, but it must equal the kCardsPerRow that OnShowing counted rows
    // with, or cards at the end would be missed or empty rows appear.
    const std::size_t perRow = row->ListSubItems.size();
    for (std::size_t i = 0; i < perRow; ++i) {
        UIGachaListSubItem* card = row->ListSubItems[i].Get();
        if (!card) continue;
        const std::size_t at = static_cast<std::size_t>(index) * perRow + i;
        card->Setup(at < _lstItemInfos.size() ? _lstItemInfos[at] : nullptr);
        // CreateCard leaves a card with its back shown; the drop list shows fronts without a flip.
        if (at < _lstItemInfos.size()) card->ChangeCardState(false);
    }
    return view;
}

host::GameObject* UIGachaItemListPopup::BuildRow() {
    // As many columns as cards makes a single line.
    UIGachaListItem* row = UIGachaListItem::Create(nullptr, kCardsPerRow, kCardsPerRow, kCard, kGap);
    row->gameObject()->SetName(kRowTemplateName);
    row->gameObject()->AddComponent<host::LoopListItem>();
    return row->gameObject();
}

host::GameObject* UIGachaItemListPopup::BuildTemplate() {
    const L::PopupParts frame = L::Popup(
        "GachaItemList", {kPanelWidth, kPanelHeight},
        LingoLocalizationManager::GetString("txtGachaDropList", LocalizationCategory::Shop));
    auto* popup = frame.root->AddComponent<UIGachaItemListPopup>();
    const host::Ref<UIGachaItemListPopup> self(popup);
    frame.close->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    L::FitTitleBesideClose(frame, kPanelWidth);
    host::Transform* panel = frame.panel->transform();
    Parts p;
    // The shares: three columns of stars over their percentage.
    host::Ref<host::Text>* shares[] = {&p.glyRateThreeStar, &p.glyRateTwoStar, &p.glyRateOneStar};
    // Must keep the order of `shares`, three stars first, since column i pairs the two arrays.
    const char* stars[] = {"\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85", "\xE2\x98\x85\xE2\x98\x85", "\xE2\x98\x85"};
    for (int i = 0; i < 3; ++i) {
        // Column centres at -140, 0 and 140 around the panel's middle.
        const float x = (i - 1) * 140.0f;
        host::Text* mark = L::Label("Stars", panel, 24, kStar);
        L::Place(mark->gameObject(), {0.5f, 1}, {x, -108}, {130, 32});
        mark->SetText(stars[i]);
        host::Text* share = L::Label("Share", panel, 24, L::kTextPrimary);
        L::Place(share->gameObject(), {0.5f, 1}, {x, -140}, {130, 32});
        *shares[i] = share;
    }
    host::LoopListView* list = L::ScrollList("Items", panel, false, {16, 24}, {16, 172}, 12);
    list->SetEdgePadding(8);  // the three-star ring is drawn outside its card
    p.scrollItems = list;
    popup->SetParts(std::move(p));
    return frame.root;
}

}  // namespace velmo
