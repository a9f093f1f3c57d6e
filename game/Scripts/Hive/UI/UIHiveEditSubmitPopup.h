#pragma once
// UIHiveEditSubmitPopup: the popup "HiveEditSubmit", the checkout of a home room's edit: the decorations
// placed beyond the inventory, each with its count and price, in rows of cells, the coin and gem totals,
// and the apply button. Once paid it applies the edit through the manager.
//
//   auto param = std::make_shared<UIHiveEditSubmitPopup::Param>();
//   param->EditManager = editManager;
//   param->BuyItems = recording->GetShoppingItems();
//   tarn::ui::UIManager::ShowPopup("HiveEditSubmit", param);
//
// Entries are listed in the map's key order (deco id texts compared as text); a count of 0 or less, a
// key that is no number and an id the home shop does not sell are left out of the list and the totals.
// The payment is all or nothing: both balances are checked first, and the first one short (coins before
// gems) opens the buy-more popup with the shortfall while this popup stays with its totals. When both
// suffice, the room is applied and its save handed to the store first; only then are both totals taken,
// in one batch, so a quit in between leaves the decorations placed and unpaid, never paid and lost.

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Hive/UI/UIHiveEditSubmitSubItem.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class GameObject;
class LoopListItem;
class LoopListView;
class Templates;
class Text;
}  // namespace host

namespace velmo {

class HiveEditManager;

class UIHiveEditSubmitPopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kPopupName = "HiveEditSubmit";
    static constexpr const char* kTemplateName = "HiveEditSubmitPopup";
    static constexpr const char* kRowTemplateName = "HiveEditSubmitRow";
    static constexpr int kCellsPerRow = 3;

    struct Param : tarn::ui::UIParam {
        host::Ref<HiveEditManager> EditManager;
        // Deco id text -> how many to buy.
        std::map<std::string, int> BuyItems;
    };

    // Scene data. The row template (a UIHiveEditSubmitItem) is copied by its name; its cell count is the
    // number of cells per row.
    struct Parts {
        host::Ref<host::LoopListView> scrollItems;
        std::string templateItem;
        int cellsPerRow = kCellsPerRow;
        host::Ref<host::Text> txtTotalCoin, txtTotalGem;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }

    // The popup and its row, under kTemplateName and kRowTemplateName.
    static void RegisterTemplates(host::Templates& templates);
    static host::GameObject* BuildTemplate();
    static host::GameObject* BuildRow();

    void OnShowing() override;
    // Once: the list started with no rows and the row factory.
    void Init();
    // The row at the index, its cells set up with the entries it holds; none below 0.
    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);
    // The payment (see above); the task ends once the room is applied and paid, or at once when it is not.
    host::Task<> OnButtonApplyClick();

    // A total as the popup writes it: "0" for 0 or less, else digits in groups of three ("1,200").
    static std::string TotalText(int total);

    int TotalCoin() const { return _totalCoin; }
    int TotalGem() const { return _totalGem; }
    const std::vector<UIHiveEditSubmitSubItem::Info>& ItemInfos() const { return _lstItemInfos; }

private:
    Parts parts_;
    std::vector<UIHiveEditSubmitSubItem::Info> _lstItemInfos;
    bool _isInit = false;
    bool paying_ = false;  // applied, not yet charged
    bool paid_ = false;    // since the last showing
    int _totalCoin = 0;
    int _totalGem = 0;
};

}  // namespace velmo
