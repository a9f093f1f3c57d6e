#include "game/Scripts/Hive/HiveDecoEdit.h"

#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/UI/UIHiveListColor.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "kit/Fingers/OxPanZoom.h"

namespace velmo {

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

void HiveDecoEdit::OnTapEvent(host::GestureRecognizer& gesture) { (void)gesture; }
void HiveDecoEdit::OnPanEvent(host::GestureRecognizer& gesture) { (void)gesture; }
void HiveDecoEdit::StartMove() {}
void HiveDecoEdit::Move(const host::Vector3& worldPos) { (void)worldPos; }
void HiveDecoEdit::EndMove() {}
void HiveDecoEdit::Rotate(int delta) { (void)delta; }
ZtvEditStatus HiveDecoEdit::EditStatus() const { return ZtvEditStatus::Invalid; }
void HiveDecoEdit::AutoRotateWallHang() {}

int HiveDecoEdit::GetDirectOfWallHang(float x, float y, float z) const {
    (void)x;
    (void)y;
    (void)z;
    return -1;
}

void HiveDecoEdit::LockInput(bool locked) const { (void)locked; }

host::Vector3 HiveDecoEdit::SnappedIso(const host::Vector3& worldPos) { return worldPos; }

}  // namespace velmo
