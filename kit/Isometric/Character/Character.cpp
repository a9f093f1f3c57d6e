/*
 * Keeps a character's depth sorting, parent and shown view in step with where it stands and faces.
 * SetPosition drives the filing: it stores the position, then keeps, leaves or replaces the weakly
 * held piece, which it picks by room and by the sorting group's layer name. SetWorldDirect swaps
 * two views to cover four directions, and SetInteractPoint hands the character from one point to
 * the next.
 */
#include "kit/Isometric/Character/Character.h"

#include "host/core/GameObject.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/Isometric/IsoTools/IsoDirect.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo {

bool Character::IsInRoom(const DecoRoot* room) const {
    if (!room) return false;
    const host::Vector3 r = room->Position();
    // The box starts one above the room's own z: for a room at z 0, a character at z 0 is outside
    // and one at z 1 can be inside.
    return IsoUtils::IsRect3DContainsAPoint(Position(), {r.x, r.y, r.z + 1}, room->Size());
}

void Character::SetPosition(const host::Vector3& value) {
    IsoObject::SetPosition(value);
    AreaManager* manager = areaManager.Get();
    if (!manager) return;
    // While the character is still in its piece's room, only its depth among the others needs
    // redoing, so the room search is skipped.
    if (std::shared_ptr<AreaPiece> piece = areaPiece_.lock()) {
        if (IsInRoom(piece->Root())) {
            piece->Sort();
            return;
        }
        piece->RemoveObject(this);
    }
    areaPiece_.reset();

    // Stays null when no room holds the character or its room has no piece on this layer.
    host::Transform* container = nullptr;
    for (DecoRoot* room : manager->ListRooms()) {
        if (!IsInRoom(room)) continue;
        const std::string layer = SortingLayerName();
        for (const std::shared_ptr<AreaPiece>& piece : room->LstAreaPieces) {
            if (!piece || piece->SortingLayerName != layer) continue;
            areaPiece_ = piece;
            piece->AddObject(this);
            piece->Sort();
            container = piece->Container();
            break;
        }
        break;  // the first room that holds the character decides
    }
    transform()->SetParent(container);
}

void Character::SetWorldDirect(int value) {
    worldDirect_ = value;
    if (value < IsoDirect::FL || value > IsoDirect::BL) return;
    const bool front = value == IsoDirect::FL || value == IsoDirect::FR;
    // Each view serves two directions: FL shows transFL as drawn and FR flips it, BR shows transBR
    // as drawn and BL flips it.
    const bool mirrored = value == IsoDirect::FR || value == IsoDirect::BL;
    host::Transform* shown = front ? transFL.Get() : transBR.Get();
    host::Transform* hidden = front ? transBR.Get() : transFL.Get();
    if (shown) {
        shown->gameObject()->SetActive(true);
        shown->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
    if (hidden) hidden->gameObject()->SetActive(false);
}

void Character::RotateToPos(const host::Vector2& goal) {
    const host::Vector3 p = Position();
    const float dx = goal.x - p.x;
    const float dy = goal.y - p.y;
    int direct;
    // A step of (1, 0) gives BR, (1, 1) BL, (-1, 0) FL and (-1, -1) FR. With dx inside the dead
    // band dy alone decides, so a goal at the character's own position gives FR.
    if (dx > 0.05f)
        direct = dy >= 0.05f ? IsoDirect::BL : IsoDirect::BR;
    else if (dx < -0.05f)
        direct = dy <= -0.05f ? IsoDirect::FR : IsoDirect::FL;
    else
        direct = dy > 0.05f ? IsoDirect::BL : IsoDirect::FR;
    SetWorldDirect(direct);
}

int Character::SortingLayerOrder() const {
    const host::SortingGroup* group = sortingGroup.Get();
    return group ? group->sortingOrder() : 0;
}

void Character::SetSortingLayerOrder(int value) {
    if (host::SortingGroup* group = sortingGroup.Get()) group->SetSortingOrder(value);
    // The base class is told as well, but the getter reads the group alone, so without a group a
    // value set here reads back as 0.
    IsoObject::SetSortingLayerOrder(value);
}

std::string Character::SortingLayerName() const {
    const host::SortingGroup* group = sortingGroup.Get();
    return group ? group->sortingLayerName() : std::string();
}

void Character::SetSortingLayerName(const std::string& value) {
    if (host::SortingGroup* group = sortingGroup.Get()) group->SetSortingLayerName(value);
    IsoObject::SetSortingLayerName(value);
}

void Character::SetInteractPoint(std::shared_ptr<DecoInteraction::Point> point) {
    // Only a point this character holds is left: one taken by another stays with that one.
    if (interactPoint_ && interactPoint_->Char() == this) interactPoint_->UnInteract();
    interactPoint_ = std::move(point);
    // Leaving comes before taking because Interact records the current position as the one to
    // return to; it must be the floor position, not the old point's.
    if (interactPoint_) interactPoint_->Interact(this);
}

}  // namespace velmo
