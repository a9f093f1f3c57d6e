/*
 * Fills a row of item widgets from a list, creating a widget from the template only where a
 * position has none. The text form parses into a list and goes through the same Setup. Widgets are
 * kept by index, so a shorter list hides the tail and a longer one later shows it again.
 */
#include "game/Scripts/UI/Room/UIListItem.h"

#include <optional>

#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"

namespace velmo {

void UIListItem::SetTemplate(std::string itemTemplate, host::Transform* container) {
    itemTemplate_ = std::move(itemTemplate);
    container_ = container;
}

void UIListItem::Setup(const QLXItemList* items) {
    const std::size_t count = items ? items->size() : 0;
    host::Transform* container = container_ ? container_.Get() : transform();
    for (std::size_t i = 0; i < count; ++i) {
        // A slot also counts as missing when its reference has gone empty; the new widget then
        // takes the same index, so positions still match the list.
        if (i >= allUIItems_.size() || !allUIItems_[i]) {
            host::GameObject* go = host::Engine::Current().templates().Instantiate(itemTemplate_, container);
            UIItem* made = go ? go->GetComponent<UIItem>() : nullptr;
            if (!made) {
                host::Debug::LogError("UIListItem: template \"" + itemTemplate_ + "\" makes no UIItem");
                if (go) host::Object::Destroy(go);
                break;
            }
            if (i < allUIItems_.size())
                allUIItems_[i] = made;
            else
                allUIItems_.emplace_back(made);
        }
        UIItem* item = allUIItems_[i].Get();
        item->gameObject()->SetActive(true);
        item->Setup((*items)[i]);
    }
    for (std::size_t i = count; i < allUIItems_.size(); ++i) {
        if (UIItem* item = allUIItems_[i].Get()) item->gameObject()->SetActive(false);
    }
}

void UIListItem::Setup(std::string_view itemListText) {
    // Text that does not parse becomes a null list, which counts as zero items and deactivates the
    // whole row.
    const std::optional<QLXItemList> items = QLXItemUtils::ParseStringToListItem(itemListText);
    Setup(items ? &*items : nullptr);
}

}  // namespace velmo
