#include "game/Scripts/Hive/HiveGroupIconEdit.h"

#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveManager.h"

namespace velmo {

void HiveGroupIconEdit::SetScene(const Scene& scene) {
    HiveDecoEdit::SetScene(scene);
    _hiveManager = scene.hiveManager;
    _editRecording = scene.editRecording;
}

HiveManager* HiveGroupIconEdit::GetHiveManager() const { return _hiveManager.Get(); }
HiveEditRecording* HiveGroupIconEdit::EditRecording() const { return _editRecording.Get(); }

void HiveGroupIconEdit::Move(const host::Vector3& worldPos) { (void)worldPos; }
void HiveGroupIconEdit::EndMove() { lastDrop_ = Drop(); }
ZtvEditStatus HiveGroupIconEdit::EditStatus() const { return ZtvEditStatus::Invalid; }
host::Task<> HiveGroupIconEdit::Drop() { return host::CompletedTask(); }

}  // namespace velmo
