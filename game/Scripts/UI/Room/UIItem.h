#pragma once
// UIItem: an item's icon with its quantity ("x2") and, for a deco theme, its name.
//
//   item->Setup(QLXItem(ItemType::Coin, "1", 50));   // the coin icon, "x50"
//
// The quantity shows from showQuantityThreshold on (a hint point from 1 on); below it the text is
// cleared, so a reused widget never shows the amount of its previous item.

#include <optional>
#include <string>

#include "game/Scripts/Common/QLXItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

namespace velmo {

class UIIcon;

class UIItem : public host::Behaviour {
public:
    // The plain item template: a 96 x 96 icon with the quantity below it.
    static constexpr const char* kTemplateName = "UIItem";
    static host::GameObject* BuildTemplate();

    // Template data: the icon and the optional name and quantity texts.
    void SetWidgets(UIIcon* icon, host::Text* name, host::Text* quantity);

    std::string quantityPrefix = "x";
    int showQuantityThreshold = 2;

    // Nothing for no item.
    void Setup(const QLXItem* item);
    void Setup(const QLXItem& item) { Setup(&item); }

    const std::optional<QLXItem>& ItemInfo() const { return itemInfo_; }
    UIIcon* Icon() const;
    host::Text* NameText() const;
    host::Text* QuantityText() const;

private:
    host::Ref<UIIcon> icon_;
    host::Ref<host::Text> name_;
    host::Ref<host::Text> quantity_;
    std::optional<QLXItem> itemInfo_;
};

}  // namespace velmo
