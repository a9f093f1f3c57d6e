#pragma once
// Area: one plane of the placement search (a floor height or a wall line) with the pieces filed on it.
// The area only refers to its pieces: their decorations own them, and a piece whose owner is gone drops out
// of LstPieces by itself.

#include <climits>
#include <memory>
#include <vector>

namespace velmo {

class AreaPiece;

class Area {
public:
    bool IsWall = false;
    int Face = 0;
    int X = INT_MIN;  // wall line of a wall area facing 0 or 2
    int Y = INT_MIN;  // wall line of a wall area facing 1 or 3
    int Z = 0;        // height of a floor area

    // Appends; false for no piece.
    bool AddPiece(const std::shared_ptr<AreaPiece>& piece);
    // False for no piece or one not in the area.
    bool RemovePiece(const std::shared_ptr<AreaPiece>& piece);
    // The living pieces in filing order.
    std::vector<std::shared_ptr<AreaPiece>> LstPieces() const;
    // Whether no living piece is filed here.
    bool IsEmpty() const;
    // Back to the state of a new area, keeping the room its list has grown.
    void Reset();

private:
    std::vector<std::weak_ptr<AreaPiece>> pieces_;
};

}  // namespace velmo
