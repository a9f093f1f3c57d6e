/*
 * Sorts the decorations of one room into overlapping lists. Setup empties the lists, then runs the
 * tile, carpet and indoor passes; each pass picks out its sorting layer with DecosOfRoomAtLayer
 * and appends the result to LstAllInRoom. Carpets, indoor decorations and what stands on walls go
 * through ProcessAnIndoor, which decides by the static flag between scenery and decorations to
 * fill. The passes do not look for duplicates, so running one again outside Setup repeats its
 * entries in LstAllInRoom. The lists hold plain pointers that nothing here deletes.
 */
#include "game/Scripts/GamePlay/SceneController/Theme/RoomDeco.h"

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Configs/Decos/DemoSortingLayerName.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"

namespace velmo {

namespace {

void Append(std::vector<QLXDeco*>& to, const std::vector<QLXDeco*>& from) { to.insert(to.end(), from.begin(), from.end()); }

// A decoration without readable DecoInfo counts as not static, so ProcessAnIndoor puts it among
// those to fill.
bool IsStatic(const QLXDeco* deco) {
    const auto info = deco->ParseInfo<DecoInfo>();
    return info && info->IsStatic;
}

// Falls back to 0 when there is no DecoInfo; ProcessIndoors uses the result both for the config
// lookup and in its log line.
int IdOf(const QLXDeco* deco) {
    const auto info = deco->ParseInfo<DecoInfo>();
    return info ? info->Id : 0;
}

}  // namespace

std::vector<QLXDeco*> RoomDeco::DecosOfRoomAtLayer(DecoRoot* room, const std::string& layer) {
    std::vector<QLXDeco*> decos;
    if (!room) return decos;
    for (const auto& piece : room->LstAreaPieces) {
        if (!piece || piece->SortingLayerName != layer) continue;
        for (Deco* child : piece->LstChilds())
            if (auto* deco = dynamic_cast<QLXDeco*>(child)) decos.push_back(deco);
    }
    return decos;
}

void RoomDeco::Setup(DecoRoot* room) {
    CLearData();
    ProcessTiles(room);
    ProcessCarpets(room);
    ProcessIndoors(room);
}

void RoomDeco::CLearData() {
    LstAllInRoom.clear();
    LstCurShadows.clear();
    LstAllNeedFillShadow.clear();
    LstIndoorStatics.clear();
    LstTiles.clear();
    LstWalls.clear();
}

void RoomDeco::ProcessTiles(DecoRoot* room) {
    LstTiles = DecosOfRoomAtLayer(room, CellConverter::KeyText(DemoSortingLayerName::Tile));
    Append(LstAllInRoom, LstTiles);
    LogDebug("alter process tile ------------------");
}

void RoomDeco::ProcessCarpets(DecoRoot* room) {
    const std::vector<QLXDeco*> carpets = DecosOfRoomAtLayer(room, CellConverter::KeyText(DemoSortingLayerName::Carpet));
    Append(LstAllInRoom, carpets);
    for (QLXDeco* carpet : carpets) ProcessAnIndoor(carpet, true);
    LogDebug("after process Carpets ------------------");
}

void RoomDeco::ProcessIndoors(DecoRoot* room) {
    const std::vector<QLXDeco*> indoors = DecosOfRoomAtLayer(room, CellConverter::KeyText(DemoSortingLayerName::Indoor));
    // The whole layer is listed before the collider layers are looked up, so a decoration that is
    // only logged below is still in LstAllInRoom.
    Append(LstAllInRoom, indoors);
    for (QLXDeco* deco : indoors) {
        const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(IdOf(deco));
        // An id missing from the table is treated as collider layer None and ends in the logging
        // branch.
        const DemoColliderLayer layer = row ? row->ColliderLayer : DemoColliderLayer::None;
        if (layer == DemoColliderLayer::Wallpaper) {
            ProcessAWall(deco);
        } else if (layer == DemoColliderLayer::Indoor) {
            ProcessAnIndoor(deco, true);
            std::queue<Deco*> queue;
            GetDecoChildsToQueue(deco, queue);
            for (; !queue.empty(); queue.pop()) {
                auto* child = dynamic_cast<QLXDeco*>(queue.front());
                // A plain Deco is skipped, but its descendants are already in the queue and still
                // get their turn.
                if (!child) continue;
                LstAllInRoom.push_back(child);
                ProcessAnIndoor(child, false);
            }
        } else {
            host::Debug::Log(host::Format("Not indoor deco: ID {0}, collider layer {1}", IdOf(deco),
                                          CellConverter::KeyText(layer)));
        }
    }
    LogDebug("finish setup decos");
}

// Only the wall's direct children are passed on, with onFloor true, so a child that is not static
// lands in both shadow lists.
void RoomDeco::ProcessAWall(QLXDeco* wall) {
    if (!wall) return;
    LstWalls.push_back(wall);
    for (const auto& piece : wall->LstAreaPieces)
        if (piece)
            for (Deco* child : piece->LstChilds())
                if (auto* deco = dynamic_cast<QLXDeco*>(child)) ProcessAnIndoor(deco, true);
}

void RoomDeco::ProcessAnIndoor(QLXDeco* deco, bool onFloor) {
    if (!deco) return;
    if (IsStatic(deco)) {
        LstIndoorStatics.push_back(deco);
        return;
    }
    LstAllNeedFillShadow.push_back(deco);
    if (onFloor) LstCurShadows.push_back(deco);
}

// Pushes a child before descending into it, so a child A holding A1, with a sibling B, gives the
// order A, A1, B. The deco itself is not pushed, and the recursion ends at decorations without
// children.
void RoomDeco::GetDecoChildsToQueue(Deco* deco, std::queue<Deco*>& queue) {
    if (!deco) return;
    for (const auto& piece : deco->LstAreaPieces) {
        if (!piece) continue;
        for (Deco* child : piece->LstChilds()) {
            queue.push(child);
            GetDecoChildsToQueue(child, queue);
        }
    }
}

void RoomDeco::LogDebug(const std::string& detail) const {
    if (!_needLogDebug) return;
    host::Debug::Log(host::Format("{0}:", detail));
    host::Debug::Log(host::Format("all: {0}, curShadow {1}, all need fill {2}, static {3}, tile {4}, wall {5}.",
                                  LstAllInRoom.size(), LstCurShadows.size(), LstAllNeedFillShadow.size(),
                                  LstIndoorStatics.size(), LstTiles.size(), LstWalls.size()));
}

}  // namespace velmo
