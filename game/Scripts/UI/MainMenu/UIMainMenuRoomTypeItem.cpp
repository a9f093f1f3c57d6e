/*
 * Fills one theme card of the Room tab and handles its taps. Setup takes the tab's entry, works
 * out whether the theme is locked, sets the colours, name, picture and meter, then calls
 * SetupSize, which fixes the card's height and builds the room cards only while the entry is
 * expanded. The lock has to be known before SetupSize, because the cover over the rooms follows
 * it. Expand and room taps go up to the tab, visits go through RoomEntryRoad, and a claimed reward
 * comes back through ClaimBookkeeping, which runs Setup again.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomTypeItem.h"

#include <string>

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/RoomEntryRoad.h"
#include "game/Scripts/UI/MainMenu/ThemeRewardClaim.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomItem.h"
#include "game/Scripts/UI/MainMenu/UIProcessMeter.h"
#include "game/Scripts/UI/MainMenu/UIRewardBox.h"
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

// Belongs before Setup: a part handed over later stays unfilled until Setup runs again.
void UIMainMenuRoomTypeItem::SetWidgets(const Widgets& w) {
    _rect = w.Rect;
    _txtThemeName = w.ThemeName;
    _uiThemeReview = w.ThemeReview;
    _rewardBox = w.RewardBox;
    _imgBgTitle = w.Images.BgTitle;
    _imgBg = w.Images.Bg;
    _imgBgOutline = w.Images.BgOutline;
    _imgFgPattern_0 = w.Images.FgPattern0;
    _imgFgPattern_1 = w.Images.FgPattern1;
    _roomExpandArea = w.RoomExpandArea;
    _rectIconExpandArrow = w.IconExpandArrow;
    _rectTranExpandLocked = w.ExpandLocked;
    _roomItemTemplate = w.RoomItemTemplate;
    _roomRoot = w.RoomRoot;
    _uiMeter = w.Meter;
    _objVisit = w.Visit;
    _btnLogSelectContent = w.LogSelectContent;
    _blockNotice = w.BlockNotice;
}

// Nothing is resized here; the new numbers count from the next SetupSize.
void UIMainMenuRoomTypeItem::SetHeights(int defaultHeight, int roomItemHeight, int paddingHeight) {
    _defaultHeight = defaultHeight;
    _roomItemHeight = roomItemHeight;
    _paddingHeight = paddingHeight;
}

void UIMainMenuRoomTypeItem::SetRoomTab(UIRoomTab* tab) { _roomTabController = tab; }

// Falls back to the card's own transform when no rect was given. The cast yields null if that
// transform is not a RectTransform, so SetupSize checks the result.
host::RectTransform* UIMainMenuRoomTypeItem::Rect() const {
    if (host::RectTransform* rect = _rect.Get()) return rect;
    return dynamic_cast<host::RectTransform*>(transform());
}

UIMainMenuColor::CardImages UIMainMenuRoomTypeItem::Images() const {
    return {_imgBgTitle.Get(), _imgBg.Get(), _imgBgOutline.Get(), _imgFgPattern_0.Get(), _imgFgPattern_1.Get()};
}

// 0 means the card has no entry or the entry has no theme record; OnVisitClick and
// OnRewardBoxClick do nothing on it.
int UIMainMenuRoomTypeItem::ThemeId() const {
    return _roomTypeData && _roomTypeData->RoomThemeRecord ? _roomTypeData->RoomThemeRecord->Id : 0;
}

const UIMainMenuColor* UIMainMenuRoomTypeItem::GetColor(const std::vector<UIMainMenuColor>& colors,
                                                        MainColorType type) {
    return UIMainMenuColor::Find(colors, type);
}

void UIMainMenuRoomTypeItem::Setup(UIRoomTab::RoomTypeData* data) {
    if (!data || !data->RoomThemeRecord) {
        host::Debug::LogError("Room type null !");
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    _roomTypeData = data;
    const ConfigRoomThemeRecord& theme = *data->RoomThemeRecord;
    const int themeId = theme.Id;
    const PlayerRoom* room = PlayerDatabase::IsInstanceValid() ? &PlayerDatabase::Instance()->Room() : nullptr;

    // Without a player database the theme counts as locked, in line with the ratio of 0 and the
    // InProcess status used for that case below.
    _isChapterLocked = !(room && room->CheckUnlockThisTheme(themeId));
    if (host::GameObject* cover = _blockNotice.Get()) cover->SetActive(_isChapterLocked);

    // Colours: a palette the array lacks keeps what the card showed.
    const UIMainMenuColor* grey = GetColor(_mainColors, MainColorType::Grey);
    const UIMainMenuColor* own = GetColor(_mainColors, theme.MainColor);
    // Both palettes are stored whichever one is shown, because LockedColor and MainColor hand them
    // out separately.
    if (grey) _lockedColor = *grey;
    if (own) _mainColor = *own;
    if (const UIMainMenuColor* shown = _isChapterLocked ? grey : own)
        shown->ApplyTo(Images());
    else
        host::Debug::LogError(host::Format("No palette {0} for theme {1}: the card keeps its colours",
                                           static_cast<int>(_isChapterLocked ? MainColorType::Grey : theme.MainColor),
                                           themeId));

    const std::string name = LingoLocalizationManager::GetString(std::to_string(themeId),
                                                                 LocalizationCategory::ConfigRoomThemeName);
    if (host::Text* label = _txtThemeName.Get()) label->SetText(name);
    gameObject()->SetName("Theme: " + name);

    // The ratio is compared exactly below: 0 turns the picture black and white, 1 shows the visit
    // button, and a value between, such as 0.5, does neither.
    const float ratio = room ? room->GetRoomThemeProcessRatio(themeId) : 0.0f;
    if (UIThemePreviewImage* preview = _uiThemeReview.Get()) {
        preview->Setup(*data);
        if (ratio == 0.0f) preview->ShowBlackWhiteEffect();
    }
    if (UIProcessMeter* meter = _uiMeter.Get()) meter->Setup(ratio, UIProcessMeter::PercentText(ratio));

    SetupSize();
    if (host::GameObject* visit = _objVisit.Get()) visit->SetActive(ratio == 1.0f);

    if (UIRewardBox* box = _rewardBox.Get()) {
        const RoomThemeStatus status = room ? room->GetStatusOfRoomTheme(themeId) : RoomThemeStatus::InProcess;
        UIRewardBox::State state;
        // state is read only once StateOf has accepted the status; for any other status the box
        // keeps its earlier setup.
        if (UIRewardBox::StateOf(status, state)) {
            // The callback holds a Ref and tests it, so a tap that arrives after the card is gone
            // does nothing.
            host::Ref<UIMainMenuRoomTypeItem> self(this);
            box->Setup(state, [self] {
                if (self) self->OnRewardBoxClick();
            });
        } else {
            host::Debug::LogError(host::Format("other status: {0}", static_cast<int>(status)));
        }
    }
    // The room cards are built by SetupSize when the card is open, and on its first opening otherwise: a
    // closed card never shows them, and a first tab of closed cards stays quick to build.
    if (UIButtonLogSelectContent* logger = _btnLogSelectContent.Get())
        logger->Setup(ContentType::RoomTypeList, std::to_string(themeId));
}

// Reads IsExpand from the entry, so the flag must be set before the call. With the default heights
// a closed card is 260 high, and an open one with five rooms is 260 + 680 = 940.
void UIMainMenuRoomTypeItem::SetupSize() {
    host::RectTransform* rect = Rect();
    const bool expanded = _roomTypeData && _roomTypeData->IsExpand;
    if (expanded) {
        if (host::GameObject* area = _roomExpandArea.Get()) area->SetActive(true);
        if (host::GameObject* cover = _rectTranExpandLocked.Get()) cover->SetActive(_isChapterLocked);
        RefreshRooms();
        const int rooms = static_cast<int>(_roomTypeData->LstRoomConfigs.size());
        if (rect) rect->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Vertical,
                                                  static_cast<float>(_defaultHeight + GetExpandHeight(rooms)));
        // A y scale of -1 turns the arrow upside down; the closed branch has to set it back to 1
        // because the same card serves open and closed entries.
        if (host::RectTransform* arrow = _rectIconExpandArrow.Get()) arrow->SetLocalScale({1, -1, 1});
    } else {
        if (host::GameObject* area = _roomExpandArea.Get()) area->SetActive(false);
        if (rect) rect->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Vertical, static_cast<float>(_defaultHeight));
        if (host::RectTransform* arrow = _rectIconExpandArrow.Get()) arrow->SetLocalScale({1, 1, 1});
    }
}

// The integer division rounds up, so an odd last room still gets a row of its own. With a padding
// of 20 and a row height of 220, five rooms make (5 + 1) / 2 = 3 rows and 20 + 660 = 680.
int UIMainMenuRoomTypeItem::GetExpandHeight(int count) const {
    if (count <= 0) return 0;
    return _paddingHeight + _roomItemHeight * ((count + 1) / 2);
}

void UIMainMenuRoomTypeItem::RefreshRooms() {
    if (_roomTypeData) SetupRooms(_roomTypeData->LstRoomConfigs);
}

// Treats the cards as a pool. All are hidden first, then card i is filled for room i and shown,
// and a new card is made only when the pool is too short. Going from six rooms to four leaves the
// last two cards hidden for later use.
void UIMainMenuRoomTypeItem::SetupRooms(const std::vector<const ConfigRoomRecord*>& rooms) {
    for (const auto& card : _lstAllRoomItem)
        if (UIMainMenuRoomItem* item = card.Get()) item->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i >= _lstAllRoomItem.size()) {
            auto* made = tarn::utils::OxUtils::InstantiateObject<UIMainMenuRoomItem>(_roomItemTemplate, _roomRoot.Get());
            // Ends the whole fill rather than this one room, since the remaining rooms would need
            // the same template.
            if (!made) return;  // the template line says why
            _lstAllRoomItem.emplace_back(made);
        }
        UIMainMenuRoomItem* card = _lstAllRoomItem[i].Get();
        // An emptied slot is skipped but stays in the list, so the later cards keep matching their
        // room indices.
        if (!card) continue;
        card->SetController(this);
        card->Setup(rooms[i] ? rooms[i]->Id : 0);
        card->gameObject()->SetActive(true);
    }
}

// The range is the whole pool, so an index past the current theme's rooms can return a hidden card
// left from a longer list.
UIMainMenuRoomItem* UIMainMenuRoomTypeItem::GetRoomByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_lstAllRoomItem.size())) return nullptr;
    return _lstAllRoomItem[static_cast<std::size_t>(index)].Get();
}

// Only reports the tap. IsExpand is not changed here; SetupSize shows whatever the entry holds
// when it next runs.
void UIMainMenuRoomTypeItem::OnExpandClick() {
    if (!_roomTypeData) {
        host::Debug::LogError("Not found config roomType !!!");
        return;
    }
    if (UIRoomTab* tab = _roomTabController.Get()) tab->OnItemExpandClick(this);
}

void UIMainMenuRoomTypeItem::SelectRoom(UIMainMenuRoomItem* room) {
    if (UIRoomTab* tab = _roomTabController.Get()) tab->SelectRoom(room);
}

void UIMainMenuRoomTypeItem::OnVisitClick() {
    const int themeId = ThemeId();
    // visiting_ drops repeated taps while an earlier visit is still under way.
    if (themeId <= 0 || visiting_) return;
    Visit(host::Ref<UIMainMenuRoomTypeItem>(this), themeId);
}

// A static coroutine that takes its Ref by value, so its frame owns the copy and can tell after
// the await whether the card still exists; a plain this could dangle by then. The flag is cleared
// only when VisitTheme returns false, so taps stay ignored once a visit has gone through.
host::Task<> UIMainMenuRoomTypeItem::Visit(host::Ref<UIMainMenuRoomTypeItem> self, int themeId) {
    self->visiting_ = true;
    const bool changed = co_await RoomEntryRoad::VisitTheme(themeId);
    if (self && !changed) self->visiting_ = false;
}

void UIMainMenuRoomTypeItem::OnRewardBoxClick() {
    const int themeId = ThemeId();
    if (themeId <= 0 || !PlayerDatabase::IsInstanceValid()) return;
    // The status is read afresh at the tap, not taken from the look of the box, so the claim opens
    // only for a theme that is Completed at that moment. Every other status leads to the preview.
    if (PlayerDatabase::Instance()->Room().GetStatusOfRoomTheme(themeId) == RoomThemeStatus::Completed) {
        host::Ref<UIMainMenuRoomTypeItem> self(this);
        ThemeRewardClaim::OpenClaim(themeId, [self, themeId] { ClaimBookkeeping(self, themeId); });
        return;
    }
    ThemeRewardClaim::OpenPreview(themeId);
}

// Record needs no card, so it runs even if the card is gone. Setup has to follow it, so that the
// card is drawn from the player data as it stands after the claim. The rating request comes last
// and does not depend on the card either.
void UIMainMenuRoomTypeItem::ClaimBookkeeping(host::Ref<UIMainMenuRoomTypeItem> self, int themeId) {
    ThemeRewardClaim::Record(themeId);
    // The list may have handed the card to another theme, or dropped it, while the popup showed.
    if (UIMainMenuRoomTypeItem* card = self.Get(); card && card->ThemeId() == themeId)
        card->Setup(card->_roomTypeData);
    ThemeRewardClaim::RatingRequest(themeId);
}

void UIMainMenuRoomTypeItem::VeySDKOpenIOSRating(int themeId) { ThemeRewardClaim::RatingRequest(themeId); }

void UIMainMenuRoomTypeItem::ShowPopupRateUs(int themeId) {
    if (!ThemeRewardClaim::AsksForRating(themeId)) return;
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::RateUs));
}

}  // namespace velmo
