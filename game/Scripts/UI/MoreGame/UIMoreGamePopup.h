#pragma once
// UIMoreGamePopup: the popup "MoreGame", the cross-promotion list opened from the settings: one entry per
// promoted game, made when the popup is created and reused by later showings. Tapping an entry opens the
// game's store page and, the first time for that game, pays 10 gems, shown in the reward popup.
//
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::MoreGame));

#include <vector>

#include "game/Scripts/UI/MoreGame/MoreGameData.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class LoopListItem;
class Templates;
}  // namespace host

namespace velmo {

class UIMoreGamePopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "MoreGamePopup";
    static constexpr const char* kItemTemplate = "MoreGameItem";

    // The popup's template with the promoted games of the game's links, and the entry template.
    static host::GameObject* BuildTemplate();
    static void RegisterTemplates(host::Templates& templates);

    // Scene data.
    void SetScroll(host::LoopListView* scroll) { _scroll = scroll; }
    std::vector<MoreGameData> _lstGameRecord;

    void OnInit() override;

    host::LoopListView* Scroll() const { return _scroll.Get(); }

private:
    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);

    host::Ref<host::LoopListView> _scroll;
};

}  // namespace velmo
