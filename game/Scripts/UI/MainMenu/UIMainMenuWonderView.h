#pragma once
// UIMainMenuWonderView: the menu's Wonder tab: today's and tomorrow's wonders, the rows of ConfigWonder
// played in table order, one a day. The pair is kept in the preference "key_time_wonder"; the first
// showing after a local day change moves both ids one step along the table (wrapping at its end, mending
// a pair that is not neighbours) and wipes every wonder's saved progress. One countdown of the seconds
// left today serves both cards; when it runs out the view rolls over and starts again.
//
//   view->SetWidgets({list, "WonderItem", {0, 200}, background, hive, bottomMenu});
//   // the view manager shows it; a card's tap plays today's wonder or tells when tomorrow's opens

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Hive/IHiveManager.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/math/Vector2.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

struct ConfigWonderRecord;

class UIMainMenuWonderView : public tarn::ui::UIView {
public:
    // A wonder's state as the schedule reports it; the reminders take it too.
    enum class Status { None = 0, OpenIn = 1, CloseIn = 2, Cheat = 3 };

    // The stored pair: [0] today's wonder, [1] tomorrow's, and the local day of the last rollover.
    struct WonderData {
        std::vector<int> WondersID;
        int LastDay = 0;

        // {"WondersID":[a,b],"LastDay":n}; none for text that is no such object, holds fewer than two ids
        // or a member of the wrong kind.
        static std::optional<WonderData> FromJson(std::string_view text);
        std::string ToJson() const;
        bool operator==(const WonderData&) const = default;
    };

    // Scene data; each may be none.
    struct Widgets {
        host::LoopListView* scroll = nullptr;
        std::string templateItem;          // the card template's name
        host::Vector2 posTooltip;          // where the info bubble opens
        host::GameObject* background = nullptr;
        IHiveManager* hiveView = nullptr;
        BottomMenuUI* bottomMenu = nullptr;  // where the locked message leads
    };
    void SetWidgets(const Widgets& widgets);
    void SetBottomMenu(BottomMenuUI* bottomMenu) { _bottomMenuUI = bottomMenu; }
    void SetHiveView(IHiveManager* hive) { _uiHiveView = hive; }

    void OnShowing() override;
    void OnHidden() override;

    // Reads the record and performs a rollover when one is due.
    void SetupWonderData();
    // The shown rows, in the record's order; ids without a row are skipped.
    void SetupConfig();
    // After the countdown: rollover check, fresh seconds left, rows, a new countdown and the shown cards.
    void SetupNewData();
    // Mends a pair that is neither neighbours nor the wrap at the table's end (only `next` changes).
    void FixWonderError(int& current, int& next) const;
    // Every wonder's saved progress, completion and watched flags.
    static void RemoveAllDataWonder();
    // Whole local days since local midnight of 30 November 1998 (1 December 1998 is 1).
    static int GetTotalDayFromDate();
    // Seconds since local midnight.
    static int GetTotalSecondInCurrent();
    void OnInfoClick();
    // For a developer button: rolls over now.
    void SkipTime();

    int RemainSecond() const { return _remainSecond; }
    const WonderData& Data() const { return _wonderData; }
    const std::vector<const ConfigWonderRecord*>& ConfigWonders() const { return _lstConfigWonder; }
    BottomMenuUI* BottomMenu() const { return _bottomMenuUI.Get(); }
    host::LoopListView* Scroll() const { return _scroll.Get(); }
    bool CountdownRunning() const { return static_cast<bool>(countdown_); }

    int firstRoomID = 600001;
    int secondRoomID = 600002;
    bool allow_reset = false;

private:
    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);
    void StartCountdown();
    void StopCountdown();
    host::Routine Countdown();
    // Stores the record; a rollover's is written to disk at once, before the wipe.
    void Store(bool durable) const;

    host::Ref<host::LoopListView> _scroll;
    std::string _templateItem;
    host::Vector2 _posTooltip;
    WonderData _wonderData;
    int _remainSecond = 0;
    host::Ref<host::GameObject> _objBackground;
    host::Ref<IHiveManager> _uiHiveView;
    host::Ref<BottomMenuUI> _bottomMenuUI;
    std::vector<const ConfigWonderRecord*> _lstConfigWonder;  // rows of the loaded table
    bool _isInit = false;
    host::RoutineHandle countdown_;
    bool countdownEnded_ = false;
};

}  // namespace velmo
