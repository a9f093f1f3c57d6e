/*
 * Turns colour ids into table lookups and sprite names, orders decorations for dealing
 * silhouettes, and walks the decoration tree. Sorting is split in two: callers reduce their items
 * to plain keys, FarToNearOrder sorts indices over those keys, and Reordered applies the result,
 * so decorations and shadows follow one rule. The tree alternates between decorations and area
 * pieces, and the walks skip null pieces. Nothing is kept between calls; the pointers returned are
 * the ones found in the lists and tables.
 */
#include "game/Scripts/Utils/QLXDecoUtil.h"

#include <cmath>
#include <numeric>

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/core/Debug.h"
#include "host/text/NumberFormat.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"

namespace velmo {

namespace {
// A size as C# prints it: whole numbers without decimals.
std::string SizeText(float size) {
    return host::NumberFormat::Format(size, "G").value_or("0");
}
}  // namespace

std::string QLXDecoUtil::GetDecoColorId(int decoId, int color) {
    if (decoId <= 0 || color < 0) return {};
    return std::to_string(decoId) + "_" + std::to_string(color);
}

// Colour 0 is the plain look and has no suffix: (12, 0) gives "12" here, while GetDecoColorId
// gives "12_0" for the same pair.
std::string QLXDecoUtil::GetDecoColorSpriteName(int decoId, int color) {
    if (decoId <= 0 || color < 0) return {};
    return color == 0 ? std::to_string(decoId) : GetDecoColorId(decoId, color);
}

// The id is looked up as a whole in the table, not split at the underscore, so well-formed text
// without a row still gives 0. GetDecoColorId refuses decoId 0, which leaves 0 free to mean none.
int QLXDecoUtil::GetOriginDecoId(const std::string& decoColorId) {
    if (decoColorId.empty()) return 0;
    const ConfigDecoColorRecord* record = ConfigManager::ConfigDecoColor().GetDecoColorById(decoColorId);
    if (!record) {
        host::Debug::Log("Null decoColorRecord " + decoColorId);
        return 0;
    }
    return record->DecoId;
}

const ConfigDecoRecord* QLXDecoUtil::GetOriginDecoRecord(const std::string& decoColorId) {
    if (decoColorId.empty()) return nullptr;
    return ConfigManager::ConfigDeco().GetDecoById(GetOriginDecoId(decoColorId));
}

std::string QLXDecoUtil::GetShadowSpriteName(float sizeX, float sizeY, float sizeZ, bool isWall) {
    if (isWall) return "w_" + SizeText(sizeY) + "_" + SizeText(sizeZ);
    // Larger side first, so footprints 1 by 2 and 2 by 1 share the sprite "2_1". The wall form
    // above keeps y before z, and x plays no part in it.
    return SizeText(std::max(sizeX, sizeY)) + "_" + SizeText(std::min(sizeX, sizeY));
}

std::vector<std::size_t> QLXDecoUtil::FarToNearOrder(const std::vector<FarToNearKey>& keys) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Keys (floor, z 0, xy 5), (wall, z 2, xy 1), (floor, z 0, xy 7) give the order 1, 2, 0: the
    // wall item leads despite its z, then the larger xy wins the tie on z. Equal keys compare
    // false both ways, as the sort requires, and keep their list order.
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        const FarToNearKey& ka = keys[a];
        const FarToNearKey& kb = keys[b];
        if (ka.wallHang != kb.wallHang) return ka.wallHang;
        if (ka.z != kb.z) return ka.z < kb.z;
        return ka.xy > kb.xy;
    });
    return order;
}

std::vector<Deco*> QLXDecoUtil::SortFarToNear(const std::vector<Deco*>& decos) {
    std::vector<FarToNearKey> keys;
    keys.reserve(decos.size());
    for (const Deco* deco : decos) {
        // A null entry sorts as a floor item at the default position and stays in the result, so
        // the output is as long as the input.
        const host::Vector3 p = deco ? deco->Position() : host::Vector3();
        keys.push_back({deco && deco->IsWallHang, p.z, p.x + p.y});
    }
    return Reordered(decos, FarToNearOrder(keys));
}

float QLXDecoUtil::GetDeltaFlSize(const IDecoShadow& a, const IDecoShadow& b) {
    const host::Vector3 sa = a.DecoFLIsoSize();
    const host::Vector3 sb = b.DecoFLIsoSize();
    // The side compared depends on each item's own placement: a floor item with x 2, y 1 against a
    // wall item with y 1, z 3 gives 0 + |2 - 3| = 1.
    const float side_a = a.DecoIsWallHang() ? sa.z : sa.x;
    const float side_b = b.DecoIsWallHang() ? sb.z : sb.x;
    return std::fabs(sa.y - sb.y) + std::fabs(side_a - side_b);
}

void QLXDecoUtil::GetDecoChildsToQueue(const Deco* deco, std::queue<Deco*>& queue) {
    if (!deco) return;
    for (const auto& piece : deco->LstAreaPieces) {
        if (!piece) continue;
        for (Deco* child : piece->LstChilds()) queue.push(child);
    }
}

std::vector<Deco*> QLXDecoUtil::GetAllDecos(const AreaManager* areaManager) {
    std::vector<Deco*> result;
    if (!areaManager) return result;
    std::queue<Deco*> queue;
    for (const DecoRoot* room : areaManager->ListRooms()) {
        for (const auto& piece : room->LstAreaPieces) {
            if (!piece) continue;
            for (Deco* child : piece->LstChilds()) queue.push(child);
            // Emptying the queue before the next piece keeps each piece's subtree together in the
            // result. Nothing marks visited decorations, so the walk ends only because the data is
            // a tree; a decoration placed below itself would loop forever.
            while (!queue.empty()) {
                Deco* deco = queue.front();
                queue.pop();
                result.push_back(deco);
                GetDecoChildsToQueue(deco, queue);
            }
        }
    }
    return result;
}

std::vector<Deco*> QLXDecoUtil::GetAllDecosInRoomAtLayer(const DecoRoot* room, DemoSortingLayerName layer) {
    std::vector<Deco*> result;
    if (!room) return result;
    const std::string name = CellConverter::KeyText(layer);
    for (const auto& piece : room->LstAreaPieces) {
        // Layers are matched by text, so a piece belongs only if its stored name equals the
        // enumeration name exactly.
        if (!piece || piece->SortingLayerName != name) continue;
        for (Deco* child : piece->LstChilds()) result.push_back(child);
    }
    return result;
}

}  // namespace velmo
