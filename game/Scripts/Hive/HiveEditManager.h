#pragma once
// HiveEditManager: edit mode of one owned home room. It holds the room being edited, the selection (the
// edit component of one decoration, or the id of one group) and the room's signature taken when editing
// began; it applies the selection rule, tells whether the room changed, and resets, empties or applies
// the room. Until Apply only the objects on screen and the ledger (HiveEditRecording) change.
//
//   recording->Setup();
//   editManager->OpenEdit(room);               // the other rooms locked and greyed
//   editManager->SetCurrent(decoEdit, std::nullopt, false);
//   if (editManager->HasChange()) editManager->RequestApply();   // pays through "HiveEditSubmit", then Apply
//   editManager->ExitEdit();
//
// A decoration left in an invalid place is given back to the ledger and removed as soon as the selection
// moves on. The signature of a decoration is its id, colour, absolute iso position and direction; a group
// member stands for its group; so moving a decoration away and back, or swapping two equal ones, is no
// change. Apply and Reset first wait for the room's group replacements still under way.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Color.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"

namespace velmo {

class HiveDecoEdit;
class HiveEditRecording;
class HiveEditToolKit;
class HiveManager;
class UIHiveEditView;
class UIHiveListDeco;

class HiveEditManager : public host::Behaviour {
public:
    // A room signature: one text per placed decoration or group.
    using RoomDataString = std::set<std::string>;

    // The sprite colour of a room that is not being edited, and of every decoration on it.
    static constexpr host::Color kLockedColor{0.5f, 0.5f, 0.5f, 1};

    // ---- scene data ----
    void SetAreaManager(AreaManager* manager);
    AreaManager* GetAreaManager() const;
    void SetHiveManager(HiveManager* manager);
    HiveManager* GetHiveManager() const;
    void SetEditRecording(HiveEditRecording* recording);
    HiveEditRecording* EditRecording() const;
    void SetEditView(UIHiveEditView* view);
    UIHiveEditView* EditView() const;
    void SetListDecos(UIHiveListDeco* list);
    UIHiveListDeco* ListDecos() const;
    void SetEditTool(HiveEditToolKit* kit);
    HiveEditToolKit* EditTool() const;

    // ---- the selection ----
    HiveDecoEdit* Current() const;
    const std::optional<std::string>& CurrentGroupId() const { return CurrentGroupId_; }
    // The room being edited; stays set after editing ends. None before the first OpenEdit.
    DecoRoot* CurrentRoom() const { return CurrentRoom_.Get(); }
    // Raised after every change of the selection.
    host::Event<> OnChangeCurrentEvent;

    // Selects a decoration or a group (or nothing). The same selection returns at once. A selected
    // decoration in an invalid place is given back with everything on it and removed, unless isRemove
    // (its caller books it itself). The toolkit follows a decoration and hides otherwise. Always true.
    bool SetCurrent(HiveDecoEdit* decoEdit, std::optional<std::string> groupId, bool isRemove);
    // A tap on the background: nothing selected.
    void OnBackgroundClick();

    // ---- edit mode ----
    // The room unlocked for placing, every other room locked and greyed; the room's signature taken.
    void OpenEdit(DecoRoot* room);
    // Every room and decoration in its own colours again; the locks stay until the next OpenEdit.
    void ExitEdit();
    // Whether the room differs from its signature at OpenEdit; false without a room.
    bool HasChange() const;
    // Throws the edit away: nothing selected, everything on the room's areas removed, the room rebuilt
    // from its saved record (the build completes later). The ledger is left as it is.
    host::Task<> Reset();
    // Takes every decoration that is not part of a group out of the room, each booked back once. The
    // groups and the selection stay.
    void Empty();
    // The apply button: nothing selected, the catalogue's deco list shown, then Apply at once when nothing
    // must be bought, else the "HiveEditSubmit" popup, which takes the payment and applies.
    void RequestApply();
    // Writes the room to the player's data (its decorations relative to the room by tree level, its
    // groups, and the ledger's difference in the inventory) and closes the edit view. The selection and
    // the ledger are left as they are. A `charge` (the checkout's payment) runs in the same save as the
    // room: when it answers false nothing is written and the view stays.
    host::Task<> Apply(std::function<bool()> charge = {});

    // ---- signatures ----
    // Every non-empty signature of the room's tree, the room itself (and CurrentRoom) left out.
    RoomDataString ParseRoomToDataString(DecoRoot* room) const;
    // None without a HiveDecoInfo; the group id for a group member; else
    // "<Id>_<Color>,<x>_<y>_<z>,<WorldDirect>" with the absolute iso position in the home's number text.
    static std::optional<std::string> ParseDecoToString(const Deco* deco);
    static bool IsSameTwoRoomDataString(const RoomDataString& a, const RoomDataString& b);

protected:
    // The toolkit starts hidden.
    void Start() override;

private:
    // A decoration left in an invalid place: it and everything on it booked back, then removed.
    void Discard(HiveDecoEdit& edit);
    static void Tint(Deco& deco, host::Color color);
    host::Task<> WaitGroups(DecoRoot* room) const;
    static std::optional<int> RoomIndex(const DecoRoot& room);
    // The room's layout, positions relative to the room, and its group ids in walk order.
    std::string LayoutOf(DecoRoot& room, std::vector<std::string>& groupIds) const;

    host::Ref<AreaManager> _areaManager;
    host::Ref<HiveManager> _hiveManager;
    host::Ref<HiveEditRecording> _editRecording;
    host::Ref<UIHiveEditView> _uiEditView;
    host::Ref<UIHiveListDeco> _uiListDecos;
    host::Ref<HiveEditToolKit> EditTool_;
    host::Ref<HiveDecoEdit> Current_;
    host::Ref<DecoRoot> CurrentRoom_;
    std::optional<std::string> CurrentGroupId_;
    RoomDataString _dicOriginalData;
};

}  // namespace velmo
