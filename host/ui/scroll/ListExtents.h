#pragma once
// ListExtents: where each item of a virtualised list lies along its scroll axis. Items have their own
// sizes (an item not measured yet counts with the default size) and a gap between neighbours. Item i
// runs from start(i) to start(i) + size(i); the first starts at 0. Sizes sit in a Fenwick tree, so a
// size change, a position and the item under a position each cost O(log n) even for long lists.
//
//   ListExtents e;  e.SetCount(10000, 120);  e.SetSpacing(8);
//   e.SetSize(3, 300);                        // every item after 3 moves down by 180
//   auto shown = e.VisibleRange(scroll, viewportSize, margin);

#include <vector>

namespace host {

class ListExtents {
public:
    // The items that overlap a window of the axis; empty when first > last.
    struct Range {
        int first = 0;
        int last = -1;
        bool empty() const { return first > last; }
        bool Contains(int index) const { return index >= first && index <= last; }
    };

    int count() const { return static_cast<int>(sizes_.size()); }
    float defaultSize() const { return defaultSize_; }
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);

    // Keeps the sizes of the items that stay; new items take the default size.
    void SetCount(int count, float defaultSize);
    // Every item back to the default size.
    void ResetSizes(float defaultSize);
    // Sizes below 0 count as 0. Out of range: ignored.
    void SetSize(int index, float size);
    float size(int index) const;

    float start(int index) const;
    float end(int index) const { return start(index) + size(index); }
    // From the first item's start to the last item's end; 0 without items.
    float total() const;

    // The item whose span (with the gap after it) holds the position, clamped to the list.
    int IndexAt(float position) const;
    // Items overlapping [offset - margin, offset + viewport + margin].
    Range VisibleRange(float offset, float viewport, float margin) const;

private:
    // Prefix sum of (size + spacing) over the first n items.
    double Prefix(int n) const;
    void Add(int index, double delta);
    void Rebuild();

    std::vector<float> sizes_;
    std::vector<double> tree_;  // 1-based Fenwick tree over size + spacing; double keeps long lists exact
    float defaultSize_ = 0.0f;
    float spacing_ = 0.0f;
};

}  // namespace host
