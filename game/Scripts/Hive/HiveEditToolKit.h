#pragma once
// HiveEditToolKit: the buttons that follow the selected decoration in edit mode: the ring under it, OK,
// rotate and remove. Its look tells whether the decoration's place would be kept: a green ring and the lit
// OK button, or the invalid ring, the dark OK button and the decoration tinted red. While a decoration is
// dragged the toolkit travels with it. With nothing selected its buttons and pan do nothing.
//
//   kit->Show();                           // at the selection, in its look
//   kit->SetValid(ZtvEditStatus::Invalid);

#include "game/Scripts/Hive/ZtvEditStatus.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/input/GestureRecognizer.h"
#include "host/math/Color.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

class HiveDecoEdit;
class HiveEditManager;
class HiveEditRecording;
class UIHiveListDeco;

class HiveEditToolKit : public host::Behaviour {
public:
    // The selected decoration's sprite colour in a valid and in an invalid place.
    static constexpr host::Color kDecoValidColor{1, 1, 1, 1};
    static constexpr host::Color kDecoInvalidColor{1, 0.5f, 0.5f, 0.8f};

    // ---- scene data ----
    void SetEditManager(HiveEditManager* manager);
    HiveEditManager* EditManager() const;
    void SetEditRecording(HiveEditRecording* recording);
    HiveEditRecording* EditRecording() const;
    void SetListDecos(UIHiveListDeco* list);
    UIHiveListDeco* ListDecos() const;
    void SetRenderers(host::SpriteRenderer* circle, host::SpriteRenderer* okButton);
    host::SpriteRenderer* Circle() const { return _sprCircle.Get(); }
    host::SpriteRenderer* OkButton() const { return _sprRenderBtnOk.Get(); }
    void SetOkSprites(host::Ref<host::Sprite> on, host::Ref<host::Sprite> off);
    void SetColors(host::Color green, host::Color invalid, host::Color canSwap);

    // At the selected decoration (its world position plus its collider offset), active, in its look.
    void Show();
    void Hide();
    // Under the selected decoration, so that it follows the drag.
    void StartMove();
    // Back under the edit manager.
    void EndMove();
    // Every status but Invalid shows the valid look.
    void SetValid(ZtvEditStatus status);

    // Completed taps: OK keeps a validly placed decoration and clears the selection; rotate turns it one
    // step; remove gives it back to the ledger with everything on it and removes it.
    void OnTapOk(host::GestureRecognizer& gesture);
    void OnTapRotate(host::GestureRecognizer& gesture);
    void OnTapRemove(host::GestureRecognizer& gesture);
    // Dragging the toolkit drags the selection.
    void OnPan(host::GestureRecognizer& gesture);

private:
    HiveDecoEdit* Selection() const;
    // At the selection's world position plus its collider offset, active; false without a selection.
    bool PlaceAtSelection();

    host::Ref<HiveEditManager> _editManager;
    host::Ref<HiveEditRecording> _editRecording;
    host::Ref<UIHiveListDeco> _uiListDecos;
    host::Ref<host::SpriteRenderer> _sprCircle;
    host::Ref<host::SpriteRenderer> _sprRenderBtnOk;
    host::Ref<host::Sprite> _sprOkOn;
    host::Ref<host::Sprite> _sprOkOff;
    host::Color _colorGreen{1, 1, 1, 1};
    host::Color _colorInvalid{1, 1, 1, 1};
    host::Color _colorCanSwap{1, 1, 1, 1};
};

}  // namespace velmo
