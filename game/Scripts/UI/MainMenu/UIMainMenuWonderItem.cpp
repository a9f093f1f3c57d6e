/*
 * Drives one wonder card: its picture, progress, countdown and taps. Setup stores the record and
 * index, looks up whether the wonder is completed, works out the percent from the saved room, and
 * last starts a routine that calls Refresh about once a second. Refresh chooses the look from
 * _index, _isCompleted and _percent, so these must be set before it runs. Index 1 is the wonder
 * still to open. OnButtonClick branches on the same state to a message, a popup or the room scene.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderItem.h"

#include <memory>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/Wonder/ConfigWonderRecord.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/RoomEntryRoad.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderIcon.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderResultDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardReviewDlg.h"
#include "game/Scripts/UI/Room/UIRoomPreview.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/Debug.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/Utils/DateUtils.h"

namespace velmo {

namespace {

std::string WonderTerm(std::string_view key) {
    return LingoLocalizationManager::GetString(key, LocalizationCategory::ConfigWonderName);
}

PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

}  // namespace

std::string UIMainMenuWonderItem::TimeText(int seconds) { return UIWonderDlg::OpenInText(seconds); }

// Counts the pieces of a saved room that the player has to place, and how many are placed. No
// value means the text could not be read, while {0, 0} means it was read but nothing in it counts.
// Three counted pieces with a FillIndex of 0, 2 and -1 give {2, 3}.
std::optional<std::pair<int, int>> UIMainMenuWonderItem::PlacedOfCounted(const std::string& roomJson) {
    const std::optional<DecoDataLevels> levels = DecoDataReader::Read(roomJson);
    if (!levels) return std::nullopt;
    int placed = 0;
    int counted = 0;
    for (const auto& [level, records] : *levels) {
        for (const DecoDataArray& record : records) {
            // Rooms carry a size; the static furniture and the ungrouped pieces are no part of the play.
            if (record.Size || !record.Info || record.Info->empty() || record.Group == 0) continue;
            const std::optional<DecoInfo> info = DecoInfo::FromJson(*record.Info);
            // A piece whose info cannot be parsed is left out of both numbers, so it cannot hold
            // the share below 100%.
            if (!info || info->IsStatic) continue;
            ++counted;
            if (info->FillIndex >= 0) ++placed;
        }
    }
    return std::pair{placed, counted};
}

void UIMainMenuWonderItem::Setup(const ConfigWonderRecord* record, int index) {
    // Stored before the null check, so a hidden card has no record and both tap handlers return at
    // once.
    _record = record;
    _index = index;
    if (!record) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const int id = record->Id;
    if (UIMainMenuWonderIcon* icon = w_.wonderIcon) {
        icon->Setup(id);
        icon->EnableGrayScale(true);
    }

    // Reset first because the card may have shown a completed wonder before; a wonder with no
    // model in the player's list stays not completed.
    _isCompleted = false;
    if (PlayerDatabase* hub = Hub())
        for (const WonderRoomModel& model : hub->Wonder().ListWonderRoomModel())
            if (model.Id == id) {
                _isCompleted = model.IsComplete;
                break;
            }
    if (_isCompleted) {
        if (host::Image* plate = w_.imgStatus) plate->SetColor(_colorCompleted);
    } else {
        _status = index == 0 ? UIMainMenuWonderView::Status::CloseIn : UIMainMenuWonderView::Status::OpenIn;
    }

    if (host::Text* name = w_.txtWonderName) name->SetText(WonderTerm(std::to_string(id)));
    if (host::Text* inspired = w_.txtInspriedName)
        inspired->SetText(LingoLocalizationManager::GetString("txtInspried", LocalizationCategory::ConfigWonderName,
                                                              record->InsprieName));
    if (UIButtonLogSelectContent* log = w_.btnLogSelectContent) log->Setup(ContentType::WonderView, std::to_string(id));

    // Has to come before the routine starts, since Refresh picks the colour and title by whether
    // _percent is 0.
    SetupPercent();
    if (host::Button* gift = w_.btnGift) gift->SetInteractable(!_isCompleted);
    SetGiftLook();

    // Stops the routine of an earlier Setup, or two of them would refresh the card side by side. A
    // new one starts only while the card is active in the hierarchy.
    if (refresh_) StopRoutine(refresh_);
    refresh_ = {};
    if (gameObject()->activeInHierarchy()) refresh_ = StartRoutine(RefreshRoutine());
}

// Writes a fallback first, 100% when completed and 0% otherwise, and replaces it only if a saved
// room can be read and has a counted piece. Each early return therefore leaves the text, the bar
// and _percent in agreement.
void UIMainMenuWonderItem::SetupPercent() {
    const float fill = _isCompleted ? 1.0f : 0.0f;
    _percent = _isCompleted ? 100 : 0;
    if (host::Text* text = w_.txtPercent) text->SetText(_isCompleted ? "100%" : "0%");
    if (host::Image* bar = w_.imgPercent) bar->SetFillAmount(fill);

    PlayerDatabase* hub = Hub();
    if (!_record || _record->Id <= 0 || !hub) return;
    const std::optional<WonderRoomCloneModel> saved = hub->Wonder().GetWonderClone(_record->Id);
    if (!saved) return;
    const std::optional<std::pair<int, int>> tally = PlacedOfCounted(saved->RoomJson);
    // A count of 0 must stop here, as both shares below divide by it.
    if (!tally || tally->second <= 0) return;
    // The whole-number share is cut, not rounded: 199 of 200 reads 99%, so 100% appears only when
    // every counted piece is placed. The product is taken in long long so that a large count
    // cannot overflow int.
    const auto [placed, counted] = *tally;
    // In whole numbers, so 29 of 50 reads 58%, not the 57% a float product gives.
    _percent = static_cast<int>(static_cast<long long>(placed) * 100 / counted);
    if (host::Text* text = w_.txtPercent) text->SetText(std::to_string(_percent) + "%");
    if (host::Image* bar = w_.imgPercent) bar->SetFillAmount(static_cast<float>(placed) / static_cast<float>(counted));
}

void UIMainMenuWonderItem::SetGiftLook() {
    if (host::Button* gift = w_.btnGift)
        if (auto* image = gift->GetComponent<host::Image>()) image->SetSprite(_isCompleted ? _spriteGiftUnlock : _spriteGift);
}

// Returns when the bar is already in the wanted state, so the repeated calls from Refresh set the
// gift's sprite again only on a change.
void UIMainMenuWonderItem::SetPercentBarShown(bool shown) {
    host::GameObject* bar = w_.imgPercentProcess;
    if (!bar || bar->activeSelf() == shown) return;
    bar->SetActive(shown);
    SetGiftLook();
}

// Without a view the answer is 0, which RefreshRoutine still counts as time left.
int UIMainMenuWonderItem::RemainSecond() const {
    const UIMainMenuWonderView* view = _controller.Get();
    return view ? view->RemainSecond() : 0;
}

// Refreshes at once, then after each wait of one second. The test is >= 0, so 0 seconds left still
// gets another pass and the routine ends once the time is negative. Clearing refresh_ at the end
// leaves Setup nothing to stop.
host::Routine UIMainMenuWonderItem::RefreshRoutine() {
    Refresh();
    while (RemainSecond() >= 0) {
        co_await host::WaitSeconds{1.0f};
        Refresh();
    }
    refresh_ = {};
}

void UIMainMenuWonderItem::Refresh() {
    const std::string value = TimeText(RemainSecond());
    if (host::Text* show = w_.txtShowTime) show->SetText(value);
    if (host::Text* time = w_.txtTime)
        time->SetText(LingoLocalizationManager::GetString(_index == 1 ? "txtOpenIn" : "txtCloseIn",
                                                          LocalizationCategory::ConfigWonderName, value));
    // These defaults fit a current wonder with no progress, and the branches replace them. The
    // order matters: index 1 is tested first and gets the open-in look even if completed. With
    // _index 0, not completed and _percent 40, the card takes the doing colour and title but keeps
    // the silhouette and shows no clock.
    host::Color color = _colorCloseIn_NotDo;
    host::Ref<host::Sprite> title = _spriteCloseIn_NotDo;
    bool clock = false;
    bool silhouette = true;
    if (_index == 1) {
        color = _colorOpenIn;
        title = _spriteOpenIn;
        clock = true;
    } else if (_isCompleted) {
        color = _colorCompleted;
        title = _spriteCompleted;
        silhouette = false;
    } else if (_percent != 0) {
        color = _colorCloseIn_Doing;
        title = _spriteCloseIn_Doing;
    }
    if (host::Image* plate = w_.imgStatus) plate->SetColor(color);
    if (host::Image* image = w_.imgTitle) image->SetSprite(title);
    if (host::GameObject* clockObject = w_.objClock) clockObject->SetActive(clock);
    SetPercentBarShown(_index != 1);
    // An empty Material takes the black silhouette off again once the wonder is completed.
    if (host::Image* picture = w_.imgIconWonder) picture->SetMaterial(silhouette ? _matBlack : host::Material());
}

// Counts as locked when there is no player database.
bool UIMainMenuWonderItem::IsUnlockWonder() const {
    const PlayerDatabase* hub = Hub();
    return hub && hub->Challenge().CheckUnlockWonder();
}

// The first case that applies ends the tap: wonders locked, wonder not open yet, wonder completed,
// and only then entering the room.
void UIMainMenuWonderItem::OnButtonClick() {
    if (!_record) return;
    const int id = _record->Id;
    if (!IsUnlockWonder()) {
        // The message may still be open after the card is gone, so its callback holds a Ref to the
        // view and not to the card.
        const host::Ref<UIMainMenuWonderView> view = _controller;
        tarn::ui::UIManager::ShowMessage(
            "", WonderTerm("txtUnlockwonder"), tarn::ui::UIMessageBox::MessageBoxType::OK,
            [view](tarn::ui::UIMessageBox::MessageBoxAction) {
                if (const UIMainMenuWonderView* self = view.Get())
                    if (BottomMenuUI* menu = self->BottomMenu()) menu->Show("Challenge");
                return true;
            });
        return;
    }
    if (_index == 1) {
        auto param = std::make_shared<UIWonderDlg::Param>();
        param->Mode = UIWonderDlg::Mode::OpenIn;
        // The seconds left at the moment of the tap.
        param->TimeOpenIn = RemainSecond();
        tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderMessage), param);
        return;
    }
    if (_isCompleted) {
        host::Debug::LogError("this wonder is completed!");
        const std::int64_t seconds = tarn::utils::DateUtils::ElapsedTime() / 1000;
        QLX::AnalyticsManager::LogEvent(
            AnalyticEventID::preview_wonder,
            {{AnalyticParam::id, id}, {AnalyticParam::context, UIRoomPreview::PreviewContext(seconds)}});
        const PlayerDatabase* hub = Hub();
        const std::optional<WonderRoomCloneModel> saved = hub ? hub->Wonder().GetWonderClone(id) : std::nullopt;
        // The popup needs the completion time from the saved room, so without one it does not
        // open, although the preview event has already been logged.
        if (!saved) return;
        auto param = std::make_shared<UIWonderResultDlg::Param>();
        param->WonderID = id;
        param->CompletedTime = saved->TimeSecond;
        tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderResult), param);
        return;
    }
    // Asked before logging, so a tap refused here is not recorded as opening the room.
    if (!RoomEntryRoad::CanChangeScene()) return;
    QLX::AnalyticsManager::LogEvent(AnalyticEventID::open_wonder_room, AnalyticParam::id, id);
    VelmoSceneManager::Instance()->ChangeScene("scene_room", LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                               UISceneRoom::Param(*_record));
}

void UIMainMenuWonderItem::OnRewardReviewClick() {
    // Setup also makes the gift button non-interactable for a completed wonder; this check covers
    // calls that arrive another way.
    if (!_record || _isCompleted) return;
    auto param = std::make_shared<UIWonderRewardReviewDlg::Param>();
    // A copy of the record, so the popup keeps its wonder even if the card is set up for another
    // one meanwhile.
    param->ConfigWonder = *_record;
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderRewardReview), param);
}

}  // namespace velmo
