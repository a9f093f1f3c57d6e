/*
 * Lets a dragged group icon act as a drop cursor for a whole room instead of a decoration to be
 * placed. Move snaps the icon and shows EditStatus on the toolkit; EndMove starts Drop, which
 * checks the same status again, has the hive manager replace the group, and then settles ledger,
 * selection, catalogue and toolkit. Drop runs on across an await, so it holds refs and tests them
 * afterwards.
 */
#include "game/Scripts/Hive/HiveGroupIconEdit.h"

#include <vector>

#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "host/core/Debug.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

void HiveGroupIconEdit::SetScene(const Scene& scene) {
    HiveDecoEdit::SetScene(scene);
    _hiveManager = scene.hiveManager;
    _editRecording = scene.editRecording;
}

HiveManager* HiveGroupIconEdit::GetHiveManager() const { return _hiveManager.Get(); }
HiveEditRecording* HiveGroupIconEdit::EditRecording() const { return _editRecording.Get(); }

void HiveGroupIconEdit::Move(const host::Vector3& worldPos) {
    Deco* icon = GetDeco();
    if (!icon) return;
    // The position is set first because EditStatus reads it back from the icon.
    icon->SetPosition(SnappedIso(worldPos));
    if (HiveEditToolKit* kit = Kit()) kit->SetValid(EditStatus());
}

ZtvEditStatus HiveGroupIconEdit::EditStatus() const {
    const DecoRoot* room = EditedRoom();
    const Deco* icon = GetDeco();
    if (!room || !icon) return ZtvEditStatus::Invalid;
    const host::Vector3 at = icon->Position();
    const host::Vector3 size = icon->Size();
    const host::Vector3 roomAt = room->Position();
    const host::Vector3 roomSize = room->Size();
    // Only the far edges grow: a room at x = 0 with size 30 is tested up to x = 48, while its near
    // edge stays at 0.
    const bool over = IsoUtils::Collision({at.x, at.y}, {size.x, size.y}, {roomAt.x, roomAt.y},
                                          {roomSize.x + kDropMargin, roomSize.y + kDropMargin});
    return over ? ZtvEditStatus::Valid : ZtvEditStatus::Invalid;
}

void HiveGroupIconEdit::EndMove() { lastDrop_ = Drop(); }

host::Task<> HiveGroupIconEdit::Drop() {
    const host::Ref<HiveGroupIconEdit> self(this);
    // This stands before the first return, so that a drop without info passes it as well.
    LockInput(false);
    const host::Ref<Deco> icon(GetDeco());
    const std::shared_ptr<HiveDecoInfo> info = icon ? icon->ParseInfo<HiveDecoInfo>() : nullptr;
    if (!info) {
        host::Debug::LogError("HiveGroupIconEdit: a group icon without info is dropped");
        if (icon) icon->Remove();
        co_return;
    }
    const host::Ref<HiveEditManager> manager(EditManager());
    const host::Ref<DecoRoot> room(EditedRoom());
    HiveManager* hive = GetHiveManager();
    bool applied = false;
    // The id has the form the hive manager parses: Id 2301001 with Color 2 gives "2301001_2".
    std::string groupId = std::to_string(info->Id) + "_" + std::to_string(info->Color);
    if (room && hive && EditStatus() == ZtvEditStatus::Valid) {
        const HiveGroupReplacement replaced = co_await hive->CreateAndApplyAGroup(room.Get(), groupId);
        if (!self) co_return;
        // An empty ReplacedId still counts as applied: the room merely had no group of this type.
        // Only a missing value sends the icon back to the ledger.
        applied = replaced.ReplacedId.has_value();
        HiveEditRecording* recording = EditRecording();
        if (applied && recording) {
            // The group taken out and whatever could not stay on the new one go back to the ledger.
            const std::vector<int> old = tarn::utils::OxUtils::ParseStringToListInt(*replaced.ReplacedId, '_');
            // The size check passes over the empty id, for which there is nothing to book back.
            if (old.size() == 2) recording->RemoveFromRoom(old[0]);
            for (const HiveDecoInfo& gone : replaced.Removed) recording->RemoveFromRoom(gone.Id);
        }
    }
    if (applied) {
        if (HiveEditManager* m = manager.Get()) m->SetCurrent(nullptr, groupId, false);
    } else {
        if (HiveEditManager* m = manager.Get()) m->SetCurrent(nullptr, std::nullopt, true);
        // The catalogue booked the icon when the drag began.
        if (HiveEditRecording* recording = EditRecording()) recording->RemoveFromRoom(info->Id);
    }
    if (UIHiveListDeco* list = ListDeco()) list->ShowScrollDeco();
    // The toolkit rode on the icon during the drag; it must not go with it.
    if (HiveEditToolKit* kit = Kit()) kit->EndMove();
    // The icon may have been destroyed during the await, hence the second look through the ref.
    if (Deco* alive = icon.Get()) alive->Remove();
}

}  // namespace velmo
