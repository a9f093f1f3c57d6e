/*
 * Carries one edit of a room from opening to saving or throwing away. OpenEdit fixes the room and
 * its starting signature, selections are made through SetCurrent, and the edit ends in Apply,
 * usually by way of RequestApply, or in Reset. Discard and Empty book what they take out in the
 * ledger, from which Apply works out the inventory changes. Reset and Apply are coroutines, so
 * they test their Refs again after waiting.
 */
#include "game/Scripts/Hive/HiveEditManager.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/Hive/HiveUtils.h"
#include "game/Scripts/Hive/UI/UIHiveEditSubmitPopup.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/text/Format.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoVector3.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

void HiveEditManager::SetAreaManager(AreaManager* manager) { _areaManager = manager; }
AreaManager* HiveEditManager::GetAreaManager() const { return _areaManager.Get(); }
void HiveEditManager::SetHiveManager(HiveManager* manager) { _hiveManager = manager; }
HiveManager* HiveEditManager::GetHiveManager() const { return _hiveManager.Get(); }
void HiveEditManager::SetEditRecording(HiveEditRecording* recording) { _editRecording = recording; }
HiveEditRecording* HiveEditManager::EditRecording() const { return _editRecording.Get(); }
void HiveEditManager::SetEditView(UIHiveEditView* view) { _uiEditView = view; }
UIHiveEditView* HiveEditManager::EditView() const { return _uiEditView.Get(); }
void HiveEditManager::SetListDecos(UIHiveListDeco* list) { _uiListDecos = list; }
UIHiveListDeco* HiveEditManager::ListDecos() const { return _uiListDecos.Get(); }
void HiveEditManager::SetEditTool(HiveEditToolKit* kit) { EditTool_ = kit; }
HiveEditToolKit* HiveEditManager::EditTool() const { return EditTool_.Get(); }
HiveDecoEdit* HiveEditManager::Current() const { return Current_.Get(); }

void HiveEditManager::Start() {
    if (HiveEditToolKit* kit = EditTool()) kit->gameObject()->SetActive(false);
}

// ---- the selection ----

bool HiveEditManager::SetCurrent(HiveDecoEdit* decoEdit, std::optional<std::string> groupId, bool isRemove) {
    // Repeating a selection raises no event. Clearing when nothing is selected ends here too, so
    // callers such as Reset and RequestApply clear without asking first.
    if (decoEdit == Current() && groupId == CurrentGroupId_) return true;
    // The old selection is judged while Current_ still names it. With isRemove the caller does the
    // booking, and a discard here would credit the ledger twice.
    if (HiveDecoEdit* current = Current(); current && !isRemove && current->EditStatus() != ZtvEditStatus::Valid)
        Discard(*current);
    CurrentGroupId_ = std::move(groupId);
    Current_ = decoEdit;
    // Current_ must be set by now: Show finds the decoration through Current(), not through an
    // argument.
    if (HiveEditToolKit* kit = EditTool()) {
        if (decoEdit)
            kit->Show();
        else
            kit->Hide();
    }
    // Raised last, so listeners read the new selection and group id.
    OnChangeCurrentEvent.Invoke();
    return true;
}

void HiveEditManager::Discard(HiveDecoEdit& edit) {
    Deco* deco = edit.GetDeco();
    if (!deco) return;
    // Booked before the removal, because the ledger walks the children, which go with their parent
    // in Remove.
    if (HiveEditRecording* recording = EditRecording()) recording->RemoveTreeFromRoom(*deco);
    deco->Remove();
}

void HiveEditManager::OnBackgroundClick() { SetCurrent(nullptr, std::nullopt, false); }

// ---- edit mode ----

void HiveEditManager::OpenEdit(DecoRoot* room) {
    // Without a room the previous CurrentRoom_ and its signature stay in force.
    if (!room) {
        host::Debug::LogError("HiveEditManager.OpenEdit: there is no room to edit");
        return;
    }
    CurrentRoom_ = room;
    if (const AreaManager* area = GetAreaManager()) {
        for (DecoRoot* other : area->ListRooms()) {
            if (other == room) {
                other->UnLock();
                continue;
            }
            other->Lock();
            other->Foreach([](Deco* deco) { Tint(*deco, kLockedColor); }, true);
        }
    }
    // Taken from the room as it stands now; whatever is already placed counts as unchanged in
    // HasChange.
    _dicOriginalData = ParseRoomToDataString(room);
}

void HiveEditManager::ExitEdit() {
    const AreaManager* area = GetAreaManager();
    if (!area) return;
    // White is the neutral sprite tint, so it undoes kLockedColor. The edited room is included, as
    // the toolkit's SetValid tints the selected decoration.
    for (DecoRoot* room : area->ListRooms()) room->Foreach([](Deco* deco) { Tint(*deco, host::Color{1, 1, 1, 1}); }, true);
}

void HiveEditManager::Tint(Deco& deco, host::Color color) {
    if (host::SpriteRenderer* sprite = deco.Spr()) sprite->SetColor(color);
}

bool HiveEditManager::HasChange() const {
    DecoRoot* room = CurrentRoom();
    if (!room) return false;
    return !IsSameTwoRoomDataString(_dicOriginalData, ParseRoomToDataString(room));
}

host::Task<> HiveEditManager::WaitGroups(DecoRoot* room) const {
    const HiveManager* hive = GetHiveManager();
    // Without a hive manager a finished task is returned, so callers can await either way.
    return hive ? hive->WaitGroupReplacements(room) : host::CompletedTask();
}

std::optional<int> HiveEditManager::RoomIndex(const DecoRoot& room) {
    const auto info = room.ParseInfo<HiveDecoInfo>();
    if (!info) return std::nullopt;
    return info->Id;
}

host::Task<> HiveEditManager::Reset() {
    // The manager or the room may be gone when the wait ends; these Refs let the coroutine notice.
    const host::Ref<HiveEditManager> self(this);
    const host::Ref<DecoRoot> room(CurrentRoom());
    if (!room) co_return;
    // Clearing first lets an invalid selection be booked back before its object goes with the
    // others.
    SetCurrent(nullptr, std::nullopt, false);
    // A group still being replaced would come back on top of the rebuilt room.
    co_await WaitGroups(room.Get());
    if (!self || !room) co_return;
    HiveManager* hive = self->GetHiveManager();
    const PlayerDatabase* db = PlayerDatabase::Instance();
    const std::optional<int> index = RoomIndex(*room);
    std::optional<HiveRoomCloneModel> record;
    // The saved record is fetched before anything is removed, so a room without one keeps its
    // decorations.
    if (db && index) record = db->Hive().GetRoomClone(*index);
    if (!hive || !record) {
        host::Debug::LogError("HiveEditManager.Reset: the room names no saved room; it is left as it is");
        co_return;
    }
    room->RemoveChilds();
    co_await hive->CreateAndApplyARoom(room.Get(), std::move(*record));
}

void HiveEditManager::Empty() {
    DecoRoot* room = CurrentRoom();
    if (!room) return;
    HiveEditRecording* recording = EditRecording();
    // Collected first and removed after the walk, since removing a decoration changes the tree
    // being walked.
    std::vector<host::Ref<Deco>> taken;
    room->Foreach(
        [&](Deco* deco) {
            if (deco == room) return;
            const auto info = deco->ParseInfo<HiveDecoInfo>();
            if (info && !info->GroupId.empty()) return;
            if (!info) {
                host::Debug::LogError("HiveEditManager.Empty: a decoration without info is taken out unbooked");
            } else if (recording) {
                // One booking per decoration, not RemoveTreeFromRoom: the walk also reaches what
                // stands on it, and a lamp on a table would be credited twice.
                recording->RemoveFromRoom(info->Id);
            }
            taken.emplace_back(deco);
        },
        true);
    // A selected decoration taken out is no longer there to be discarded later.
    const HiveDecoEdit* current = Current();
    Deco* selected = current ? current->GetDeco() : nullptr;
    if (selected && std::ranges::find(taken, host::Ref<Deco>(selected)) != taken.end())
        SetCurrent(nullptr, std::nullopt, true);
    // A decoration removed earlier took the ones standing on it along.
    for (const host::Ref<Deco>& deco : taken)
        if (Deco* alive = deco.Get()) alive->Remove();
}

void HiveEditManager::RequestApply() {
    if (!CurrentRoom()) return;
    // Must precede reading the shopping list: an invalid decoration is booked back here, so the
    // player is not asked to buy it. If it was the one item on the list, no popup opens.
    SetCurrent(nullptr, std::nullopt, false);
    if (UIHiveListDeco* list = ListDecos()) list->ShowScrollDeco();
    const HiveEditRecording* recording = EditRecording();
    HiveEditRecording::ItemCounts shopping = recording ? recording->GetShoppingItems() : HiveEditRecording::ItemCounts{};
    if (shopping.empty()) {
        Apply();
        return;
    }
    auto param = std::make_shared<UIHiveEditSubmitPopup::Param>();
    param->EditManager = this;
    param->BuyItems = std::move(shopping);
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::HiveEditSubmit), std::move(param));
}

std::string HiveEditManager::LayoutOf(DecoRoot& room, std::vector<std::string>& groupIds) const {
    Deco::ExportResult levels;
    const host::Vector3 origin = room.Position();
    room.Foreach(
        [&](Deco* deco) {
            if (deco == &room) return;
            const auto info = deco->ParseInfo<HiveDecoInfo>();
            if (info && !info->GroupId.empty()) {
                // Group members are saved by group id alone, each id once: 25 tiles of one floor
                // give one entry.
                if (std::ranges::find(groupIds, info->GroupId) == groupIds.end()) groupIds.push_back(info->GroupId);
                return;
            }
            nlohmann::ordered_json record = deco->ExportDataSelf({});
            // The room's own position is taken off, so a decoration at x 36 in a room at x 30 is
            // saved at 6 and the layout does not depend on where the room stands.
            const host::Vector3 at = deco->Position() - origin;
            record["Position"] = {{"X", DecoVector3::JsonNumber(at.x)},
                                  {"Y", DecoVector3::JsonNumber(at.y)},
                                  {"Z", DecoVector3::JsonNumber(at.z)}};
            levels[deco->TreeLevel()].push_back(std::move(record));
        },
        true);
    // What could not be built when the room was made stays saved for the next time.
    if (const HiveManager* hive = GetHiveManager())
        for (auto& [level, records] : hive->KeptRecords(&room))
            for (nlohmann::ordered_json& record : records) levels[level].push_back(std::move(record));
    // JSON keys are texts, so level 1 becomes "1"; the ordered object keeps the levels in the
    // order of the loop.
    nlohmann::ordered_json layout = nlohmann::ordered_json::object();
    for (auto& [level, records] : levels) layout[std::to_string(level)] = std::move(records);
    return layout.dump();
}

host::Task<> HiveEditManager::Apply(std::function<bool()> charge) {
    const host::Ref<HiveEditManager> self(this);
    const host::Ref<DecoRoot> room(CurrentRoom());
    if (!room) co_return;
    // A group replacement under way would be missing from what is saved.
    co_await WaitGroups(room.Get());
    if (!self || !room) co_return;

    // Worked out before any write, since the ledger is compared with the inventory as it is at the
    // call; after AddMultiItems the answer would differ. Units on the shopping list appear in
    // neither map.
    HiveEditRecording::ItemCounts removed, stored;
    if (const HiveEditRecording* recording = self->EditRecording()) recording->GetChangedInventoryItems(removed, stored);
    std::vector<std::string> groupIds;
    std::string layout = self->LayoutOf(*room, groupIds);
    const std::optional<int> index = RoomIndex(*room);
    PlayerDatabase* db = PlayerDatabase::Instance();
    if (!db || !index || !db->Hive().GetRoomModel(*index)) {
        host::Debug::LogError("HiveEditManager.Apply: the room names no saved room; nothing is saved");
    } else {
        // The payment, the inventory and the room land together: a quit never keeps one without the others.
        SaveScope one;
        // The charge runs inside the scope but ahead of the other writes, and a refusal returns
        // before the view is closed. An empty function means there is nothing to pay.
        if (charge && !charge()) {
            host::Debug::LogError("HiveEditManager.Apply: the payment was refused; nothing is saved");
            co_return;
        }
        if (!stored.empty() && !db->Inventory().AddMultiItems(stored))
            host::Debug::LogError("HiveEditManager.Apply: the decorations taken out could not be stored");
        db->Hive().UpdateRoom(*index, groupIds, std::move(layout));
        if (!removed.empty() && !db->Inventory().SubtractMultiItems(removed))
            host::Debug::LogError("HiveEditManager.Apply: the decorations placed could not be taken from the inventory");
    }
    if (UIHiveEditView* view = self->EditView()) view->Close();
}

// ---- signatures ----

HiveEditManager::RoomDataString HiveEditManager::ParseRoomToDataString(DecoRoot* room) const {
    RoomDataString signature;
    if (!room) return signature;
    const DecoRoot* current = CurrentRoom();
    room->Foreach(
        [&](Deco* deco) {
            if (deco == room || deco == current) return;
            // Each member of a group yields the same text, and the set keeps it once.
            if (std::optional<std::string> text = ParseDecoToString(deco); text && !text->empty())
                signature.insert(std::move(*text));
        },
        true);
    return signature;
}

std::optional<std::string> HiveEditManager::ParseDecoToString(const Deco* deco) {
    const auto info = deco ? deco->ParseInfo<HiveDecoInfo>() : nullptr;
    if (!info) return std::nullopt;
    // A group member returns before position and direction are read, so nothing but its group id
    // can change its signature.
    if (!info->GroupId.empty()) return info->GroupId;
    const host::Vector3 at = deco->Position();
    // Commas part the three fields and underscores the values within them: Id 1001001 with Color 2
    // begins "1001001_2,". Recolouring therefore counts as a change.
    return std::to_string(info->Id) + "_" + std::to_string(info->Color) + "," + HiveUtils::NumberText(at.x) + "_" +
           HiveUtils::NumberText(at.y) + "_" + HiveUtils::NumberText(at.z) + "," + std::to_string(deco->WorldDirect());
}

bool HiveEditManager::IsSameTwoRoomDataString(const RoomDataString& a, const RoomDataString& b) {
    // Equal sizes plus every text of a found in b make the sets equal, as a set has no repeats:
    // {A, B} and {A, C} pass the size test and fail on B.
    if (a.size() != b.size()) return false;
    return std::ranges::all_of(a, [&b](const std::string& text) { return b.contains(text); });
}

}  // namespace velmo
