/*
 * Decides whether an item fills a silhouette. The constructor takes symmetry and front/back
 * likeness from the deco's record, and the tests use them to settle how far the directions have to
 * agree. IsFitWithUIItem judges an item by id, colour and view alone. IsFit judges a placed deco,
 * also by distance, and changes it: it may turn the deco to the silhouette's direction and, on a
 * fit, moves it exactly onto the silhouette.
 */
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"

#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"

namespace velmo {

namespace {

bool IsFrontView(int direct) {
    // The cast turns a negative direction into a huge number, so only 0 and 1 are front views.
    return static_cast<unsigned>(direct) < 2u;
}

bool IsDirection(int direct) {
    return direct >= 0 && direct <= 3;
}

}  // namespace

QLXDecoShadow::QLXDecoShadow(QLXDeco* deco, int id, int color, host::Ref<host::Sprite> spr, int group)
    : Id(id), Color(color), Spr(spr), Group(group), deco_(deco) {
    if (const ConfigDecoRecord* record = ConfigManager::ConfigDeco().GetDecoById(id)) {
        // A floor deco with equal sides, say 2 by 2, passes CheckSameDirect for any pair of
        // directions.
        Symmetric = !record->IsWallHang && record->SizeX == record->SizeY;
        BackLikeFront = record->BackLikeFront;
    }
}

bool QLXDecoShadow::IsFit(QLXDeco* deco) const {
    QLXDeco* own = Deco();
    if (!own || !deco) return false;
    const host::SpriteRenderer* spr = own->Spr();
    if (!spr || !spr->enabled()) return false;
    const auto info = std::dynamic_pointer_cast<DecoInfo>(deco->Info);
    if (!info || info->Id != Id || info->Color != Color) return false;

    const int a = own->WorldDirect();
    const int b = deco->WorldDirect();
    if (!IsDirection(a) || !IsDirection(b)) {
        host::Debug::LogError("QLXDecoShadow.IsFit: direction out of range " + std::to_string(a) + ", " +
                              std::to_string(b));
        return false;
    }
    const auto turnToSilhouette = [&] {
        deco->SetWorldDirect(a);
        deco->Apply(nullptr, nullptr);
    };
    // Needed besides the next check, which lets a symmetric deco through: with the silhouette at
    // 0, such a deco at 2 is turned here, while one at 1 stays as it is.
    if (!BackLikeFront && IsFrontView(a) != IsFrontView(b)) turnToSilhouette();
    // Reads the direction again, since the line above may have changed it. Both turns come before
    // the distance test, so a deco refused for distance keeps its new direction.
    if (!CheckSameDirect(a, deco->WorldDirect())) turnToSilhouette();

    const host::Vector3 target = own->transform()->position();
    const host::Vector3 dropped = deco->transform()->position();
    // Only x and y are measured, but a fit copies the silhouette's z as well.
    const float dx = target.x - dropped.x;
    const float dy = target.y - dropped.y;
    // The tile size enters once: the limit is 0.85 squared times the tile size.
    const float limit = IsoWorld::TileSize * QLXDefine::DecoMaxIsoDisanceCanFillShadow *
                        QLXDefine::DecoMaxIsoDisanceCanFillShadow;
    if (dx * dx + dy * dy > limit) return false;
    deco->transform()->SetPosition(target);
    return true;
}

bool QLXDecoShadow::IsFitWithUIItem(int id, int color, int worldDirect) const {
    if (id != Id || color != Color) return false;
    if (BackLikeFront) return true;
    const QLXDeco* own = Deco();
    if (!own) return false;
    // Only the view has to match: an item at 1 suits a silhouette at 0, but not one at 2.
    return IsFrontView(worldDirect) == IsFrontView(own->WorldDirect());
}

bool QLXDecoShadow::CheckSameDirect(int a, int b) const {
    if (a == b || Symmetric) return true;
    if (!BackLikeFront) return false;
    // Opposite directions count as the same, 0 with 2 and 1 with 3; neighbours such as 0 and 1 do
    // not.
    return (a == 0 && b == 2) || (a == 2 && b == 0) || (a == 1 && b == 3) || (a == 3 && b == 1);
}

bool QLXDecoShadow::CheckSameMainDirect(int a, int b) const {
    return BackLikeFront || IsFrontView(a) == IsFrontView(b);
}

bool QLXDecoShadow::isFitFindout(int id, int color) const {
    return id == Id && color == Color;
}

int QLXDecoShadow::DecoInfoId() const {
    const QLXDeco* own = Deco();
    // Zero stands for a missing deco or missing info; the getters below likewise fall back to a
    // default value.
    if (!own) return 0;
    const auto info = std::dynamic_pointer_cast<DecoInfo>(own->Info);
    return info ? info->Id : 0;
}

host::Vector3 QLXDecoShadow::DecoIsoPosition() const {
    const QLXDeco* own = Deco();
    return own ? own->Position() : host::Vector3();
}

host::Vector3 QLXDecoShadow::DecoFLIsoSize() const {
    const QLXDeco* own = Deco();
    return own ? own->FLIsoSize : host::Vector3();
}

bool QLXDecoShadow::DecoIsWallHang() const {
    const QLXDeco* own = Deco();
    return own && own->IsWallHang;
}

}  // namespace velmo
