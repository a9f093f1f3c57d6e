#pragma once
// QLXDecoUtil: the decoration rules the turn modes and the room builder share: coloured ids and sprite
// names, the far-to-near order in which silhouettes are dealt, decoys of a similar size, generic silhouette
// sprite names, and walks over a room's decoration tree.
//
//   std::vector<QLXDecoShadow*> order = QLXDecoUtil::SortFarToNear(shadows);
//   std::vector<QLXDecoShadow*> decoys = QLXDecoUtil::GetSizeNearly(shadows, target, 3, &dealt);
//   std::string sprite = QLXDecoUtil::GetShadowSpriteName(2, 1, 1, false);   // "2_1"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <queue>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/Scripts/Configs/Decos/ConfigDeco.h"
#include "game/Scripts/Configs/Decos/DemoSortingLayerName.h"
#include "game/Scripts/Utils/IDecoShadow.h"
#include "host/math/Vector3.h"

namespace velmo {

class AreaManager;
class Deco;
class DecoRoot;

class QLXDecoUtil {
public:
    // ---- ids and sprite names ----
    // "<decoId>_<color>"; empty for a decoId of 0 or less or a color below 0.
    static std::string GetDecoColorId(int decoId, int color);
    // "<decoId>" for color 0, "<decoId>_<color>" above; empty as GetDecoColorId.
    static std::string GetDecoColorSpriteName(int decoId, int color);
    // The plain decoration of a coloured id; 0 for empty text, 0 with "Null decoColorRecord <id>" when
    // ConfigDecoColor has no such row.
    static int GetOriginDecoId(const std::string& decoColorId);
    // The ConfigDeco row of the coloured id's decoration; none for empty text or an unknown id.
    static const ConfigDecoRecord* GetOriginDecoRecord(const std::string& decoColorId);
    // Directions 1 and 3 draw the sprite mirrored.
    static bool NeedFlip(int worldDirect) { return worldDirect == 1 || worldDirect == 3; }
    // The generic silhouette of a footprint: "w_<y>_<z>" on a wall, else "<larger of x, y>_<smaller>", each
    // size in its shortest form ("2", "1.5").
    static std::string GetShadowSpriteName(float sizeX, float sizeY, float sizeZ, bool isWall);

    // ---- silhouette order and decoys ----
    // A new list far to near, stably: wall-hung first, then lower iso z, then larger x + y.
    template <std::derived_from<IDecoShadow> S>
    static std::vector<S*> SortFarToNear(const std::vector<S*>& shadows);
    static std::vector<Deco*> SortFarToNear(const std::vector<Deco*>& decos);
    // |size y of a - size y of b| + |s(a) - s(b)|, s the size z of a wall-hung decoration, else its size x.
    static float GetDeltaFlSize(const IDecoShadow& a, const IDecoShadow& b);
    // Up to count silhouettes closest in size to the target, nearest first (ties in list order): those of
    // another info id than the target's and not in leaveOut.
    template <std::derived_from<IDecoShadow> S>
    static std::vector<S*> GetSizeNearly(const std::vector<S*>& shadows, const S* target, int count,
                                         std::type_identity_t<const std::vector<S*>*> leaveOut = nullptr);

    // ---- the decoration tree ----
    // Every decoration below the rooms (rooms left out): rooms in order, and under each of a room's pieces
    // in turn, breadth first.
    static std::vector<Deco*> GetAllDecos(const AreaManager* areaManager);
    // Enqueues the decorations on each of the decoration's pieces, piece by piece.
    static void GetDecoChildsToQueue(const Deco* deco, std::queue<Deco*>& queue);
    // The decorations standing directly on the room's pieces of that layer name, pieces in order.
    static std::vector<Deco*> GetAllDecosInRoomAtLayer(const DecoRoot* room, DemoSortingLayerName layer);

private:
    struct FarToNearKey {
        bool wallHang;
        float z;
        float xy;
    };
    // The positions of the keys in far-to-near order, stable.
    static std::vector<std::size_t> FarToNearOrder(const std::vector<FarToNearKey>& keys);
    template <class T>
    static std::vector<T*> Reordered(const std::vector<T*>& items, const std::vector<std::size_t>& order) {
        std::vector<T*> result;
        result.reserve(order.size());
        for (std::size_t at : order) result.push_back(items[at]);
        return result;
    }
};

template <std::derived_from<IDecoShadow> S>
std::vector<S*> QLXDecoUtil::SortFarToNear(const std::vector<S*>& shadows) {
    std::vector<FarToNearKey> keys;
    keys.reserve(shadows.size());
    for (const S* shadow : shadows) {
        const host::Vector3 p = shadow->DecoIsoPosition();
        keys.push_back({shadow->DecoIsWallHang(), p.z, p.x + p.y});
    }
    return Reordered(shadows, FarToNearOrder(keys));
}

template <std::derived_from<IDecoShadow> S>
std::vector<S*> QLXDecoUtil::GetSizeNearly(const std::vector<S*>& shadows, const S* target, int count,
                                           std::type_identity_t<const std::vector<S*>*> leaveOut) {
    std::vector<std::pair<float, S*>> candidates;
    if (!target || count <= 0) return {};
    candidates.reserve(shadows.size());
    const int targetId = target->DecoInfoId();
    for (S* shadow : shadows) {
        if (!shadow || shadow->DecoInfoId() == targetId) continue;
        if (leaveOut && std::find(leaveOut->begin(), leaveOut->end(), shadow) != leaveOut->end()) continue;
        candidates.emplace_back(GetDeltaFlSize(*shadow, *target), shadow);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t take = std::min(candidates.size(), static_cast<std::size_t>(count));
    std::vector<S*> result;
    result.reserve(take);
    for (std::size_t i = 0; i < take; ++i) result.push_back(candidates[i].second);
    return result;
}

}  // namespace velmo
