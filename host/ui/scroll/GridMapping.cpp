/*
 * Converts between a flat item index and a grid place by dividing by the line length; Flow only
 * decides whether a line is read as a row or a column.
 */
#include "host/ui/scroll/GridMapping.h"

#include <algorithm>

namespace host {

GridMapping::GridMapping(Flow flow, int perLine) : flow_(flow), perLine_(std::max(1, perLine)) {}

int GridMapping::RowOf(int index) const {
    return flow_ == Flow::Rows ? LineOf(index) : PlaceInLine(index);
}

int GridMapping::ColumnOf(int index) const {
    return flow_ == Flow::Rows ? PlaceInLine(index) : LineOf(index);
}

int GridMapping::IndexOf(int row, int column, int count) const {
    const int line = flow_ == Flow::Rows ? row : column;
    const int place = flow_ == Flow::Rows ? column : row;
    if (line < 0 || place < 0 || place >= perLine_) return -1;
    const int index = line * perLine_ + place;
    if (count >= 0 && index >= count) return -1;
    return index;
}

int GridMapping::LineCount(int count) const {
    return count <= 0 ? 0 : (count + perLine_ - 1) / perLine_;
}

int GridMapping::ItemsInLine(int line, int count) const {
    if (line < 0) return 0;
    return std::clamp(count - line * perLine_, 0, perLine_);
}

}  // namespace host
