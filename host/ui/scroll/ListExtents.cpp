/*
 * Stores the sizes of a list's items and answers where an item starts and which items a window
 * covers. A plain array holds the sizes, and a Fenwick tree holds their sums with the gap added to
 * each item. One changed size adds its difference to the tree, while a new count, gap or default
 * rebuilds it. Array and tree must change together, since positions are read from the tree.
 */
#include "host/ui/scroll/ListExtents.h"

#include <algorithm>

namespace host {

void ListExtents::SetSpacing(float spacing) {
    spacing_ = spacing;
    Rebuild();
}

void ListExtents::SetCount(int count, float defaultSize) {
    defaultSize_ = std::max(0.0f, defaultSize);
    sizes_.resize(static_cast<std::size_t>(std::max(0, count)), defaultSize_);
    Rebuild();
}

void ListExtents::ResetSizes(float defaultSize) {
    defaultSize_ = std::max(0.0f, defaultSize);
    std::fill(sizes_.begin(), sizes_.end(), defaultSize_);
    Rebuild();
}

void ListExtents::SetSize(int index, float size) {
    if (index < 0 || index >= count()) return;
    size = std::max(0.0f, size);
    const float delta = size - sizes_[static_cast<std::size_t>(index)];
    if (delta == 0.0f) return;
    sizes_[static_cast<std::size_t>(index)] = size;
    Add(index, delta);
}

float ListExtents::size(int index) const {
    if (index < 0 || index >= count()) return 0.0f;
    return sizes_[static_cast<std::size_t>(index)];
}

float ListExtents::start(int index) const {
    return static_cast<float>(Prefix(std::clamp(index, 0, count())));
}

float ListExtents::total() const {
    // The tree counts a gap after the last item too, so one is taken off: two items of 100 with
    // gap 8 give 216 - 8 = 208.
    return count() == 0 ? 0.0f : static_cast<float>(Prefix(count()) - spacing_);
}

int ListExtents::IndexAt(float position) const {
    const int n = count();
    if (n == 0) return 0;
    // Binary lifting: the largest i whose prefix stays at or below the position is the item holding it.
    int pos = 0;
    double sum = 0.0;
    int step = 1;
    while (step * 2 <= n) step *= 2;
    // With three items of 100, gap 8 and position 220, step 2 takes the sum 216, step 1 would
    // reach 324 and is refused, so the result is item 2.
    for (; step > 0; step /= 2) {
        const int next = pos + step;
        if (next <= n && sum + tree_[static_cast<std::size_t>(next)] <= position) {
            pos = next;
            sum += tree_[static_cast<std::size_t>(next)];
        }
    }
    // A position past the end leaves pos at n, which is no item.
    return std::min(pos, n - 1);
}

ListExtents::Range ListExtents::VisibleRange(float offset, float viewport, float margin) const {
    if (count() == 0 || viewport <= 0.0f) return {};
    const float from = offset - margin;
    const float to = offset + viewport + margin;
    // IndexAt clamps to an end item, so a window that misses the list has to be caught first.
    if (to < 0.0f || from > total()) return {};
    Range r{IndexAt(from), IndexAt(to)};
    // A window ending exactly at an item's start does not show that item.
    if (r.last > r.first && start(r.last) >= to) --r.last;
    return r;
}

double ListExtents::Prefix(int n) const {
    double sum = 0.0;
    // Clearing the lowest set bit walks the blocks that make up the prefix: n = 6 reads nodes 6
    // and 4.
    for (int i = n; i > 0; i -= i & -i) sum += tree_[static_cast<std::size_t>(i)];
    return sum;
}

void ListExtents::Add(int index, double delta) {
    const int n = count();
    // Adding the lowest set bit visits the nodes that cover the item: index 2 of 8 changes nodes
    // 3, 4 and 8.
    for (int i = index + 1; i <= n; i += i & -i) tree_[static_cast<std::size_t>(i)] += delta;
}

void ListExtents::Rebuild() {
    const int n = count();
    tree_.assign(static_cast<std::size_t>(n) + 1, 0.0);
    // Linear build: each node passes its sum to its parent.
    for (int i = 1; i <= n; ++i) {
        tree_[static_cast<std::size_t>(i)] +=
            static_cast<double>(sizes_[static_cast<std::size_t>(i - 1)]) + spacing_;
        const int parent = i + (i & -i);
        if (parent <= n) tree_[static_cast<std::size_t>(parent)] += tree_[static_cast<std::size_t>(i)];
    }
}

}  // namespace host
