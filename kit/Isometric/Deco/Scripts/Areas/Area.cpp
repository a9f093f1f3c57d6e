/*
 * Files pieces as weak references in the order they were added. References to destroyed pieces
 * stay in the list and are passed over by LstPieces and IsEmpty until Reset clears it.
 */
#include "kit/Isometric/Deco/Scripts/Areas/Area.h"

#include <algorithm>

namespace velmo {

bool Area::AddPiece(const std::shared_ptr<AreaPiece>& piece) {
    if (!piece) return false;
    pieces_.push_back(piece);
    return true;
}

bool Area::RemovePiece(const std::shared_ptr<AreaPiece>& piece) {
    if (!piece) return false;
    // A dead reference locks to null and so cannot match the non-null piece. Only the first match
    // is erased.
    const auto it = std::find_if(pieces_.begin(), pieces_.end(),
                                 [&](const std::weak_ptr<AreaPiece>& p) { return p.lock() == piece; });
    if (it == pieces_.end()) return false;
    pieces_.erase(it);
    return true;
}

std::vector<std::shared_ptr<AreaPiece>> Area::LstPieces() const {
    std::vector<std::shared_ptr<AreaPiece>> alive;
    for (const auto& p : pieces_)
        if (auto piece = p.lock()) alive.push_back(std::move(piece));
    return alive;
}

bool Area::IsEmpty() const {
    return std::none_of(pieces_.begin(), pieces_.end(), [](const auto& p) { return !p.expired(); });
}

void Area::Reset() {
    IsWall = false;
    Face = 0;
    X = INT_MIN;
    Y = INT_MIN;
    Z = 0;
    pieces_.clear();
}

}  // namespace velmo
