#include "game/Scripts/Hive/HiveEditToolKit.h"

#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"

namespace velmo {

void HiveEditToolKit::SetEditManager(HiveEditManager* manager) { _editManager = manager; }
HiveEditManager* HiveEditToolKit::EditManager() const { return _editManager.Get(); }
void HiveEditToolKit::SetEditRecording(HiveEditRecording* recording) { _editRecording = recording; }
HiveEditRecording* HiveEditToolKit::EditRecording() const { return _editRecording.Get(); }
void HiveEditToolKit::SetListDecos(UIHiveListDeco* list) { _uiListDecos = list; }
UIHiveListDeco* HiveEditToolKit::ListDecos() const { return _uiListDecos.Get(); }

void HiveEditToolKit::SetRenderers(host::SpriteRenderer* circle, host::SpriteRenderer* okButton) {
    _sprCircle = circle;
    _sprRenderBtnOk = okButton;
}

void HiveEditToolKit::SetOkSprites(host::Ref<host::Sprite> on, host::Ref<host::Sprite> off) {
    _sprOkOn = std::move(on);
    _sprOkOff = std::move(off);
}

void HiveEditToolKit::SetColors(host::Color green, host::Color invalid, host::Color canSwap) {
    _colorGreen = green;
    _colorInvalid = invalid;
    _colorCanSwap = canSwap;
}

void HiveEditToolKit::Show() {}
void HiveEditToolKit::Hide() {}
void HiveEditToolKit::StartMove() {}
void HiveEditToolKit::EndMove() {}
void HiveEditToolKit::SetValid(ZtvEditStatus status) { (void)status; }
void HiveEditToolKit::OnTapOk(host::GestureRecognizer& gesture) { (void)gesture; }
void HiveEditToolKit::OnTapRotate(host::GestureRecognizer& gesture) { (void)gesture; }
void HiveEditToolKit::OnTapRemove(host::GestureRecognizer& gesture) { (void)gesture; }
void HiveEditToolKit::OnPan(host::GestureRecognizer& gesture) { (void)gesture; }

}  // namespace velmo
