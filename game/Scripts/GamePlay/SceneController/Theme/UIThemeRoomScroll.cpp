/*
 * Shows the rooms of one theme in a looping list, with the completed count above it. Init copies
 * the theme's rows, writes the count and then starts or refreshes the list, which calls back into
 * OnGetItemByIndex to have a row bound to a record. SetWidgets has to come before Init, because a
 * list or text that is not set is passed over without a message.
 */
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScroll.h"

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScrollItem.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"

namespace velmo {

void UIThemeRoomScroll::SetWidgets(host::LoopListView* list, std::string itemTemplate, host::Text* process) {
    _scrollRooms = list;
    itemTemplate_ = std::move(itemTemplate);
    _glyProcess = process;
}

host::LoopListView* UIThemeRoomScroll::List() const { return _scrollRooms.Get(); }
host::Text* UIThemeRoomScroll::Process() const { return _glyProcess.Get(); }

void UIThemeRoomScroll::Init(int roomThemeId) {
    const ConfigRoom::Rows* rows = ConfigManager::ConfigRoom().GetListByThemeId(roomThemeId);
    if (!rows) {
        host::Debug::LogError(host::Format("Not found any room records in roomTheme {0}", roomThemeId));
        return;
    }
    // The copy has to be in place before the list is started or refreshed, since the callback
    // indexes this vector and checks its bounds against it. Only pointers are copied, so the
    // records must outlive their use here.
    _lstRoomRecordsInTheme = *rows;
    int completed = 0;
    // Without a player database the count stays 0, so a theme of eight rooms reads "0/8". A null
    // row is not counted as completed but still adds to the total.
    if (PlayerDatabase::IsInstanceValid())
        for (const ConfigRoomRecord* row : _lstRoomRecordsInTheme)
            if (row && PlayerDatabase::Instance()->Room().IsCompletedRoom(row->Id)) ++completed;
    if (host::Text* process = _glyProcess.Get())
        process->SetText(host::Format("{0}/{1}", completed, _lstRoomRecordsInTheme.size()));
    if (host::LoopListView* list = _scrollRooms.Get()) {
        const host::Ref<UIThemeRoomScroll> self(this);
        const int count = static_cast<int>(_lstRoomRecordsInTheme.size());
        // The callback is handed over only once. A later Init changes the count first and then
        // refreshes the rows on show, so that they are bound to the new theme's records.
        if (list->initialized()) {
            list->SetListItemCount(count);
            list->RefreshAllShownItem();
        } else {
            list->InitListView(count, [self](host::LoopListView& l, int index) -> host::LoopListItem* {
                return self ? self->OnGetItemByIndex(l, index) : nullptr;
            });
        }
    }
}

host::LoopListItem* UIThemeRoomScroll::OnGetItemByIndex(host::LoopListView& list, int index) {
    // With eight rooms the indexes 0 to 7 give a view, while -1 and 8 give null.
    if (index < 0 || index >= static_cast<int>(_lstRoomRecordsInTheme.size())) return nullptr;
    host::LoopListItem* view = list.NewListViewItem(itemTemplate_);
    if (!view) {
        host::Debug::LogError(host::Format("null list view item {0}", index));
        return nullptr;
    }
    if (auto* item = view->GetComponent<UIThemeRoomScrollItem>()) {
        item->SetScroll(this);
        item->Setup(_lstRoomRecordsInTheme[static_cast<std::size_t>(index)]);
    } else {
        host::Debug::LogError(host::Format("Can't get Item {0} !!!", index));
    }
    return view;
}

}  // namespace velmo
