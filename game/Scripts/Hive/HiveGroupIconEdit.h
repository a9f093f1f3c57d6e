#pragma once
// HiveGroupIconEdit: the icon of a group (floor tiles, wallpaper) dragged out of the catalogue. It snaps
// to iso cells as a decoration does and is valid over the room being edited and 18 units beyond its far
// x and y edges. Dropped there it replaces the room's group of its type (the old group's decoration goes
// back to the ledger) and the new group is selected; dropped anywhere else it goes back to the ledger.
// Either way the icon is removed.
//
//   icon->Move(worldPoint);   // the toolkit shows whether a drop here would take
//   icon->EndMove();          // the replacement runs on; LastDrop() completes with it

#include <string>

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "host/core/Task.h"

namespace velmo {

class HiveGroupIconEdit : public HiveDecoEdit {
public:
    // How far the drop area reaches beyond the room's far x and y edges.
    static constexpr float kDropMargin = 18.0f;

    void SetScene(const Scene& scene) override;
    HiveManager* GetHiveManager() const;
    HiveEditRecording* EditRecording() const;

    // The snapped cell and the toolkit's look; no placement is asked for.
    void Move(const host::Vector3& worldPos) override;
    // Starts the drop (see above); callers need not wait for it.
    void EndMove() override;
    // Valid while the icon's rectangle overlaps the room's, grown by the drop margin; Invalid without a
    // room being edited.
    ZtvEditStatus EditStatus() const override;

    // The last drop, completed once its group is applied and the icon removed.
    host::Task<> LastDrop() const { return lastDrop_; }

private:
    host::Task<> Drop();

    host::Ref<HiveManager> _hiveManager;
    host::Ref<HiveEditRecording> _editRecording;
    host::Task<> lastDrop_;
};

}  // namespace velmo
