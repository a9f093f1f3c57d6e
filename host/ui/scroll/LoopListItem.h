#pragma once
// LoopListItem: the component on every item view of a LoopListView or LoopGridView. The list adds it to a
// view made from a template that lacks it, and keeps in it which item the view shows right now; a view
// goes back to its template's pool when its item leaves the view, and shows another item later.

#include <string>

#include "host/core/Behaviour.h"

namespace host {

class RectTransform;

class LoopListItem : public Behaviour {
public:
    // The item shown, -1 while pooled.
    int itemIndex() const { return itemIndex_; }
    // In a grid; 0 in a list.
    int row() const { return row_; }
    int column() const { return column_; }
    // The template the view was made from: the pool it returns to.
    const std::string& templateName() const { return templateName_; }
    RectTransform* rectTransform() const;

    // Free for the caller (the item's own data).
    int userIntData = 0;

private:
    friend class LoopScrollView;
    friend class ItemPool;
    int itemIndex_ = -1;
    int row_ = 0;
    int column_ = 0;
    std::string templateName_;
};

}  // namespace host
