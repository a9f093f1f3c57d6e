#pragma once
// UIGachaTab: the shop tab of the gacha boxes: the ticket counter over a list of box cards, the
// all-in-one box first, then every themed box in table order. The list is made on the first show; later
// shows refresh the cards on screen and scroll back to the top.
//
//   UIGachaTab* tab = UIGachaTab::BuildTemplate(shopView, engine.templates());

#include <vector>

#include "game/Scripts/Configs/Gacha/ConfigGachaRecord.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIMainMenuGachaItem.h"
#include "game/Scripts/UI/MainMenu/Gacha/UITicket.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UITab.h"
#include "host/core/Ref.h"
#include "host/ui/scroll/LoopListView.h"

namespace host {
class LoopListItem;
class Templates;
class Transform;
}  // namespace host

namespace velmo {

class UIGachaTab : public UITab {
public:
    // The tab under `parent`, filling it: the ticket counter on the right of its top row, the list under
    // it. Registers both card templates with `templates`.
    static UIGachaTab* BuildTemplate(host::Transform* parent, host::Templates& templates);

    // Scene data: the list, the two card templates (their objects' names are the template names), the
    // ticket counter.
    void Bind(host::LoopListView* scroll, UIMainMenuGachaItem* templateAllInOne, UIMainMenuGachaItem* templateGacha,
              UITicket* ticket);
    // The view the cards sit in; handed to every card the list makes.
    void SetController(UIMainMenuShopView* view) { controller_ = view; }

    void Show() override;
    void Hide() override;
    // Sets up the cards on screen again.
    void Refresh();
    // The list's item callback: the card of that box, none outside the list.
    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);

    const std::vector<const ConfigGachaRecord*>& Records() const { return _lstGachaRecord; }
    host::LoopListView* Scroll() const { return _scroll.Get(); }
    UITicket* Ticket() const { return ticket_.Get(); }

private:
    host::Ref<host::LoopListView> _scroll;
    host::Ref<UIMainMenuGachaItem> _templateAllInOneItem, _templateGachaItem;
    host::Ref<UITicket> ticket_;
    host::Ref<UIMainMenuShopView> controller_;
    bool _inited = false;
    std::vector<const ConfigGachaRecord*> _lstGachaRecord;
};

}  // namespace velmo
