/*
 * Builds the home's world and carries out changes to it. Init starts BuildWorld, which for each
 * saved room makes the root, fills it with its groups and then its decorations, and surrounds it
 * with shadows by FloodFill; a bought room takes the same path through UnlockAShadowRoom and
 * Unlock. Groups and decorations both end in CreateAndApplyADeco, which asks the area manager for
 * a place. The shadow map, the per-room replacement queue and the kept records are shared between
 * these paths. The work is done in coroutines, so refs are held across awaits and tested again
 * after them.
 */
#include "game/Scripts/Hive/HiveManager.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveDefine.h"
#include "game/Scripts/Hive/HiveRoomLayout.h"
#include "game/Scripts/Hive/HiveUtils.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/Utils/DecoSetup.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/text/Format.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

constexpr int kTileType = 220;
constexpr int kWallpaperType = 230;
constexpr int kCornerIdOffset = 100000;  // the corner piece of wallpaper 2301001 is 2401001

std::string Text(host::Vector3 v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::shared_ptr<HiveDecoInfo> MakeInfo(int id, int color, std::string groupId) {
    auto info = std::make_shared<HiveDecoInfo>();
    info->Id = id;
    info->Color = color;
    info->GroupId = std::move(groupId);
    return info;
}

// The deco type of a group id, when it is "<decoId>_<color>".
std::optional<int> GroupType(const std::string& groupId) {
    if (groupId.empty()) return std::nullopt;
    const std::vector<int> parts = tarn::utils::OxUtils::ParseStringToListInt(groupId, '_');
    // An id that is not exactly two numbers has no type, so ReplaceGroup never takes its
    // decoration for a part of the old group.
    if (parts.size() != 2) return std::nullopt;
    return UIHiveDecoFilters::GetDecoType(parts[0]);
}

}  // namespace

// ---- the world ----

void HiveManager::SetMenu(tarn::ui::UIViewManager* views, BottomMenuUI* bottomMenu) {
    _uiViewManager = views;
    _bottomMenuUI = bottomMenu;
}

host::Task<> HiveManager::Init() {
    // A second call gets a completed task even while the first build is still running; only the
    // first call's task tells when the world stands.
    if (_isInit) return host::CompletedTask();
    _isInit = true;
    _rootPosition = {0, 0};
    // The offsets must be in place before BuildWorld starts, since FloodFill walks them for each
    // room.
    _lstFloodFillPos.assign(std::begin(kFloodFillOffsets), std::end(kFloodFillOffsets));
    initTask_ = BuildWorld();
    return initTask_;
}

host::Task<> HiveManager::BuildWorld() {
    const host::Ref<HiveManager> self(this);
    const PlayerDatabase* db = PlayerDatabase::Instance();
    if (!db) {
        host::Debug::LogError("Hive Manager Init: there is no player data to build the home from");
        co_return;
    }
    const int count = db->Hive().RoomCount();
    // Without rooms there is nothing to flood from, so a single shadow without a room is put at
    // the root position as the place for the first one.
    if (count <= 0) {
        if (HiveRoomShadow* shadow = MakeShadow(_rootPosition)) {
            shadow->Setup(HiveShadowInfo{_rootPosition, {}});
            ApplyVisibility(shadow->gameObject(), true);
        }
        co_return;
    }
    host::Debug::Log(host::Format("Hive Manager Init {0}", count));
    for (int index = 0; index < count; ++index) {
        // The database is fetched anew on each round because the await at the end of the previous
        // round may have outlived it.
        db = PlayerDatabase::Instance();
        if (!db) co_return;
        const std::optional<HiveRoomCloneModel> record = db->Hive().GetRoomClone(index);
        if (!record) continue;
        DecoRoot* room = self->CreateARoom(record->Index, {static_cast<float>(record->PosX),
                                                           static_cast<float>(record->PosY), 0}, kRoomSize);
        if (!room) continue;
        self->ApplyVisibility(room->gameObject(), false);
        const host::Ref<DecoRoot> built(room);
        // The task is kept in a variable so that it can be asked after the await whether it
        // faulted; one broken room then costs a log line and not the rest of the home.
        const host::Task<> build = self->CreateAndApplyARoom(room, *record);
        co_await build;
        if (!self) co_return;
        // The room is the player's whatever stands in it: it keeps its shadow, and the others still come.
        if (build.IsFaulted())
            host::Debug::LogError(host::Format("Hive Manager Init: room {0} was not built whole; going on", index));
        self->FloodFill({static_cast<float>(record->PosX), static_cast<float>(record->PosY)}, nullptr, built.Get());
    }
    if (AreaManager* area = self->_areaManager.Get()) area->SortRoom();
    self->CheckStatusButtonPlus();
}

HiveRoomShadow* HiveManager::MakeShadow(host::Vector2 pos) {
    host::GameObject* go = Instantiate(_templateRoomShadow);
    HiveRoomShadow* shadow = go ? go->GetComponent<HiveRoomShadow>() : nullptr;
    if (!shadow) {
        host::Debug::LogError("HiveManager cannot make a shadow room from template \"" + _templateRoomShadow + "\"");
        // An object made from a template that lacks the component would otherwise stay in the
        // scene with nobody holding it.
        if (go) host::Object::Destroy(go);
        return nullptr;
    }
    go->transform()->SetParent(transform(), false);
    go->SetName("Shadow " + HiveUtils::GridKey(pos));
    shadow->SetSceneData(this, _uiViewManager.Get(), _bottomMenuUI.Get());
    // The shadow is entered under the same grid key that Shadow looks up, which is what stops
    // FloodFill from making a second one at this position. An entry whose shadow was destroyed
    // reads as null there and is overwritten here.
    _dicShadowRooms[HiveUtils::GridKey(pos)] = shadow;
    return shadow;
}

void HiveManager::ApplyVisibility(host::GameObject* go, bool shadow) const {
    // A room follows visible_ alone, while a shadow needs both flags: with visible_ true and
    // shadowsShown_ false the rooms appear and new shadows start hidden.
    if (go) go->SetActive(visible_ && (!shadow || shadowsShown_));
}

HiveRoomShadow* HiveManager::Shadow(host::Vector2 pos) const {
    const auto it = _dicShadowRooms.find(HiveUtils::GridKey(pos));
    return it == _dicShadowRooms.end() ? nullptr : it->second.Get();
}

std::vector<HiveRoomShadow*> HiveManager::Shadows() const {
    std::vector<HiveRoomShadow*> shadows;
    for (const auto& [key, shadow] : _dicShadowRooms)
        if (shadow) shadows.push_back(shadow.Get());
    return shadows;
}

void HiveManager::SetVisible(bool visible) {
    visible_ = visible;
    if (const AreaManager* area = _areaManager.Get())
        for (DecoRoot* room : area->ListRooms()) room->gameObject()->SetActive(visible);
    for (HiveRoomShadow* shadow : Shadows()) shadow->gameObject()->SetActive(visible);
}

void HiveManager::ShowShadowRooms(bool value) {
    shadowsShown_ = value;
    for (HiveRoomShadow* shadow : Shadows()) shadow->gameObject()->SetActive(value);
}

void HiveManager::TurnOffAllNotices() {
    if (AreaManager* area = _areaManager.Get()) area->TurnOffAllNotices();
}

void HiveManager::TurnOnAllNotices() {
    if (AreaManager* area = _areaManager.Get()) area->TurnOnAllNotices();
}

void HiveManager::CheckStatusButtonPlus(int oldValue, int newValue) {
    (void)oldValue;  // only the wood held now decides
    (void)newValue;
    const PlayerDatabase* db = PlayerDatabase::Instance();
    // The price row is looked up by the number of rooms owned, so with 3 rooms row 3 is asked for.
    // When no such row exists, or there is no player data, no shadow shows as buyable.
    const ConfigHiveRoomRecord* row = db ? ConfigManager::ConfigHiveRoom().GetRoomByIndex(db->Hive().RoomCount()) : nullptr;
    const bool buyable = row && db->Properties().IsEnoughWood(row->Wood);
    for (HiveRoomShadow* shadow : Shadows()) shadow->ShowBuyable(buyable);
}

void HiveManager::FloodFill(host::Vector2 pos, const HiveRoomCloneModel* roomInfo, DecoRoot* root) {
    (void)roomInfo;
    HiveRoomShadow* centre = Shadow(pos);
    // For a bought room the shadow already exists and is reused: Setup hands it the room, and from
    // then on UnlockAShadowRoom refuses this position.
    if (!centre) centre = MakeShadow(pos);
    if (centre) {
        centre->Setup(HiveShadowInfo{pos, host::Ref<DecoRoot>(root)});
        ApplyVisibility(centre->gameObject(), true);
    }
    for (const host::Vector2 offset : _lstFloodFillPos) {
        const host::Vector2 next{pos.x + offset.x, pos.y + offset.y};
        // An existing neighbour is left untouched, so one that already carries a room keeps it
        // when the flood comes from the room next to it.
        if (Shadow(next)) continue;
        if (HiveRoomShadow* shadow = MakeShadow(next)) {
            shadow->Setup(HiveShadowInfo{next, {}});
            ApplyVisibility(shadow->gameObject(), true);
        }
    }
}

// The return value says only whether the purchase was started; its outcome comes later through
// done. When false is returned, done is not called.
bool HiveManager::UnlockAShadowRoom(host::Vector2 isoPos, int woodPrice, std::function<void(bool)> done) {
    const std::string at = IsoUtils::ToText(isoPos);
    if (unlocking_) {
        host::Debug::LogError("Can not unlock room while another room is being unlocked " + at);
        return false;
    }
    const HiveRoomShadow* shadow = Shadow(isoPos);
    if (!shadow) {
        host::Debug::LogError("Can not unlock room at pos " + at);
        return false;
    }
    if (shadow->Info() && shadow->Info()->Room) {
        host::Debug::LogError("Can not unlock room because room was ready unlocked! " + at);
        return false;
    }
    const PlayerDatabase* db = PlayerDatabase::Instance();
    // This is an early check without taking anything. The wood is subtracted in Unlock, after the
    // room record exists, and can fail there if it was spent in between.
    if (!db || !db->Properties().IsEnoughWood(woodPrice)) {
        host::Debug::LogError("Can not unlock room without its price in wood " + at);
        return false;
    }
    // The flag is set before the call because Unlock may run to its end before returning; set
    // afterwards, it would stay on and block each later purchase.
    unlocking_ = true;
    Unlock(isoPos, woodPrice, std::move(done));
    return true;
}

host::Task<> HiveManager::Unlock(host::Vector2 isoPos, int woodPrice, std::function<void(bool)> done) {
    const host::Ref<HiveManager> self(this);
    // Whatever happens below, the next unlock may come once this one has ended.
    struct Release {
        host::Ref<HiveManager> manager;
        // The flag falls when the coroutine ends, thus after the room is built and not when done
        // is told of success. A done callback that asks for the next unlock at once is refused.
        ~Release() {
            if (HiveManager* m = manager.Get()) m->unlocking_ = false;
        }
    } release{self};
    const auto tell = [&done](bool added) {
        if (done) done(added);
    };

    PlayerDatabase* db = PlayerDatabase::Instance();
    std::optional<HiveRoomCloneModel> record;
    if (db) record = co_await db->Hive().SafeUnlockARoom(IsoUtils::TruncateToInt(isoPos.x), IsoUtils::TruncateToInt(isoPos.y));
    // Time has passed in the await, so the database pointer is fetched again before the record is
    // paid for.
    db = PlayerDatabase::Instance();
    if (!record || !db) {
        host::Debug::LogError("Can not unlock room: no room record could be made at pos " + IsoUtils::ToText(isoPos));
        tell(false);
        co_return;
    }
    {
        // The price, the room and the summary land together or not at all.
        SaveScope one;
        // The wood is taken before the room is saved, so a failed payment only has to drop the
        // unsaved record. A price of zero or less skips the payment and the room is saved all the
        // same.
        if (woodPrice > 0 && !db->Properties().SubtractWood(woodPrice)) {
            db->Hive().ForgetUnsavedRoom(record->Index);
            host::Debug::LogError("Can not unlock room: its wood was spent meanwhile, at pos " + IsoUtils::ToText(isoPos));
            tell(false);
            co_return;
        }
        db->Hive().SaveHiveRoom(record->Index);
        db->Hive().SaveHive();
    }
    // The save scope has closed by now, so on success the callback runs after the price and the
    // room were written together, but before the room can be seen.
    tell(true);
    if (!self) co_return;  // the menu went: the room is saved and is built with the next home

    DecoRoot* room = self->CreateARoom(record->Index, {isoPos.x, isoPos.y, 0}, kRoomSize);
    if (!room) co_return;
    self->ApplyVisibility(room->gameObject(), false);
    const host::Ref<DecoRoot> built(room);
    co_await self->CreateAndApplyARoom(room, *record);
    if (!self) co_return;
    if (AreaManager* area = self->_areaManager.Get()) area->SortRoom();
    // Only here does the shadow learn of its room. Until then it still looks unowned, and
    // unlocking_ is what keeps the same position from being bought twice.
    self->FloodFill(isoPos, nullptr, built.Get());
    // Both the wood and the room count have changed, so the remaining shadows have to be judged
    // against the next price.
    self->CheckStatusButtonPlus();
}

void HiveManager::SetEditScene(const HiveDecoEdit::Scene& scene) {
    editScene_ = scene;
    // The scene handed in may name another manager or none; this one is put in regardless.
    editScene_.hiveManager = this;
}

void HiveManager::SetTemplates(std::string deco, std::string decoRoot, std::string groupIcon) {
    _templateDeco = std::move(deco);
    _templateDecoRoot = std::move(decoRoot);
    _templateGroupIcon = std::move(groupIcon);
}

host::GameObject* HiveManager::Instantiate(const std::string& templateName) const {
    return templateName.empty() ? nullptr : host::Object::Instantiate(templateName);
}

Deco* HiveManager::MakeDeco(const std::string& templateName, int decoId) {
    host::GameObject* go = Instantiate(templateName);
    Deco* deco = go ? go->GetComponent<Deco>() : nullptr;
    if (!deco) {
        host::Debug::LogError("HiveManager cannot make a deco from template \"" + templateName + "\"");
        if (go) host::Object::Destroy(go);
        return nullptr;
    }
    go->SetActive(true);
    go->SetName(std::to_string(decoId));
    // The edit component is optional: a template without it still gives a usable decoration that
    // simply has no edit scene.
    if (auto* edit = go->GetComponent<HiveDecoEdit>()) {
        edit->SetDeco(deco);
        edit->SetAreaManager(_areaManager.Get());
        HiveDecoEdit::Scene scene = editScene_;
        // The manager is set on the copy again, because SetEditScene may not have been called
        // before the first decoration is made.
        scene.hiveManager = this;
        edit->SetScene(scene);
    }
    return deco;
}

// ---- rooms ----

DecoRoot* HiveManager::CreateARoom(int index, host::Vector3 position, host::Vector3 size) {
    host::Debug::Log(host::Format("CreateARoom {0} {1}", index, Text(position)));
    AreaManager* area = _areaManager.Get();
    // Without an area manager nothing is instantiated, so the clean-up below has an object to
    // destroy only when the template lacked the DecoRoot.
    host::GameObject* go = area ? Instantiate(_templateDecoRoot) : nullptr;
    DecoRoot* room = go ? go->GetComponent<DecoRoot>() : nullptr;
    if (!room) {
        host::Debug::LogError(area ? "HiveManager cannot make a room from template \"" + _templateDecoRoot + "\""
                                   : std::string("HiveManager has no area manager to build a room on"));
        if (go) host::Object::Destroy(go);
        return nullptr;
    }
    go->SetActive(true);
    go->SetName(std::to_string(index));
    // A room root carries its room index as the Id of its info, with colour 0 and no group id.
    DecoSetup::SetupRoom(*room, *area, MakeInfo(index, 0, {}), position, DecoSetup::RoomParameters(size, 1));
    return room;
}

// Finds or makes the room's list, dropping lists of destroyed rooms on the way. The reference is
// good only until the next call, since erasing or appending may move the entries;
// CreateAndApplyARoom therefore asks again after each await.
std::vector<HiveManager::KeptRecord>& HiveManager::RecordsOf(DecoRoot* room) {
    std::erase_if(keptRecords_, [](const RoomRecords& r) { return !r.Room; });
    for (RoomRecords& r : keptRecords_)
        if (r.Room.Get() == room) return r.Records;
    return keptRecords_.emplace_back(RoomRecords{room, {}}).Records;
}

// Gives back, by level, the saved records that have no decoration standing in the room, so that an
// export does not lose them. A record that was never built, for instance because its atlas did not
// load, is returned each time; one that was built is returned only while its decoration exists and
// hangs on no piece.
Deco::ExportResult HiveManager::KeptRecords(const DecoRoot* room) const {
    Deco::ExportResult result;
    for (const RoomRecords& r : keptRecords_) {
        if (!r.Room || r.Room.Get() != room) continue;
        for (const KeptRecord& kept : r.Records) {
            // A red decoration the player has since placed or removed is no longer this room's to keep.
            if (kept.WasBuilt && (!kept.Built || kept.Built->PieceParent())) continue;
            result[kept.Level].push_back(HiveRoomLayout::RecordJson(kept.Data));
        }
    }
    return result;
}

// The record is taken by value because the coroutine reads it after its awaits, when the caller's
// copy may be gone.
host::Task<> HiveManager::CreateAndApplyARoom(DecoRoot* root, HiveRoomCloneModel roomInfo) {
    const host::Ref<HiveManager> self(this);
    const host::Ref<DecoRoot> room(root);
    if (!room) co_return;
    // The groups are applied one after another and before the decorations, which look for a piece
    // to stand on and may need the floor or wall of a group.
    for (const std::string& groupId : roomInfo.GroupIds) {
        const host::Task<HiveGroupReplacement> group = CreateAndApplyAGroup(room.Get(), groupId);
        co_await group;
        // A faulted group makes the whole room's task fault, and none of the room's saved
        // decorations are then created.
        if (group.IsFaulted()) throw std::runtime_error("CreateAndApplyARoom: the group " + groupId + " failed");
        if (!self || !room) co_return;
    }

    host::Debug::Log(host::Format("CreateAndApplyARoom {0} {1}", roomInfo.Index, roomInfo.DecoJson));
    // The list is emptied even for a room without decorations, so that a second build does not
    // keep records from the first.
    self->RecordsOf(room.Get()).clear();
    if (roomInfo.DecoJson.empty()) co_return;
    std::string error;
    std::optional<HiveRoomLayout::Levels> levels = HiveRoomLayout::Read(roomInfo.DecoJson, &error);
    if (!levels) {
        host::Debug::LogError(host::Format("CreateAndApplyARoom {0}: the layout cannot be read: {1}", roomInfo.Index,
                                           error));
        co_return;
    }

    const host::Vector3 roomPos = room->Position();
    // Each level is awaited whole before the next begins, so a decoration can find its place on
    // one from an earlier level. Within a level the decorations are made side by side.
    for (const auto& [level, records] : *levels) {
        std::vector<host::Task<host::Ref<Deco>>> decos;
        decos.reserve(records.size());
        for (const HiveRoomLayout::Record& record : records) {
            // Saved positions are relative to the room in x and y only: in a room at (30, 0), a
            // record at (4, 6, 1) is placed at (34, 6, 1).
            const host::Vector3 at = record.Position() + host::Vector3{roomPos.x, roomPos.y, 0};
            decos.push_back(self->CreateAndApplyADeco(record.Info.GroupId, record.Info.Id, record.Info.Color,
                                                      record.Data.WorldDirect, at));
        }
        const std::vector<host::Ref<Deco>> built = co_await host::WhenAll(std::move(decos));
        if (!self || !room) co_return;
        std::vector<KeptRecord>& kept = self->RecordsOf(room.Get());
        // The results are matched to the records by index, which holds because one task was pushed
        // per record, in order, with no record skipped.
        for (std::size_t i = 0; i < records.size(); ++i) {
            const host::Ref<Deco>& deco = built[i];
            // A piece parent means the decoration found its place and the room itself now holds
            // it. The others, unbuilt or without a place, go on the kept list with their level.
            if (deco && deco->PieceParent()) continue;
            if (records[i].Info.Id <= 0) continue;  // names no decoration: nothing to keep
            kept.push_back(KeptRecord{level, records[i].Data, static_cast<bool>(deco), deco});
        }
    }
}

// ---- groups ----

host::Task<> HiveManager::WaitGroupReplacements(const DecoRoot* root) const {
    // The last task in the room's queue ends after those before it, so waiting for it covers the
    // replacements queued up to now. The test of r.Room keeps a null root from matching a
    // destroyed room.
    for (const RoomReplacements& r : replacements_)
        if (r.Room && r.Room.Get() == root) return r.Last;
    return host::CompletedTask();
}

host::Task<HiveGroupReplacement> HiveManager::CreateAndApplyAGroup(DecoRoot* root, std::string groupID) {
    const std::vector<int> ids = tarn::utils::OxUtils::ParseStringToListInt(groupID, '_');
    // A malformed id or a null room gives a result without ReplacedId, by which callers can tell
    // that nothing was touched.
    if (ids.size() != 2 || !root) co_return HiveGroupReplacement{};

    // One replacement per room at a time: this one waits for the one before it.
    const host::Ref<HiveManager> self(this);
    const host::Ref<DecoRoot> room(root);
    host::TaskCompletionSource<> done;
    // Finished queues are dropped first, so a queue found below belongs to a replacement that is
    // still running.
    std::erase_if(replacements_, [](const RoomReplacements& r) { return !r.Room || r.Last.IsCompleted(); });
    host::Task<> previous;
    auto queue = std::find_if(replacements_.begin(), replacements_.end(),
                              [&](const RoomReplacements& r) { return r.Room.Get() == root; });
    if (queue == replacements_.end()) {
        replacements_.push_back(RoomReplacements{room, done.GetTask()});
    } else {
        // The call takes the old tail to wait for and leaves its own task as the new tail, with no
        // await in between. For calls A, B and C on one room, B waits for A and C waits for B, so
        // two calls never share a predecessor.
        previous = queue->Last;
        queue->Last = done.GetTask();
    }
    co_await previous;

    HiveGroupReplacement result;
    bool failed = false;
    if (self && room) {
        const host::Task<HiveGroupReplacement> replacing = self->ReplaceGroup(room, groupID, ids[0], ids[1]);
        result = co_await replacing;
        failed = replacing.IsFaulted();
    }
    // The task is completed on failure and on a vanished room as well, and before the throw;
    // otherwise the next replacement in the queue would wait forever.
    done.SetResult();
    if (failed) throw std::runtime_error("CreateAndApplyAGroup: replacing by the group " + groupID + " failed");
    co_return result;
}

host::Task<HiveGroupReplacement> HiveManager::ReplaceGroup(host::Ref<DecoRoot> room, std::string groupID, int decoID,
                                                           int colorID) {
    const host::Ref<HiveManager> self(this);
    const int type = UIHiveDecoFilters::GetDecoType(decoID);
    HiveGroupReplacement result;
    // The id starts as empty text, not as none: from here on the replacement counts as done even
    // if no old group is found.
    result.ReplacedId = std::string();

    std::vector<host::Ref<Deco>> old;
    room->Foreach(
        [&](Deco* deco) {
            const auto info = deco->ParseInfo<HiveDecoInfo>();
            // The match is by type and not by id, so a wallpaper gives way to another wallpaper
            // while the floor tiles stay.
            if (!info || GroupType(info->GroupId) != type) return;
            // The matches are only collected here and removed afterwards, because removing them
            // would change the tree while it is being walked.
            old.emplace_back(deco);
            result.ReplacedId = info->GroupId;
        },
        true);
    std::vector<host::Ref<Deco>> kept;
    // RemoveOnlySelf hands back what stood on the removed decoration; these wait in kept until the
    // new group is there to carry them.
    for (const host::Ref<Deco>& deco : old)
        for (Deco* standing : deco->RemoveOnlySelf()) kept.emplace_back(standing);
    // A decoration of the old group standing on another one went with it.
    std::erase_if(kept, [&](const host::Ref<Deco>& deco) { return std::ranges::find(old, deco) != old.end(); });

    const host::Vector3 roomPos = room->Position();
    // A configured layout takes precedence; without one the pieces are laid out from the id and
    // its type.
    const ConfigHiveDecoGroupRecord* configured = ConfigManager::ConfigHiveDecoGroup().GetDecoGroupById(groupID);
    const DecoDataLevels* layout = configured ? configured->Data() : nullptr;
    if (layout)
        co_await ImportGroupFromJson(roomPos, groupID, decoID, *layout);
    else
        co_await ImportGroupFromId(roomPos, groupID, decoID, colorID, type);
    // The old group is already out at this point, so the result still names it.
    if (!self || !room) co_return result;

    AreaManager* area = self->_areaManager.Get();
    // Places are searched only now, with the new group standing. Each decoration is applied before
    // the next one is tried, so a later one meets those already put back.
    for (const host::Ref<Deco>& deco : kept) {
        if (!deco) continue;
        const std::optional<AreaManager::MoveData> place = area ? area->Move(deco.Get()) : std::nullopt;
        if (place && place->piece) {
            deco->Apply(place->piece, &place->overlapPieces);
            continue;
        }
        // The infos are gathered before Remove, while the decoration and whatever stands on it can
        // still be walked; the caller books them back from this list.
        deco->Foreach(
            [&](Deco* gone) {
                if (const auto info = gone->ParseInfo<HiveDecoInfo>()) result.Removed.push_back(*info);
            },
            true);
        deco->Remove();
    }
    co_return result;
}

host::Task<> HiveManager::ImportGroupFromJson(host::Vector3 roomPos, std::string groupID, int decoID,
                                              DecoDataLevels data) {
    (void)decoID;  // the layout names its own decorations and colours
    std::vector<host::Task<host::Ref<Deco>>> decos;
    for (const auto& [level, records] : data) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const DecoDataArray& record = records[i];
            std::string error;
            // A record whose info cannot be read is logged and skipped, and the rest of the group
            // is still built.
            std::optional<HiveDecoInfo> info = HiveDecoInfo::FromJson(record.Info.value_or(std::string()), &error);
            if (!info) {
                host::Debug::LogError(host::Format("ConfigHiveDecoGroup {0}: level {1} record {2}: {3}", groupID,
                                                   level, i, error));
                continue;
            }
            // A record without a position lands on the room's own position, height included; with
            // one, the room adds only x and y and the height comes from the record.
            const host::Vector3 at = record.Position
                                         ? record.Position->ToVector3() + host::Vector3{roomPos.x, roomPos.y, 0}
                                         : roomPos;
            // All levels go into one batch and are awaited together below, unlike the decorations
            // of a saved room, which come level by level.
            decos.push_back(CreateAndApplyADeco(groupID, info->Id, info->Color, record.WorldDirect, at));
        }
    }
    co_await host::WhenAll(std::move(decos));
}

host::Task<> HiveManager::ImportGroupFromId(host::Vector3 roomPos, std::string groupID, int decoID, int colorID,
                                            int decoType) {
    struct Piece {
        int decoId;
        float x, y, z;
        int direct;
    };
    std::vector<Piece> pieces;
    const auto step = static_cast<float>(HiveDefine::TileSize);
    // Tiles cover the room as a square grid: i = 2 and j = 1 puts a tile two steps in x and one
    // step in y from the room's position, at height 0. A type that is neither tile nor wallpaper
    // yields no pieces, and the group stays empty.
    if (decoType == kTileType) {
        for (int i = 0; i < HiveDefine::RoomSize; ++i)
            for (int j = 0; j < HiveDefine::RoomSize; ++j) pieces.push_back({decoID, step * i, step * j, 0, 0});
    } else if (decoType == kWallpaperType) {
        // One wall gets five pieces along y = 29, facing direct 1, and the other four along x =
        // 29, facing direct 0. With a step of 6 those four stand at y = 0, 6, 12 and 18, and the
        // corner piece fills the fifth place at y = 24.
        for (int k = 0; k < 5; ++k) pieces.push_back({decoID, step * k, 29, 1, 1});
        for (int k = 0; k < 4; ++k) pieces.push_back({decoID, 29, step * k, 1, 0});
        pieces.push_back({decoID + kCornerIdOffset, 29, 24, 1, 0});
    }
    std::vector<host::Task<host::Ref<Deco>>> decos;
    decos.reserve(pieces.size());
    for (const Piece& p : pieces)
        decos.push_back(
            CreateAndApplyADeco(groupID, p.decoId, colorID, p.direct, {roomPos.x + p.x, roomPos.y + p.y, p.z}));
    co_await host::WhenAll(std::move(decos));
}

// ---- decorations ----

host::Task<host::Ref<Deco>> HiveManager::CreateAndApplyADeco(std::string groupId, int decoId, int colorId, int direct,
                                                             host::Vector3 isoPos) {
    const host::Ref<HiveManager> self(this);
    const host::Ref<Deco> deco = co_await CreateADeco(decoId, colorId);
    // An empty ref tells the caller that nothing was created; CreateAndApplyARoom then keeps the
    // saved record instead.
    if (!deco || !self) co_return host::Ref<Deco>();
    deco->Info = MakeInfo(decoId, colorId, std::move(groupId));
    deco->SetWorldDirect(direct);
    // Direction and position are set before the search for a place, because Move is given nothing
    // but the decoration itself.
    deco->SetPosition(isoPos);
    AreaManager* area = self->_areaManager.Get();
    // With no area manager, no place, or a place without a piece, the decoration stays where it
    // is, coloured and without a piece parent. It is still returned, and the missing parent is how
    // CreateAndApplyARoom recognises it.
    const std::optional<AreaManager::MoveData> place = area ? area->Move(deco.Get()) : std::nullopt;
    if (place && place->piece)
        deco->Apply(place->piece, &place->overlapPieces);
    else if (host::SpriteRenderer* sprite = deco->Spr())
        sprite->SetColor(kNoPlaceColor);
    co_return deco;
}

host::Task<host::Ref<VelmoAtlas>> HiveManager::LoadThemeAtlas(int decoId) {
    const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(decoId);
    if (!row) {
        host::Debug::LogError(host::Format("Config is Null - Id: {0}", decoId));
        co_return host::Ref<VelmoAtlas>();
    }
    // The theme id is copied out so that the config row need not be touched again after the await.
    const int themeId = row->ThemeId;
    const host::Ref<HiveManager> self(this);
    host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(std::to_string(themeId));
    if (!self) co_return host::Ref<VelmoAtlas>();  // the scene went while the atlas loaded
    if (!atlas) host::Debug::LogError(host::Format("Atlas is Null - ThemeId: {0}", themeId));
    co_return atlas;
}

host::Task<host::Ref<Deco>> HiveManager::CreateADeco(int decoId, int colorId) {
    const host::Ref<HiveManager> self(this);
    const host::Ref<VelmoAtlas> atlas = co_await LoadThemeAtlas(decoId);
    // The row is looked up again instead of being carried over the await in LoadThemeAtlas, which
    // may have suspended for the whole loading of the atlas.
    const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(decoId);
    if (!self || !atlas || !row) co_return host::Ref<Deco>();
    const DecoParameters parameters = DecoSetup::DecoParametersOf(*row, colorId, *atlas);

    Deco* deco = self->MakeDeco(self->_templateDeco, decoId);
    if (!deco) co_return host::Ref<Deco>();
    deco->SetAreaManager(self->_areaManager.Get());
    deco->SetupParameters(parameters);
    co_return host::Ref<Deco>(deco);
}

host::Task<host::Ref<Deco>> HiveManager::CreateAGroupIcon(int decoId, int colorId) {
    const host::Ref<HiveManager> self(this);
    const host::Ref<VelmoAtlas> atlas = co_await LoadThemeAtlas(decoId);
    const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(decoId);
    if (!self || !atlas || !row) co_return host::Ref<Deco>();
    const DecoParameters full = DecoSetup::DecoParametersOf(*row, colorId, *atlas);
    // The icon takes only the sorting layer, the FL size and sprite, and the collider layer; the
    // other parameters keep their defaults.
    DecoParameters parameters;
    parameters.SortingLayerName = full.SortingLayerName;
    parameters.FLSize = full.FLSize;
    parameters.FLSprite = full.FLSprite;
    parameters.ColliderLayer = full.ColliderLayer;

    Deco* icon = self->MakeDeco(self->_templateGroupIcon, decoId);
    if (!icon) co_return host::Ref<Deco>();
    // Unlike CreateADeco, this gives the Deco no area manager: the icon is never applied to a
    // piece. Its Info is not assigned here either, and HiveGroupIconEdit discards an icon without
    // one when it is dropped, so the caller has to set it.
    icon->SetupParameters(parameters);
    co_return host::Ref<Deco>(icon);
}

}  // namespace velmo
