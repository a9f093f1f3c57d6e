#pragma once
// UIThemePreviewPopup: the popup "ThemePreview": a room theme's name and its rooms as cards in rows of
// two, each opening its room. A theme without rooms only says "Coming soon!".
//
//   auto param = std::make_shared<UIThemePreviewPopup::Param>();
//   param->RoomThemeId = 520010;
//   tarn::ui::UIManager::ShowPopup("ThemePreview", param);
//
// While a chosen room loads, the cards take no further taps.

#include <memory>
#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Templates;
}  // namespace host

namespace tarn::ui {
class UIPopupManager;
}  // namespace tarn::ui

namespace velmo {

class UIThemePreviewPopup : public tarn::ui::UIPopup {
public:
    struct Param : tarn::ui::UIParam {
        int RoomThemeId = 0;
    };

    static constexpr const char* kPopupName = "ThemePreview";
    static constexpr const char* kTemplateName = "ThemePreviewPopup";
    static constexpr const char* kRowTemplateName = "ThemePreviewRow";
    static host::GameObject* BuildTemplate();
    static void Register(host::Templates& templates, tarn::ui::UIPopupManager& popups);

    // Template data.
    void SetWidgets(host::Text* themeName, host::LoopListView* rows);
    int _rowItemCount = 2;

    // The room at that index; none below 0 or past the end.
    const ConfigRoomRecord* GetRecordByIndex(int index) const;
    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int rowIndex);
    int totalRow() const;

    const std::shared_ptr<Param>& CurrentParam() const { return _param; }
    const std::vector<const ConfigRoomRecord*>& Rooms() const { return _lstRoomRecords; }
    host::LoopListView* RowList() const { return _scrollRooms.Get(); }
    host::Text* ThemeName() const { return _glyThemeName.Get(); }
    bool IsStartingRoom() const { return startingRoom_; }
    void SetStartingRoom(bool starting) { startingRoom_ = starting; }

protected:
    void OnInit() override;
    void OnShowing() override;

private:
    host::Ref<host::Text> _glyThemeName;
    host::Ref<host::LoopListView> _scrollRooms;
    std::vector<const ConfigRoomRecord*> _lstRoomRecords;
    std::shared_ptr<Param> _param;
    bool startingRoom_ = false;
};

}  // namespace velmo
