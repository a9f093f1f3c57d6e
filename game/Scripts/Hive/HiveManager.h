#pragma once
// HiveManager: the player's home on the menu scene's isometric world: every owned room, and around them
// the shadow rooms, the grid places where the next room can be bought with wood. The world is built once,
// the first time the home view opens (Init); the other menu views hide it (SetVisible). A shadow is turned
// into a room by UnlockAShadowRoom, one at a time: the room's record, the home's summary and the wood it
// costs reach the store together, before the room is drawn, so a quit at any moment loses neither.
//
//   hive->Init();                                            // once; later calls do nothing
//   if (hive->UnlockAShadowRoom({19, 49}, price)) Close();   // false: refused, nothing charged
//
// It builds home rooms from their saved records: the room shell with its three floors, its groups (the
// floor tiles and the wallpaper, one group of each deco type) and the decorations of its layout, level by
// level so that everything stands on what was placed before it. The catalogue creates single decorations and group icons through it.
//
//   DecoRoot* room = hive->CreateARoom(record.Index, {record.PosX, record.PosY, 0}, {30, 30, 0});
//   co_await hive->CreateAndApplyARoom(room, record);
//   HiveGroupReplacement swap = co_await hive->CreateAndApplyAGroup(room, "2301003_1");
//
// Decorations load their theme atlas first, so building spans frames: every step checks its Refs after
// each wait, and a room or manager that goes meanwhile (the menu left) ends the build quietly. A
// decoration without a table row or atlas is logged and left out; one that no piece accepts stays red and
// unplaced outside every room. Either way its saved record is kept (KeptRecords) for the room's next
// layout, so nothing saved is lost. Replacements of one room's group run one at a time, in call order.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveGroupReplacement.h"
#include "game/Scripts/Hive/HiveRoomShadow.h"
#include "game/Scripts/Hive/IHiveManager.h"
#include "game/Scripts/Network/Models/HiveRoomCloneModel.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace tarn::ui {
class UIViewManager;
}

namespace velmo {

class BottomMenuUI;

class HiveManager : public IHiveManager {
public:
    // The colour of a decoration that found no place.
    static constexpr host::Color kNoPlaceColor{1, 0, 0, 1};
    // A room's size on the grid, and its neighbours' offsets in the order they are filled.
    static constexpr host::Vector3 kRoomSize{30, 30, 0};
    static constexpr host::Vector2 kFloodFillOffsets[] = {{49, 19}, {19, 49}, {-49, -19},
                                                          {-19, -49}, {30, -30}, {-30, 30}};

    // ---- scene data ----
    void SetAreaManager(AreaManager* manager) { _areaManager = manager; }
    AreaManager* GetAreaManager() const { return _areaManager.Get(); }
    // Registered template names: an ordinary decoration (a Deco), a room (a DecoRoot), a group icon (a Deco).
    void SetTemplates(std::string deco, std::string decoRoot, std::string groupIcon);
    // The template of a shadow room (a HiveRoomShadow), and what each shadow hands a tap on to.
    void SetShadowTemplate(std::string roomShadow) { _templateRoomShadow = std::move(roomShadow); }
    void SetMenu(tarn::ui::UIViewManager* views, BottomMenuUI* bottomMenu);
    // What the editing of every decoration and group icon made from now on works with (this manager
    // included as its hive manager).
    void SetEditScene(const HiveDecoEdit::Scene& scene);

    // ---- the world ----
    // Starts building the world from the saved home: each room in turn (a room that fails is logged and
    // the next one built), each with its ring of shadows; with no room one shadow at (0, 0). Only the
    // first call does anything; the task is that build's (callers need not wait for it).
    host::Task<> Init();
    bool IsInit() const { return _isInit; }
    // Shows or hides every room and every shadow, and the ones built later too.
    void SetVisible(bool visible) override;
    bool Visible() const override { return visible_; }
    // Shows or hides the shadows only (edit mode hides them); kept for shadows made later.
    void ShowShadowRooms(bool value);
    // The notice badges of every decoration of every room; nothing without an area manager.
    void TurnOffAllNotices();
    void TurnOnAllNotices();
    // Every shadow's badge from the next room's price: buyable with enough wood, else not enough (also
    // when every room is bought). The arguments are the currency events' and are not read.
    void CheckStatusButtonPlus(int oldValue = 0, int newValue = 0);
    // The shadow at `pos` (made when missing) holds `root`; each missing neighbour becomes a buyable
    // shadow, existing ones stay as they are. `roomInfo` is not read.
    void FloodFill(host::Vector2 pos, const HiveRoomCloneModel* roomInfo, DecoRoot* root);
    // Starts turning the shadow at `isoPos` into the next room for `woodPrice` wood, and says whether it
    // was accepted. Refused, with a log line: another unlock still under way, no shadow there, a shadow
    // that holds a room, or too little wood. Once accepted: the room's record is made (its default
    // layout loaded), then in one frame the wood is taken and the room and the summary are saved in one
    // batch, then the room is built, sorted and ringed with shadows, and the badges refreshed. An unlock
    // whose record cannot be made, or whose wood is gone meanwhile, charges nothing and adds no room.
    // `done` hears whether the room was added.
    bool UnlockAShadowRoom(host::Vector2 isoPos, int woodPrice, std::function<void(bool)> done = {});
    bool IsUnlocking() const { return unlocking_; }

    // The shadow under the position's grid key; none when there is none.
    HiveRoomShadow* Shadow(host::Vector2 pos) const;
    // Every shadow, by grid key.
    std::vector<HiveRoomShadow*> Shadows() const;

    // ---- rooms ----
    // A room shell named by its index, standing at the position on nothing, with its Tile, Carpet (one
    // unit smaller) and Indoor floors and the info {Id = index}, added to the area manager. None without
    // an area manager or a room template.
    DecoRoot* CreateARoom(int index, host::Vector3 position, host::Vector3 size);
    // The room's groups one after another, then its layout level by level (each level's decorations built
    // together). A layout that cannot be read is logged and only the groups stand.
    host::Task<> CreateAndApplyARoom(DecoRoot* root, HiveRoomCloneModel roomInfo);
    // The room's saved records of its last build that are not in its tree: decorations that could not be
    // built and those still standing red outside every room, by level, positions relative to the room.
    Deco::ExportResult KeptRecords(const DecoRoot* room) const;

    // ---- groups ----
    // Replaces the room's group of the same deco type by the group "<decoId>_<color>": the old group's
    // decorations go, what stood or hung on them is placed again on the new one where it finds a place and
    // removed (and handed back in Removed) where not. The configured layout of ConfigHiveDecoGroup wins
    // over the built-in one. A malformed id (or no room) changes nothing and gives no ReplacedId. Waits
    // for the room's earlier replacements first.
    host::Task<HiveGroupReplacement> CreateAndApplyAGroup(DecoRoot* root, std::string groupID);
    // Completes when every replacement started so far on the room has finished.
    host::Task<> WaitGroupReplacements(const DecoRoot* root) const;
    // The group from a configured layout: every record with the group's id, at its position plus the
    // room's x and y (the room's position without one).
    host::Task<> ImportGroupFromJson(host::Vector3 roomPos, std::string groupID, int decoID, DecoDataLevels data);
    // The built-in layout of the deco type: 25 tiles for 220, nine wallpaper pieces and the corner
    // (decoID + 100000) for 230, nothing for any other type.
    host::Task<> ImportGroupFromId(host::Vector3 roomPos, std::string groupID, int decoID, int colorID, int decoType);

    // ---- decorations ----
    // One decoration with its info, direction and iso position, placed where the area manager gives it a
    // piece, else red and unplaced. None when it could not be created.
    host::Task<host::Ref<Deco>> CreateAndApplyADeco(std::string groupId, int decoId, int colorId, int direct,
                                                    host::Vector3 isoPos);
    // The decoration of the table row in that colour from its theme atlas, unplaced and without info. None,
    // with "Config is Null - Id: {0}" or "Atlas is Null - ThemeId: {0}", when the row or atlas is missing.
    host::Task<host::Ref<Deco>> CreateADeco(int decoId, int colorId);
    // The icon that stands for a group while it is dragged: only the row's layer, size, front sprite and
    // collider layer; it offers no surface and stands on none.
    host::Task<host::Ref<Deco>> CreateAGroupIcon(int decoId, int colorId);

private:
    // A saved record the room's tree does not hold; Built is the red decoration made for it when one
    // could be made.
    struct KeptRecord {
        int Level = 0;
        DecoDataArray Data;
        bool WasBuilt = false;
        host::Ref<Deco> Built;
    };
    struct RoomRecords {
        host::Ref<DecoRoot> Room;
        std::vector<KeptRecord> Records;
    };
    struct RoomReplacements {
        host::Ref<DecoRoot> Room;
        host::Task<> Last;
    };

    host::Task<> BuildWorld();
    host::Task<> Unlock(host::Vector2 isoPos, int woodPrice, std::function<void(bool)> done);
    // A shadow from the template under the manager, stored under the position's key; none (logged)
    // without a template.
    HiveRoomShadow* MakeShadow(host::Vector2 pos);
    // A new room or shadow takes the visibility set last.
    void ApplyVisibility(host::GameObject* go, bool shadow) const;

    // The replacement itself, once the room's turn has come.
    host::Task<HiveGroupReplacement> ReplaceGroup(host::Ref<DecoRoot> room, std::string groupID, int decoID,
                                                  int colorID);
    // The table row and theme atlas of a decoration, logged when missing; none then.
    host::Task<host::Ref<VelmoAtlas>> LoadThemeAtlas(int decoId);
    host::GameObject* Instantiate(const std::string& templateName) const;
    // A copy of the template, active and named by the deco id; none (logged) when it holds no Deco.
    Deco* MakeDeco(const std::string& templateName, int decoId);
    std::vector<KeptRecord>& RecordsOf(DecoRoot* room);

    host::Ref<AreaManager> _areaManager;
    std::string _templateDeco;
    std::string _templateDecoRoot;
    std::string _templateGroupIcon;
    std::string _templateRoomShadow;
    HiveDecoEdit::Scene editScene_;
    host::Ref<tarn::ui::UIViewManager> _uiViewManager;
    host::Ref<BottomMenuUI> _bottomMenuUI;
    std::vector<host::Vector2> _lstFloodFillPos;
    host::Vector2 _rootPosition;
    std::map<std::string, host::Ref<HiveRoomShadow>> _dicShadowRooms;
    bool _isInit = false;
    host::Task<> initTask_;
    bool visible_ = true;
    bool shadowsShown_ = true;
    bool unlocking_ = false;
    std::vector<RoomRecords> keptRecords_;
    std::vector<RoomReplacements> replacements_;
};

}  // namespace velmo
