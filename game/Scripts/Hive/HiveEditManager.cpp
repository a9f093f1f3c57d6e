#include "game/Scripts/Hive/HiveEditManager.h"

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"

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

void HiveEditManager::Start() {}

bool HiveEditManager::SetCurrent(HiveDecoEdit* decoEdit, std::optional<std::string> groupId, bool isRemove) {
    (void)isRemove;
    Current_ = decoEdit;
    CurrentGroupId_ = std::move(groupId);
    OnChangeCurrentEvent.Invoke();
    return true;
}

void HiveEditManager::OnBackgroundClick() { SetCurrent(nullptr, std::nullopt, false); }

void HiveEditManager::OpenEdit(DecoRoot* room) { CurrentRoom_ = room; }

void HiveEditManager::ExitEdit() {}

bool HiveEditManager::HasChange() const { return false; }

host::Task<> HiveEditManager::Reset() { return host::CompletedTask(); }

void HiveEditManager::Empty() {}

void HiveEditManager::RequestApply() {}

host::Task<> HiveEditManager::Apply() { return host::CompletedTask(); }

HiveEditManager::RoomDataString HiveEditManager::ParseRoomToDataString(DecoRoot* room) const {
    (void)room;
    return {};
}

std::optional<std::string> HiveEditManager::ParseDecoToString(const Deco* deco) {
    (void)deco;
    return std::nullopt;
}

bool HiveEditManager::IsSameTwoRoomDataString(const RoomDataString& a, const RoomDataString& b) { return a == b; }

}  // namespace velmo
