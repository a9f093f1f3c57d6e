#pragma once
// LoopScrollView: the common part of the virtualised LoopListView and LoopGridView. It sits next to a
// ScrollRect (on the same object unless another is set) and keeps item views only for the lines of items
// that overlap the viewport plus a margin; the rest of the list is a length in the content rect. A view
// that scrolls out goes back to its template's pool (ItemPool) and is handed out again for another item.
//
// The content rect is laid out by the view: pinned to the viewport's top (vertical) or left (horizontal),
// stretched across, as long as all lines together. The scroll offset is how far the content has moved
// from its start: 0 shows the first item at the top or left edge (after the edge padding, when set).
//
// Items come from a provider the owner passes at initialisation; the provider asks NewListViewItem for a
// view of a named template, fills it and returns it (or nullptr to leave that item empty).
//
// The names (LoopListView, LoopGridView, LoopListItem, NewListViewItem, SetListItemCount,
// MovePanelToItemIndex, ...) follow the common loop-list libraries, so list code reads as it usually does.

#include <functional>
#include <map>
#include <string_view>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/ui/scroll/GridMapping.h"
#include "host/ui/scroll/ItemPool.h"
#include "host/ui/scroll/ListExtents.h"

namespace host {

class LoopListItem;
class RectTransform;
class ScrollRect;

class LoopScrollView : public Behaviour {
public:
    enum class Direction { Vertical, Horizontal };

    // Set before initialising.
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }
    ScrollRect* scrollRect() const;
    void SetScrollRect(ScrollRect* scroll);
    // Pixels beyond each end of the viewport in which items are kept built.
    float margin() const { return margin_; }
    void SetMargin(float pixels) { margin_ = pixels; }
    // Empty space before the first line and after the last, so the end items do not touch the edges.
    float edgePadding() const { return edgePadding_; }
    void SetEdgePadding(float pixels);

    bool initialized() const { return initialized_; }
    int itemCount() const { return count_; }

    // For the provider: a view of the template, parked or new, under the content.
    LoopListItem* NewListViewItem(std::string_view templateName);

    // A new count. resetPosition: back to the start; else the position stays (pulled back when the list
    // got shorter than it), the shown views stay as they are and those past the end go.
    void SetListItemCount(int count, bool resetPosition = true);
    // Asks the provider again for every shown item.
    void RefreshAllShownItem();
    // Moves the content so the item's leading edge sits offset pixels inside the viewport's top (or left)
    // edge, within the list's ends (the first item keeps the edge padding before it); over seconds when
    // given (eased), else now.
    void MovePanelToItemIndex(int index, float offset, float seconds = 0.0f);
    bool isMoving() const { return moving_; }

    // The view of an item that reaches into the viewport; nullptr when the item is out of view (also
    // while its view waits in the margin).
    LoopListItem* GetShownItemByItemIndex(int index) const;
    // The first and last item reaching into the viewport; -1 when none does.
    int firstShownItemIndex() const;
    int lastShownItemIndex() const;
    // Views in use: the items in view and those in the margin.
    int builtItemCount() const { return static_cast<int>(shown_.size()); }

    // Raised after a drag of the list ended, once the views follow the position.
    Event<>& onEndDrag() { return onEndDrag_; }

    // Off: the list cannot be scrolled along its direction (drags and wheel do nothing).
    bool scrollEnabled() const;
    void SetScrollEnabled(bool enabled);

    // How far the content has moved from its start, and the largest useful value.
    float scrollOffset() const;
    void SetScrollOffset(float offset);
    float maxScrollOffset() const;
    float viewportSize() const;

    const ItemPool& pool() const { return pool_; }
    const ListExtents& lines() const { return lines_; }

    // Builds, parks and places views for the current position (done every frame and on every move).
    void UpdateShown();

protected:
    void Awake() override;
    void LateUpdate() override;

    // Starts the view with the mapping of items to lines and the size of a line before it is measured.
    // measureDefault: the first measured line sets the size of every line not measured yet.
    void Begin(int count, GridMapping mapping, float lineSize, bool measureDefault);
    // Asks the owner's provider for one item.
    virtual LoopListItem* Provide(int index) = 0;
    // Pins the view at its place: lineStart along the axis, its place inside the line across.
    virtual void Place(LoopListItem& view, int index, float lineStart) = 0;
    // The size along the axis a shown view gives its line; negative keeps the line's size.
    virtual float Measure(const LoopListItem& view) const = 0;

    int axis() const { return direction_ == Direction::Vertical ? 1 : 0; }
    // The view in use for an item, in view or in the margin.
    LoopListItem* BuiltView(int index) const;
    bool InView(int index) const;
    RectTransform* contentRect() const;
    const GridMapping& mapping() const { return mapping_; }
    // Sets a line's size. A line before the anchor (the first shown line that reaches into the view)
    // moves the content with it, so what is shown stays put. True when a size changed.
    bool SetLineSize(int line, float size);
    void SetLineSpacing(float spacing) { lines_.SetSpacing(spacing); }
    // Places the shown views again (after a size change).
    void PlaceShown();

private:
    void LayoutContent();
    bool BuildMissing(int first, int last);
    void ParkOutside(int first, int last);
    int AnchorLine() const;
    LoopListItem* Ask(int index);
    void ParkAll();
    void ShiftOffset(float delta);
    float TargetOffset(int index, float offset) const;
    // The scroll offset measured from the first line's start (the edge padding taken off).
    float LineOffset() const;
    void StepMove();
    void HandleEndDrag();

    Direction direction_ = Direction::Vertical;
    Ref<ScrollRect> scroll_;
    float margin_ = 50.0f;
    float edgePadding_ = 0.0f;
    bool initialized_ = false;
    int count_ = 0;
    GridMapping mapping_;
    ListExtents lines_;
    float defaultLineSize_ = 100.0f;
    bool measureDefault_ = false;
    bool measuredAny_ = false;
    ItemPool pool_;
    std::map<int, Ref<LoopListItem>> shown_;
    // Views taken during one provider call: those it does not return go back to the pool.
    std::vector<Ref<LoopListItem>> handedOut_;
    bool providing_ = false;
    bool updating_ = false;
    int anchorLine_ = 0;

    bool moving_ = false;
    int moveIndex_ = 0;
    float moveOffset_ = 0.0f;
    float moveFrom_ = 0.0f;
    float moveSeconds_ = 0.0f;
    float moveElapsed_ = 0.0f;

    Ref<ScrollRect> subscribedTo_;
    Event<> onEndDrag_;
};

}  // namespace host
