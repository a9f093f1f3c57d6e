#pragma once
// UIHiveEditSubmitSubItem: one cell of the home checkout: a decoration to buy with its icon, how many
// ("x2") and what they cost together, beside the coin or the gem sign (two members of one toggle group,
// so one hides the other). Cells are reused by the list's rows: every Setup writes every element.
//
//   UIHiveEditSubmitSubItem::Info info{*ConfigManager::ConfigHiveShop().GetDecoById(1011001), 2};
//   cell->Setup(info);          // its icon, "x2" and the price of two
//   cell->Setup(std::nullopt);  // an empty place at the end of the last row: the cell hides

#include <optional>

#include "game/Scripts/Configs/Hive/ConfigHiveShopRecord.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"

namespace host {
class Text;
class Transform;
}  // namespace host

namespace velmo {

class UIIcon;

class UIHiveEditSubmitSubItem : public host::Behaviour {
public:
    // One decoration to buy: its shop row and how many.
    struct Info {
        std::optional<ConfigHiveShopRecord> Record;
        int Count = 0;
    };

    // Scene data.
    struct Parts {
        host::Ref<UIIcon> uiIcon;
        host::Ref<tarn::utils::OxToggle> oxToggleCoin, oxToggleGem;
        host::Ref<host::Text> txtPrice, txtCount;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }

    // A cell of that size under `parent`: the icon on a card, the count on its corner, the price below.
    static UIHiveEditSubmitSubItem* Create(host::Transform* parent, host::Vector2 size);

    // None hides the cell; an info without a record only shows it.
    void Setup(std::optional<Info> info);
    const std::optional<Info>& GetInfo() const { return _info; }

private:
    Parts parts_;
    std::optional<Info> _info;
};

}  // namespace velmo
