/*
 * Carries one decoration through tap, drag, drop and rotation. The gesture handlers check
 * selection and group, then call StartMove, Move and EndMove; Move only previews a place through
 * the area manager, while EndMove and Rotate commit one. _lastIsoPos links the steps of a drag,
 * telling whether the cell changed and on which side of the room the last one lay. Scene objects
 * are held as references and tested at each use, since edit mode may end during a drag.
 */
#include "game/Scripts/Hive/HiveDecoEdit.h"

#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/UI/UIHiveListColor.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/math/Mathf.h"
#include "host/render/Camera.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Areas/Calculator.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"

namespace velmo {

using State = host::GestureRecognizerState;

void HiveDecoEdit::SetScene(const Scene& scene) {
    _editManager = scene.editManager;
    _kit = scene.kit;
    _uiListDeco = scene.listDeco;
    _uiListColor = scene.listColor;
    _panZoomSystem = scene.panZoom;
}

HiveEditManager* HiveDecoEdit::EditManager() const { return _editManager.Get(); }
HiveEditToolKit* HiveDecoEdit::Kit() const { return _kit.Get(); }
UIHiveListDeco* HiveDecoEdit::ListDeco() const { return _uiListDeco.Get(); }
UIHiveListColor* HiveDecoEdit::ListColor() const { return _uiListColor.Get(); }
OxPanZoom* HiveDecoEdit::PanZoom() const { return _panZoomSystem.Get(); }

DecoRoot* HiveDecoEdit::EditedRoom() const {
    const HiveEditManager* manager = EditManager();
    return manager ? manager->CurrentRoom() : nullptr;
}

// ---- gestures ----

void HiveDecoEdit::OnTapEvent(host::GestureRecognizer& gesture) {
    if (gesture.State() != State::Ended) return;
    HiveEditManager* manager = EditManager();
    const Deco* deco = GetDeco();
    if (!manager || !deco) {
        host::Debug::LogError("HiveDecoEdit: a tap on a decoration that is gone or outside edit mode");
        return;
    }
    // The room is compared before the info is read, so a decoration of another room clears the
    // selection even when it has no info.
    if (deco->Root() != manager->CurrentRoom()) {
        manager->SetCurrent(nullptr, std::nullopt, false);
        return;
    }
    const auto info = deco->ParseInfo<HiveDecoInfo>();
    if (!info) {
        host::Debug::LogError("HiveDecoEdit: a tap on a decoration without info");
        return;
    }
    // A group member hands over the group's id in place of itself, and the colour picker is not
    // shown from here.
    if (!info->GroupId.empty()) {
        manager->SetCurrent(nullptr, info->GroupId, false);
        return;
    }
    manager->SetCurrent(this, std::nullopt, false);
    if (UIHiveListColor* colors = ListColor()) colors->Show();
}

void HiveDecoEdit::OnPanEvent(host::GestureRecognizer& gesture) {
    const HiveEditManager* manager = EditManager();
    const Deco* deco = GetDeco();
    if (!deco) {
        host::Debug::LogError("HiveDecoEdit: a pan on a decoration that is gone");
        return;
    }
    const auto info = deco->ParseInfo<HiveDecoInfo>();
    // Only a group id blocks the drag; a decoration without info can still be moved.
    if (info && !info->GroupId.empty()) return;
    // A drag begun goes on to its end even when the selection has moved meanwhile.
    const bool selected = manager && manager->Current() == this;
    switch (gesture.State()) {
        case State::Began:
            if (!selected) return;
            moving_ = true;
            StartMove();
            if (HiveEditToolKit* kit = Kit()) kit->StartMove();
            break;
        case State::Executing: {
            if (!selected && !moving_) return;
            const host::Camera* camera = host::Camera::main();
            if (!camera) return;
            Move(camera->ScreenToWorldPoint(host::Vector3(gesture.FocusX(), gesture.FocusY(), 0)));
            break;
        }
        case State::Ended:
        case State::Cancelled:
        case State::Failed: {
            if (!selected && !moving_) return;
            // EndMove runs before the status is read, because the drop decides the piece and the
            // overlaps that EditStatus looks at. The toolkit gets a status only while something is
            // still selected, but its own EndMove is called either way.
            moving_ = false;
            EndMove();
            HiveEditToolKit* kit = Kit();
            const HiveEditManager* still = EditManager();
            if (kit && still && still->Current()) kit->SetValid(EditStatus());
            if (kit) kit->EndMove();
            break;
        }
        case State::Possible:
            break;
    }
}

// ---- editing ----

void HiveDecoEdit::LockInput(bool locked) const {
    // Both locks are set together here, so a StartMove has to be matched by an EndMove. EndMove
    // unlocks before it looks for the decoration, so one that vanished in mid-drag does not leave
    // the camera and catalogue locked.
    if (OxPanZoom* panZoom = PanZoom()) panZoom->IsLockedPan = locked;
    if (UIHiveListDeco* list = ListDeco()) list->SetIsLockScroll(locked);
}

void HiveDecoEdit::StartMove() {
    LockInput(true);
    if (UIHiveListColor* colors = ListColor()) colors->Hide();
    Deco* deco = GetDeco();
    if (!deco) return;
    deco->Apply(nullptr, nullptr);
    // The decoration hangs under the edit manager while it is dragged, and no longer under the
    // place it was lifted from.
    if (const HiveEditManager* manager = EditManager()) deco->transform()->SetParent(manager->transform());
}

host::Vector3 HiveDecoEdit::SnappedIso(const host::Vector3& worldPos) {
    // The one-unit lift is applied in world space, before the conversion. An iso result of (2.4,
    // 3.6) becomes (2, 4), while z passes through unrounded.
    const host::Vector3 iso = IsoWorld::WorldToIso({worldPos.x, worldPos.y + 1}, 0);
    return {host::Mathf::Round(iso.x), host::Mathf::Round(iso.y), iso.z};
}

void HiveDecoEdit::Move(const host::Vector3& worldPos) {
    Deco* deco = GetDeco();
    if (!deco) return;
    const host::Vector3 at = SnappedIso(worldPos);
    deco->SetPosition(at);
    const host::Vector3 step = at - _lastIsoPos;
    // Two different cells are at least 1 apart, so their squared distance is far above the limit,
    // and only float noise falls below it. This spares the area search on finger movements inside
    // one cell.
    if (step.x * step.x + step.y * step.y + step.z * step.z < kSameCellDistance) return;
    // The turn comes before the area search, so the candidate is judged in the direction the
    // decoration will have.
    if (deco->IsWallHang) AutoRotateWallHang();
    AreaManager* area = GetAreaManager();
    // Nothing is placed here; the result only colours the toolkit's verdict. Valid needs both a
    // piece to stand on and no overlaps, and without a candidate the last verdict stays.
    if (const std::optional<AreaManager::MoveData> candidate = area ? area->Move(deco) : std::nullopt) {
        const bool blocked = candidate->ListOverlaps && !candidate->ListOverlaps->empty();
        if (HiveEditToolKit* kit = Kit())
            kit->SetValid(blocked || !candidate->piece ? ZtvEditStatus::Invalid : ZtvEditStatus::Valid);
    }
    // Stored last, because AutoRotateWallHang above still compares the new cell with the old one.
    _lastIsoPos = at;
}

void HiveDecoEdit::AutoRotateWallHang() {
    Deco* deco = GetDeco();
    if (!deco) return;
    const host::Vector3 at = deco->Position();
    const int direct = GetDirectOfWallHang(at.x, at.y, at.z);
    const int last = GetDirectOfWallHang(_lastIsoPos.x, _lastIsoPos.y, _lastIsoPos.z);
    // The diagonal keeps the present direction, and so does a step along the same side. Coming
    // from -1, a step to either side counts as a change and sets the direction.
    if (direct < 0 || direct == last) return;
    deco->SetWorldDirect(direct);
    if (HiveEditToolKit* kit = Kit()) kit->Show();
}

int HiveDecoEdit::GetDirectOfWallHang(float x, float y, float z) const {
    const DecoRoot* room = EditedRoom();
    if (!room) return -1;
    const host::Vector3 r = room->Position();
    // For a room at (10, 10) the point (14, 12, 3) gives dx = 7 and dy = 5, hence 0. The height is
    // added to both sides, so it does not affect which one is larger.
    const float dx = x + z - r.x;
    const float dy = y + z - r.y;
    if (dx > dy) return 0;
    if (dx < dy) return 1;
    return -1;
}

void HiveDecoEdit::EndMove() {
    LockInput(false);
    if (UIHiveListColor* colors = ListColor()) colors->Show();
    Deco* deco = GetDeco();
    if (!deco) return;
    const host::Vector3 at = deco->Position();
    // Truncation goes towards zero, so 3.7 becomes 3 and -3.7 becomes -3. Cells set by Move are
    // whole already and stay as they are.
    deco->SetPosition({std::trunc(at.x), std::trunc(at.y), at.z});
    deco->TurnOffNotice();
    // With no area manager the drag still ends, but nothing is placed.
    if (AreaManager* area = GetAreaManager()) Place(*deco, *area);
}

void HiveDecoEdit::Rotate(int delta) {
    Deco* deco = GetDeco();
    if (!deco) return;
    deco->SetWorldDirect(Calculator::Rotate(deco->WorldDirect(), delta));
    // The decoration is detached after it turns and before the search, so the area manager looks
    // for a place for the new direction and not for the old one.
    deco->Apply(nullptr, nullptr);
    AreaManager* area = GetAreaManager();
    const std::optional<AreaManager::MoveData> candidate = area ? area->Move(deco) : std::nullopt;
    // A piece is enough to place it; overlaps do not stop the placement but show up as Invalid in
    // the status below. With no piece it is left hanging under the edit manager, which also reads
    // as Invalid.
    if (candidate && candidate->piece) {
        ApplyPlacement(*deco, *candidate);
    } else if (const HiveEditManager* manager = EditManager()) {
        transform()->SetParent(manager->transform());
    }
    if (HiveEditToolKit* kit = Kit()) {
        kit->Show();
        kit->SetValid(EditStatus());
    }
}

ZtvEditStatus HiveDecoEdit::EditStatus() const {
    const std::optional<std::vector<Deco*>> overlaps = ListOverlaps();
    // A missing overlap list counts as no overlap, so the result then depends on the piece alone.
    if (overlaps && !overlaps->empty()) return ZtvEditStatus::Invalid;
    const Deco* deco = GetDeco();
    if (!deco || !deco->PieceParent()) return ZtvEditStatus::Invalid;
    return ZtvEditStatus::Valid;
}

}  // namespace velmo
