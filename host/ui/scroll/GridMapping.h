#pragma once
// GridMapping: how the items of a virtualised grid sit in rows and columns. The grid fills lines across
// its scroll axis: a vertical grid fills each row left to right (a fixed number of columns) and scrolls
// through rows; a horizontal grid fills each column top to bottom (a fixed number of rows) and scrolls
// through columns. Row 0 is the top, column 0 the left.
//
//   GridMapping g(GridMapping::Flow::Rows, 3);   // 3 columns
//   g.RowOf(7) == 2;  g.ColumnOf(7) == 1;  g.IndexOf(2, 1) == 7;  g.LineCount(10) == 4;

namespace host {

class GridMapping {
public:
    enum class Flow {
        Rows,     // vertical scrolling: lines are rows
        Columns,  // horizontal scrolling: lines are columns
    };

    GridMapping() = default;
    // At least one item per line.
    GridMapping(Flow flow, int perLine);

    Flow flow() const { return flow_; }
    int perLine() const { return perLine_; }

    int RowOf(int index) const;
    int ColumnOf(int index) const;
    // The index at a row and column; -1 outside the grid's lines or past the count when one is given.
    int IndexOf(int row, int column, int count = -1) const;

    // The line along the scroll axis (the row of a vertical grid) and the place across it.
    int LineOf(int index) const { return index / perLine_; }
    int PlaceInLine(int index) const { return index % perLine_; }
    // Lines needed for count items.
    int LineCount(int count) const;
    // The first index of a line and the number of items in it.
    int FirstIndexOfLine(int line) const { return line * perLine_; }
    int ItemsInLine(int line, int count) const;

private:
    Flow flow_ = Flow::Rows;
    int perLine_ = 1;
};

}  // namespace host
