/*
 * Shows the range of rewards a wonder can pay, read from the config record in the parameter.
 * BuildTemplate lays out three icon-and-range rows under two captions and binds them; OnShowing
 * then loads the icons and writes the ranges. Nothing is granted or stored here, so a showing has
 * no effect on the player's data.
 */
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardReviewDlg.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderPopupLook.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

using L = SceneLook;
// The completion's offer multiplies by this, so its range ends there.
constexpr int kCompletedRangeFactor = 3;

// Looks the key up in the wonder-name category, so the captions and the title need their entries
// there.
std::string Term(std::string_view key) { return LingoLocalizationManager::GetString(key, LocalizationCategory::ConfigWonderName); }

// A row: the item's icon and its range; the icon's picture is loaded at each showing.
host::Text* RangeRow(host::Transform* panel, std::string_view name, float y, UIIcon** icon) {
    host::GameObject* row = UIWonderPopupLook::AddGroup(panel, name, {0, y}, {380, 56});
    host::Image* image = host::DefaultControls::CreateImage("Icon", row->transform());
    L::Place(image->gameObject(), {0.5f, 0.5f}, {-90, 0}, {44, 44});
    image->SetRaycastTarget(false);
    *icon = image->gameObject()->AddComponent<UIIcon>();
    (*icon)->SetImage(image);
    host::Text* range = UIWonderPopupLook::AddText(row->transform(), "Range", 26, {50, 0}, {220, 48});
    range->SetAlignment(host::TextAnchor::MiddleLeft);
    return range;
}

// Does nothing for an unbound icon. The picture is chosen by the item type's number, passed as
// text.
void ShowIcon(const host::Ref<UIIcon>& icon, ItemType type) {
    if (UIIcon* i = icon.Get()) i->Setup(std::to_string(static_cast<int>(type)), type, false);
}

// The text is set while the template is built, so it keeps the language of that moment; OnShowing
// does not refresh it.
host::Text* Caption(host::Transform* panel, std::string_view key, float y) {
    host::Text* caption = UIWonderPopupLook::AddText(panel, "Caption", 22, {0, y}, {380, 40});
    caption->SetColor(L::kTextSecondary);
    caption->SetText(Term(key));
    return caption;
}

}  // namespace

// Puts the bounds in the order given, without sorting: 20 and 60 give "20 ~ 60".
std::string UIWonderRewardReviewDlg::Range(long long from, long long to) { return host::Format("{0} ~ {1}", from, to); }

void UIWonderRewardReviewDlg::OnShowing() {
    UIPopup::OnShowing();
    const auto param = ParameterAs<Param>();
    if (!param) {
        host::Debug::LogError("UIWonderRewardReviewDlg: shown without its parameter");
        // Leaves the icons and texts untouched; the popup still opens and can be closed.
        return;
    }
    ShowIcon(w_.iconTurn, ItemType::Coin);
    ShowIcon(w_.iconCoin, ItemType::Coin);
    ShowIcon(w_.iconTicket, ItemType::Ticket);
    const ConfigWonderRecord& row = param->ConfigWonder;
    if (w_.txtTurnReward) w_.txtTurnReward->SetText(Range(row.MinCoin, row.MaxCoin));
    // A reward string that does not parse becomes an empty list, so the loop writes nothing.
    // value_or returns its own list, which lives until the loop ends.
    for (const QLXItem& item : QLXItemUtils::ParseStringToListItem(row.RewardCompleted).value_or(QLXItemList{})) {
        // Widened before multiplying, so a large count cannot overflow int.
        const std::string range = Range(item.Count, static_cast<long long>(item.Count) * kCompletedRangeFactor);
        // Rows are matched by item type, not by position in the string. Other types are ignored,
        // and a second item of the same type overwrites the first.
        if (item.Type == ItemType::Coin && w_.txtCoinReward) w_.txtCoinReward->SetText(range);
        if (item.Type == ItemType::Ticket && w_.txtSecondReward) w_.txtSecondReward->SetText(range);
    }
}

host::GameObject* UIWonderRewardReviewDlg::BuildTemplate() {
    UIWonderPopupLook::Frame frame = UIWonderPopupLook::BuildFrame(kTemplateName, {440, 420});
    frame.title->SetText(Term("txtRewardReview"));
    Widgets w;
    Caption(frame.panel, "txtRewardEachTurn", 130);
    // RangeRow hands its icon back through this one pointer, so it must be stored in w before the
    // next call replaces it.
    UIIcon* icon = nullptr;
    w.txtTurnReward = RangeRow(frame.panel, "TurnReward", 86, &icon);
    w.iconTurn = icon;
    Caption(frame.panel, "txtRewardCompleted", 26);
    w.txtCoinReward = RangeRow(frame.panel, "CoinReward", -18, &icon);
    w.iconCoin = icon;
    w.txtSecondReward = RangeRow(frame.panel, "TicketReward", -74, &icon);
    w.iconTicket = icon;
    auto* dlg = frame.root->AddComponent<UIWonderRewardReviewDlg>();
    dlg->Bind(w);
    host::Button* ok = UIWonderPopupLook::AddButton(frame.panel, "BtnOk", "OK", tarn::ui::UISkin::Role::Primary, {0, -158});
    // The cast makes the object's type match the base-class method pointer; the button needs no
    // handler of its own because there is nothing to claim.
    UIWonderPopupLook::OnClick(ok, static_cast<tarn::ui::UIPopup*>(dlg), &tarn::ui::UIPopup::OnCloseClick);
    return frame.root;
}

}  // namespace velmo
