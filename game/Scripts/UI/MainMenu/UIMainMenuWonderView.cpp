/*
 * Keeps a pair of wonder ids, today's and tomorrow's, in the player preferences and shows their
 * table rows as cards in a scroll list. A showing reads the stored pair, moves it on if the local
 * day has changed, works out the seconds left until midnight, looks up the rows and then fills the
 * list. That order matters, because rows and cards come from the pair the rollover leaves behind.
 * A one-second routine lowers the shared seconds and, when they run out, repeats the data steps
 * through SetupNewData. Hiding the view stops the routine.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderView.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/Utils/QLXMathUtil.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderItem.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "host/core/Clock.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"

namespace velmo {

namespace {

// Local midnight of 30 November 1998 as a local date-time count, in seconds from 1970-01-01.
constexpr std::int64_t kDayZero = 912384000;
constexpr std::int64_t kSecondsPerDay = 86400;

// Integer division truncates towards zero, so the quotient drops by one when there is a remainder
// and the signs differ. FloorDiv(-1, 86400) is -1, not 0, which keeps a time before day zero in
// the day it belongs to.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Seconds from 1970-01-01 of the local date and time now.
std::int64_t LocalSecondsNow() {
    const host::Clock& clock = host::Engine::Current().clock();
    // Milliseconds are floored to seconds before the offset is added: 1999 ms at an offset of 120
    // minutes gives 1 + 7200 = 7201.
    return FloorDiv(clock.UtcNowMs(), 1000) + std::int64_t{clock.LocalOffsetMinutes()} * 60;
}

// An int spelt as an integer or a whole float within 32 bits.
std::optional<int> WholeInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            // Read as unsigned first, since a value above the signed 64-bit range could wrap in
            // the signed read below and slip past its range check.
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        const auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The range is tested before the cast, because converting an out-of-range double to int is
        // undefined. 600001.0 passes, 600001.5 does not.
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

// The id after `id`; none past the int range (a stored id may be anything).
std::optional<int> After(int id) { return QLXMathUtil::CheckedAdd(id, 1); }

}  // namespace

// ---- the stored pair ----

std::optional<UIMainMenuWonderView::WonderData> UIMainMenuWonderView::WonderData::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // so fails the next test.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    WonderData data;
    if (const auto ids = json.find("WondersID"); ids != json.end() && !ids->is_null()) {
        if (!ids->is_array()) return std::nullopt;
        for (const nlohmann::json& id : *ids) {
            const std::optional<int> value = WholeInt(id);
            if (!value) return std::nullopt;
            data.WondersID.push_back(*value);
        }
    }
    // A missing or null day leaves LastDay at 0, which is earlier than any present date, so
    // SetupWonderData then rolls the pair over.
    if (const auto day = json.find("LastDay"); day != json.end() && !day->is_null()) {
        const std::optional<int> value = WholeInt(*day);
        if (!value) return std::nullopt;
        data.LastDay = *value;
    }
    // Both ids are read by position.
    if (data.WondersID.size() < 2) return std::nullopt;
    return data;
}

std::string UIMainMenuWonderView::WonderData::ToJson() const {
    nlohmann::ordered_json json;
    json["WondersID"] = WondersID;
    json["LastDay"] = LastDay;
    return json.dump();
}

// ---- the view ----

void UIMainMenuWonderView::SetWidgets(const Widgets& widgets) {
    _scroll = widgets.scroll;
    _templateItem = widgets.templateItem;
    _posTooltip = widgets.posTooltip;
    _objBackground = widgets.background;
    _uiHiveView = widgets.hiveView;
    _bottomMenuUI = widgets.bottomMenu;
}

void UIMainMenuWonderView::OnShowing() {
    UIView::OnShowing();
    if (host::GameObject* background = _objBackground.Get()) background->SetActive(true);
    if (IHiveManager* hive = _uiHiveView.Get()) hive->SetVisible(false);
    host::LoopListView* scroll = _scroll.Get();
    if (scroll) scroll->gameObject()->SetActive(false);
    if (NoticeManager::IsInstanceValid()) NoticeManager::Instance()->OnShowWonder();
    SetupWonderData();
    // Lies between 1 and 86400, as the seconds since midnight run from 0 to 86399. It is taken
    // before the cards are refreshed because they count down on it.
    _remainSecond = static_cast<int>(kSecondsPerDay - GetTotalSecondInCurrent());
    SetupConfig();
    if (scroll) {
        scroll->gameObject()->SetActive(true);
        const int count = static_cast<int>(_lstConfigWonder.size());
        if (!_isInit) {
            _isInit = true;
            // The list keeps this callback for as long as it lives, so it holds a Ref that is
            // tested on each call instead of a bare pointer.
            const host::Ref<UIMainMenuWonderView> self(this);
            scroll->InitListView(count, [self](host::LoopListView& list, int index) -> host::LoopListItem* {
                return self ? self->OnGetItemByIndex(list, index) : nullptr;
            });
        } else {
            // The rows may be fewer than at the last showing.
            scroll->SetListItemCount(count, false);
        }
        scroll->RefreshAllShownItem();
    }
    StartCountdown();
}

void UIMainMenuWonderView::OnHidden() {
    UIView::OnHidden();
    StopCountdown();
}

host::LoopListItem* UIMainMenuWonderView::OnGetItemByIndex(host::LoopListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_lstConfigWonder.size())) return nullptr;
    host::LoopListItem* view = list.NewListViewItem(_templateItem);
    if (!view) return nullptr;
    if (auto* card = view->GetComponent<UIMainMenuWonderItem>()) {
        card->SetController(this);
        card->Setup(_lstConfigWonder[static_cast<std::size_t>(index)], index);
    }
    return view;
}

void UIMainMenuWonderView::SetupWonderData() {
    const int today = GetTotalDayFromDate();
    const std::string text = host::PlayerPrefs::GetString(QLXDefine::KeyWonderData, "");
    // An empty text means nothing is stored yet and is not logged as an error; both cases get the
    // starting pair, stamped with today so that it does not roll over at once.
    std::optional<WonderData> read = text.empty() ? std::nullopt : WonderData::FromJson(text);
    if (!read) {
        if (!text.empty()) host::Debug::LogError("UIMainMenuWonderView: the stored wonder pair is unreadable, made anew");
        _wonderData = WonderData{{firstRoomID, secondRoomID}, today};
        Store(false);
        return;
    }
    _wonderData = std::move(*read);
    // The comparison is one-sided: a clock set back gives a smaller today and leaves the pair
    // alone. After several days away the pair still moves a single step.
    if (_wonderData.LastDay < today) allow_reset = true;
    if (!allow_reset) return;

    int current = _wonderData.WondersID[0];
    int next = _wonderData.WondersID[1];
    FixWonderError(current, next);
    const ConfigWonder& table = ConfigManager::ConfigWonder();
    // Gives the following id if the table has it, else the first room. With rows 600001 to 600005,
    // the pair {600004, 600005} becomes {600005, 600001}, and the next day {600001, 600002}.
    const auto inTable = [&](int id) {
        const std::optional<int> after = After(id);
        return after && table.GetById(*after) ? *after : firstRoomID;
    };
    _wonderData.WondersID[0] = inTable(current);
    _wonderData.WondersID[1] = inTable(next);
    _wonderData.LastDay = today;
    // On disk before the wipe, so a crash in between never rolls over twice.
    Store(true);
    RemoveAllDataWonder();
    allow_reset = false;
}

void UIMainMenuWonderView::Store(bool durable) const {
    host::PlayerPrefs::SetString(QLXDefine::KeyWonderData, _wonderData.ToJson());
    if (durable) host::PlayerPrefs::Save();
}

void UIMainMenuWonderView::FixWonderError(int& current, int& next) const {
    const auto& rows = ConfigManager::ConfigWonder().Records();
    const int last = rows.empty() ? firstRoomID : rows.back().Id;
    // The subtraction is done in 64 bits because stored ids may sit at opposite ends of the int
    // range, where an int difference would overflow.
    if (std::llabs(std::int64_t{current} - next) == 1) return;
    if ((current == firstRoomID && next == last) || (current == last && next == firstRoomID)) return;
    host::Debug::LogError("Problem Happend");
    // Rebuilds next from current: {600003, 600007} becomes {600003, 600004}, and the caller then
    // moves both on to {600004, 600005}. A current at the last row wraps to the first room.
    next = current == last ? firstRoomID : After(current).value_or(firstRoomID);
}

void UIMainMenuWonderView::RemoveAllDataWonder() {
    if (!PlayerDatabase::IsInstanceValid()) return;
    PlayerWonder& wonder = PlayerDatabase::Instance()->Wonder();
    // Goes through the whole table, not just the pair, so progress left from earlier wonders is
    // wiped too.
    for (const ConfigWonderRecord& row : ConfigManager::ConfigWonder().Records()) wonder.RemoveWonder(row.Id);
}

void UIMainMenuWonderView::SetupConfig() {
    _lstConfigWonder.clear();
    for (int id : _wonderData.WondersID)
        if (const ConfigWonderRecord* row = ConfigManager::ConfigWonder().GetById(id)) _lstConfigWonder.push_back(row);
}

void UIMainMenuWonderView::SetupNewData() {
    SetupWonderData();
    _remainSecond = static_cast<int>(kSecondsPerDay - GetTotalSecondInCurrent());
    SetupConfig();
    StartCountdown();
    if (host::LoopListView* scroll = _scroll.Get(); scroll && _isInit) {
        scroll->SetListItemCount(static_cast<int>(_lstConfigWonder.size()), false);
        scroll->RefreshAllShownItem();
    }
}

int UIMainMenuWonderView::GetTotalDayFromDate() {
    return static_cast<int>(FloorDiv(LocalSecondsNow() - kDayZero, kSecondsPerDay));
}

int UIMainMenuWonderView::GetTotalSecondInCurrent() {
    const std::int64_t local = LocalSecondsNow();
    // Takes whole days off the local count: 90000 seconds leave 90000 - 86400 = 3600, one hour
    // past midnight.
    return static_cast<int>(local - FloorDiv(local, kSecondsPerDay) * kSecondsPerDay);
}

void UIMainMenuWonderView::OnInfoClick() {
    UITooltipManager::Show(LingoLocalizationManager::GetString("txtInfoWonder", LocalizationCategory::MessagePopup),
                           _posTooltip.x, _posTooltip.y);
}

void UIMainMenuWonderView::SkipTime() {
    host::Debug::Log("Skip Time! You better call me from some sort of button!");
    // Forces the rollover although LastDay is already today; SetupWonderData clears the flag once
    // it has moved the pair.
    allow_reset = true;
    SetupNewData();
}

// ---- the countdown ----

void UIMainMenuWonderView::StartCountdown() {
    // Any earlier countdown is stopped first, since two running together would take two seconds
    // off the shared count every second.
    StopCountdown();
    if (!gameObject()->activeInHierarchy()) return;
    countdownEnded_ = false;
    const host::RoutineHandle handle = StartRoutine(Countdown());
    if (!countdownEnded_) countdown_ = handle;
}

void UIMainMenuWonderView::StopCountdown() {
    if (!countdown_) return;
    StopRoutine(countdown_);
    countdown_ = {};
}

host::Routine UIMainMenuWonderView::Countdown() {
    while (true) {
        // Read before the wait, so reaching 0 costs one more second: a count of 2 ends after three
        // waits. The extra second lets the clock get past midnight before the day is checked
        // again.
        const bool over = _remainSecond <= 0;
        co_await host::WaitSeconds{1.0f};
        if (over) break;
        --_remainSecond;
    }
    // The handle is cleared before SetupNewData, whose StartCountdown would otherwise stop this
    // very routine while it is still running.
    countdown_ = {};
    countdownEnded_ = true;
    SetupNewData();  // starts the next countdown
}

}  // namespace velmo
