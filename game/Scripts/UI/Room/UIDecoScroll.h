#pragma once
// UIDecoScroll: the room's item tray, the strip along the bottom of the in-room view. It owns the entries
// in tray order and shows them through a virtualised list, so only the items in view have views.
//
//   tray->Setup(*UIDecoScroll::ConverQLXShadowToItemInfo(&silhouettes));
//   tray->RemoveAnItem(view);          // a drag took the item out
//   tray->RestoreSelectedItem();       // the drop missed: it goes back where it was
//
// The puzzle drives removal, restore and the scroll lock; the mode controllers fill it.

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class LoopListItem;
class LoopListView;
class Transform;
}  // namespace host

namespace velmo {

class IFillShadowGameHint;
class QLXDecoShadow;

class UIDecoScroll : public host::Behaviour {
public:
    using Info = UIDecoScrollItem::Info;
    using InfoPtr = UIDecoScrollItem::InfoPtr;

    // The entry the current drag took out, and where it was.
    struct SelectedItem {
        InfoPtr Info;
        int IndexInList = 0;
    };

    // One entry per silhouette, in order (mirroring drawn anew each time); none for none.
    static std::optional<std::vector<InfoPtr>> ConverQLXShadowToItemInfo(const std::vector<QLXDecoShadow*>* shadows);

    // The tray as the scene lays it out: a horizontal list across the bottom of `parent`, `height` high,
    // with the item template registered.
    static UIDecoScroll* Create(host::Transform* parent, float height);

    // Scene data: the list view and the name of the item template. Initialises the list with the current
    // entries.
    void SetListView(host::LoopListView* list, std::string itemTemplate);
    host::LoopListView* ListView() const;
    // The hint controller handed to the item views.
    void SetHint(IFillShadowGameHint* hint);

    // The entries in tray order.
    std::vector<InfoPtr> LstInfos;
    const SelectedItem& Selected() const { return selectedItem_; }

    // Replaces the entries. The same count refreshes the shown views where they are; another goes back to
    // the start.
    void Setup(std::vector<InfoPtr> infos);
    // Takes a view's entry (by identity) out and remembers it; a view whose entry is not in the tray
    // changes nothing.
    void RemoveAnItem(UIDecoScrollItem* item);
    void RemoveItemAt(int index);
    // Puts the last removed entry back where it was (at the end when the tray got shorter meanwhile),
    // once per removal.
    void RestoreSelectedItem();

    // Locked: the tray cannot be scrolled.
    bool IsLockScroll() const;
    void SetIsLockScroll(bool lock);

    void JumpToIndex(int index);
    // To the first entry that fits the silhouette; nothing for none or when none fits.
    void JumpToFirstFixItem(const QLXDecoShadow* shadow);
    void JumpToFirstFixItemFindout(const InfoPtr& info);

    // The views shown for an entry; none when it is out of view.
    UIDecoScrollItem* GetUIItemByItemIndex(int index) const;
    UIDecoScrollItem* GetUIItemByItemID(int id) const;
    UIDecoScrollItem* GetUIItemByIDColorStatus(int id, int color, bool found) const;

    // Find-out: the item shows its tick and loses its tint.
    void OnFoundItem(UIDecoScrollItem* item);
    // The hint went away: the tints follow.
    void OnHideHintEvent(const QLXDecoShadow* shadow);
    // Find-out layout: the content laid out by its horizontal group, as wide as the scroll area, and the
    // items drawn small enough that `shownAtOnce` of them fit across it whole.
    void SetupScrollFindout(int shownAtOnce = 4);
    // Gap before the first item and after the last.
    static constexpr float kEdgePadding = 8.0f;

private:
    host::LoopListItem* Provide(host::LoopListView& list, int index);
    int IndexOf(const InfoPtr& info) const;
    int Count() const { return static_cast<int>(LstInfos.size()); }

    host::Ref<host::LoopListView> list_;
    std::string itemTemplate_;
    float itemScale_ = UIDecoScrollItem::kTemplateScale;
    host::Ref<IFillShadowGameHint> hint_;
    SelectedItem selectedItem_;
    bool selectedIsOut_ = false;  // removed and not restored yet
};

}  // namespace velmo
