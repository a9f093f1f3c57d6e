#pragma once
// HiveDecoEdit: the editing of one home decoration, on the decoration's own object. A tap selects it (or
// its group); a pan of the selected decoration drags it over the room, snapped to whole iso cells, with
// the toolkit showing whether the cell under the finger would take it; the drop places it there. A
// wall-hung decoration turns towards the wall under the finger.
//
//   trigger->onTap.Subscribe(edit, [edit](host::GestureRecognizer& g) { edit->OnTapEvent(g); });
//   edit->Rotate(1);                                   // the next direction, placed where it fits
//   if (edit->EditStatus() == ZtvEditStatus::Invalid) ...
//
// During a drag the decoration stands on nothing, the camera's pan and the catalogue's scrolling are
// locked and the colour picker hidden; a pan that is cancelled or fails ends the drag as a lifted finger
// does. A drag that outlives edit mode (the room gone) ends without touching any room.

#include <optional>

#include "game/Scripts/Hive/ZtvEditStatus.h"
#include "host/core/Ref.h"
#include "host/input/GestureRecognizer.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/Deco/Scripts/Edit/DecoEdit.h"

namespace velmo {

class DecoRoot;
class HiveEditManager;
class HiveEditRecording;
class HiveEditToolKit;
class HiveManager;
class OxPanZoom;
class UIHiveListColor;
class UIHiveListDeco;

class HiveDecoEdit : public DecoEdit {
public:
    // What every decoration's editing works with; the home hands it to each decoration it makes.
    struct Scene {
        host::Ref<HiveEditManager> editManager;
        host::Ref<HiveEditToolKit> kit;
        host::Ref<UIHiveListDeco> listDeco;
        host::Ref<UIHiveListColor> listColor;
        host::Ref<OxPanZoom> panZoom;
        host::Ref<HiveManager> hiveManager;        // read by group icons
        host::Ref<HiveEditRecording> editRecording;  // read by group icons
    };
    // The squared distance under which two snapped positions are the same cell.
    static constexpr float kSameCellDistance = 1e-10f;

    // ---- scene data ----
    virtual void SetScene(const Scene& scene);
    HiveEditManager* EditManager() const;
    HiveEditToolKit* Kit() const;

    // ---- gestures ----
    // A completed tap: a decoration of another room clears the selection, a group member selects its
    // group, any other decoration selects itself and shows the colour picker.
    void OnTapEvent(host::GestureRecognizer& gesture);
    // Only the selected decoration, never a group member: begin picks it up, each update drags it to the
    // world point under the finger, the end (also a cancelled or failed pan) drops it.
    void OnPanEvent(host::GestureRecognizer& gesture);

    // ---- editing ----
    void StartMove() override;
    // The iso cell one world unit above the point (x and y rounded, halves to even; z 0); within the same
    // cell as the last step nothing more happens.
    void Move(const host::Vector3& worldPos) override;
    void EndMove() override;
    void Rotate(int delta) override;
    // Invalid while it blocks another decoration or stands on no piece; else Valid.
    virtual ZtvEditStatus EditStatus() const;

    // A wall-hung decoration takes the direction of the wall the drag has crossed to.
    void AutoRotateWallHang();
    // 0 on the side of the room's x wall (x + z beyond y + z, relative to the room), 1 on the side of its
    // y wall, -1 on the diagonal or without a room being edited.
    int GetDirectOfWallHang(float x, float y, float z) const;

    host::Vector3 LastIsoPos() const { return _lastIsoPos; }
    // Whether a drag is under way (between the pan's begin and its end).
    bool IsMoving() const { return moving_; }

protected:
    UIHiveListDeco* ListDeco() const;
    UIHiveListColor* ListColor() const;
    OxPanZoom* PanZoom() const;
    // The room being edited, while edit mode still has one.
    DecoRoot* EditedRoom() const;
    // Locks or unlocks the camera's pan and the catalogue's scrolling.
    void LockInput(bool locked) const;
    // The iso cell under a world point, as Move snaps it.
    static host::Vector3 SnappedIso(const host::Vector3& worldPos);

    host::Vector3 _lastIsoPos;

private:
    host::Ref<HiveEditManager> _editManager;
    host::Ref<HiveEditToolKit> _kit;
    host::Ref<UIHiveListDeco> _uiListDeco;
    host::Ref<UIHiveListColor> _uiListColor;
    host::Ref<OxPanZoom> _panZoomSystem;
    bool moving_ = false;
};

}  // namespace velmo
