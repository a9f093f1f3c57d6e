/*
 * Places the edit buttons at the selected decoration, shows by colour whether its spot is valid,
 * and turns taps and pans into edit actions. The kit keeps no selection of its own but asks
 * HiveEditManager for it, so the manager must have set the new one before calling Show. StartMove
 * ties the kit to the decoration, and EndMove must follow to release it.
 */
#include "game/Scripts/Hive/HiveEditToolKit.h"

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "host/core/GameObject.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"

namespace velmo {

using State = host::GestureRecognizerState;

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

HiveDecoEdit* HiveEditToolKit::Selection() const {
    const HiveEditManager* manager = EditManager();
    return manager ? manager->Current() : nullptr;
}

bool HiveEditToolKit::PlaceAtSelection() {
    HiveDecoEdit* selection = Selection();
    const Deco* deco = selection ? selection->GetDeco() : nullptr;
    if (!deco) return false;
    host::Vector3 at = deco->transform()->position();
    // Centred on the collider rather than the pivot: position (2, 1) with offset (0, 0.5) puts the
    // kit at (2, 1.5).
    if (const host::BoxCollider2D* collider = deco->BoxCol()) {
        at.x += collider->offset().x;
        at.y += collider->offset().y;
    }
    // The kit keeps its own depth instead of taking the decoration's.
    at.z = transform()->position().z;
    transform()->SetPosition(at);
    gameObject()->SetActive(true);
    return true;
}

void HiveEditToolKit::Show() {
    // A true result means that Selection() is not null here.
    if (PlaceAtSelection()) SetValid(Selection()->EditStatus());
}

void HiveEditToolKit::Hide() { gameObject()->SetActive(false); }

void HiveEditToolKit::StartMove() {
    if (!PlaceAtSelection()) return;
    // As a child the kit moves along with the decoration until EndMove hands it back to the
    // manager.
    transform()->SetParent(Selection()->transform());
}

void HiveEditToolKit::EndMove() {
    if (const HiveEditManager* manager = EditManager()) transform()->SetParent(manager->transform());
}

void HiveEditToolKit::SetValid(ZtvEditStatus status) {
    // Every status but Invalid gets the valid look.
    const bool valid = status != ZtvEditStatus::Invalid;
    if (host::SpriteRenderer* ok = OkButton()) ok->SetSprite(valid ? _sprOkOn : _sprOkOff);
    if (host::SpriteRenderer* circle = Circle()) circle->SetColor(valid ? _colorGreen : _colorInvalid);
    HiveDecoEdit* selection = Selection();
    const Deco* deco = selection ? selection->GetDeco() : nullptr;
    if (host::SpriteRenderer* sprite = deco ? deco->Spr() : nullptr)
        sprite->SetColor(valid ? kDecoValidColor : kDecoInvalidColor);
}

void HiveEditToolKit::OnTapOk(host::GestureRecognizer& gesture) {
    HiveDecoEdit* selection = Selection();
    if (gesture.State() != State::Ended || !selection) return;
    // Letting go of the selection is the confirmation: being Valid, it is not discarded by
    // SetCurrent. The manager is not null, as the selection came from it.
    if (selection->EditStatus() == ZtvEditStatus::Valid) EditManager()->SetCurrent(nullptr, std::nullopt, false);
}

void HiveEditToolKit::OnTapRotate(host::GestureRecognizer& gesture) {
    HiveDecoEdit* selection = Selection();
    if (gesture.State() != State::Ended || !selection) return;
    selection->Rotate(1);
}

void HiveEditToolKit::OnTapRemove(host::GestureRecognizer& gesture) {
    HiveDecoEdit* selection = Selection();
    if (gesture.State() != State::Ended || !selection) return;
    // Held before the selection is cleared, since Selection() gives nothing afterwards.
    const host::Ref<Deco> deco(selection->GetDeco());
    // Booked here, so the selection change must not discard it a second time.
    EditManager()->SetCurrent(nullptr, std::nullopt, true);
    if (!deco) return;
    // Booked ahead of Remove, which takes the children along; the list is told once the ledger is
    // up to date.
    if (HiveEditRecording* recording = EditRecording()) recording->RemoveTreeFromRoom(*deco);
    deco->Remove();
    if (UIHiveListDeco* list = ListDecos()) list->OnFilterChange();
}

void HiveEditToolKit::OnPan(host::GestureRecognizer& gesture) {
    // No filter on the state, unlike the taps: the decoration gets each step of the pan.
    if (HiveDecoEdit* selection = Selection()) selection->OnPanEvent(gesture);
}

}  // namespace velmo
