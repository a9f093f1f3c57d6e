/*
 * Switches a deco between its own sprite and a silhouette found by size in an atlas, and passes
 * the glow, colourless and hint looks on to their components. ShowShadow settles sprite, tint,
 * mirroring and visibility and then sets the showing flag; HideShadow resets the renderer, clears
 * the flag and lets Refresh redraw the deco. Refresh runs the base first and lays the remembered
 * silhouette over its result while the flag is set. The back-view test comes last in both drawing
 * paths, so it overrides whichever sprite was chosen.
 */
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "game/Scripts/Common/LayerIdDefine.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "game/Scripts/Utils/QLXDecoUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo {

namespace {

// The two sizes of a silhouette name ("w_<y>_<z>" or "<larger>_<smaller>") and whether it is a wall's.
struct Footprint {
    bool wall = false;
    double a = 0;
    double b = 0;
};

// Splits at the first underscore after the optional wall mark: "w_2_3" gives a wall with 2 and 3,
// "3_1.5" a floor shape with 3 and 1.5. A name without that underscore gives nothing.
std::optional<Footprint> ReadFootprint(std::string_view name) {
    Footprint f;
    if (name.starts_with("w_")) {
        f.wall = true;
        name.remove_prefix(2);
    }
    const std::size_t cut = name.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view text, double& out) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        // The number must use up its whole part, so "2_3_1" is refused: its second part "3_1"
        // leaves "_1" over.
        return error == std::errc() && end == text.data() + text.size();
    };
    if (!number(name.substr(0, cut), f.a) || !number(name.substr(cut + 1), f.b)) return std::nullopt;
    return f;
}

// The atlas's silhouette of the same kind (wall or floor) whose sizes are closest to the wanted one's.
host::Ref<host::Sprite> NearestSilhouette(const VelmoAtlas& atlas, const std::string& wanted) {
    const std::optional<Footprint> target = ReadFootprint(wanted);
    if (!target) return {};
    host::Ref<host::Sprite> best;
    double bestDistance = 0;
    for (const host::Ref<host::Sprite>& sprite : atlas.LstSprites()) {
        if (!sprite) continue;
        const std::optional<Footprint> f = ReadFootprint(sprite->name());
        if (!f || f->wall != target->wall) continue;
        // The distance adds the differences of both sizes: for a wanted 3_2, 3_1 is 1 away and 4_3
        // is 2 away, so 3_1 is taken.
        const double distance = std::fabs(f->a - target->a) + std::fabs(f->b - target->b);
        // A strict comparison, so the first of equally close sprites in the atlas order stays.
        if (!best || distance < bestDistance) {
            best = sprite;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

bool QLXDeco::TurnOffShadow() const {
    return QLXDefine::GetRemoteConfigValue<bool>(RemoteConfigKey::turn_off_shadow);
}

bool QLXDeco::IsStatic() const {
    const auto info = std::dynamic_pointer_cast<DecoInfo>(Info);
    // A deco without info counts as not static.
    return info && info->IsStatic;
}

void QLXDeco::ShowShadow(const VelmoAtlas* shadowAtlas, const host::Color& colour) {
    if (IsStatic()) return;
    const std::string name = QLXDecoUtil::GetShadowSpriteName(FLIsoSize.x, FLIsoSize.y, FLIsoSize.z, IsWallHang);
    sprShadow_ = shadowAtlas ? shadowAtlas->GetSprite(name) : host::Ref<host::Sprite>();
    sprShadowColor_ = colour;
    if (!sprShadow_) {
        // A blank would look filled where it is not: the nearest footprint of the same kind stands in.
        const auto info = std::dynamic_pointer_cast<DecoInfo>(Info);
        const std::string deco = std::to_string(info ? info->Id : 0);
        sprShadow_ = shadowAtlas ? NearestSilhouette(*shadowAtlas, name) : host::Ref<host::Sprite>();
        if (!sprShadow_) {
            // Leaves before the renderer and the showing flag are touched.
            host::Debug::LogError("No silhouette " + name + " for deco " + deco);
            return;
        }
        host::Debug::LogError("No silhouette " + name + " for deco " + deco + ": drawn as " + sprShadow_->name());
    }
    host::SpriteRenderer* spr = Spr();
    if (!spr) {
        host::Debug::LogError("QLXDeco.ShowShadow: no sprite renderer");
        return;
    }
    // With the remote switch on, the deco draws blank but still counts as showing its silhouette.
    spr->SetSprite(TurnOffShadow() ? host::Ref<host::Sprite>() : sprShadow_);
    spr->SetColor(colour);
    // A floor deco of 1 by 3 is mirrored, one of 3 by 1 is not.
    if (!IsWallHang && FLIsoSize.x < FLIsoSize.y) spr->transform()->SetLocalScale({-1, 1, 1});
    if (TreeLevel() > 1) {
        const auto piece = PieceParent();
        const auto* owner = piece ? dynamic_cast<const QLXDeco*>(piece->DecoParent()) : nullptr;
        // Disabling the renderer also keeps drops off, since QLXDecoShadow::IsFit refuses a
        // silhouette whose renderer is disabled.
        if (owner && owner->IsShowingShadow()) spr->SetEnabled(false);
    }
    isShowingShadow_ = true;
    if (IsHiddenByBackView()) spr->SetSprite({});
}

void QLXDeco::HideShadow() {
    if (IsStatic()) return;
    if (host::SpriteRenderer* spr = Spr()) {
        // Undoes the mirroring, the disabled renderer and the tint that ShowShadow may have left.
        spr->transform()->SetLocalScale({1, 1, 1});
        spr->SetEnabled(true);
        spr->SetColor(host::Color::white());
    }
    // Cleared before Refresh, which would otherwise draw the silhouette again.
    isShowingShadow_ = false;
    Refresh();
}

void QLXDeco::Refresh() {
    Deco::Refresh();
    host::SpriteRenderer* spr = Spr();
    if (!spr) return;
    if (isShowingShadow_) spr->SetSprite(TurnOffShadow() ? host::Ref<host::Sprite>() : sprShadow_);
    if (IsHiddenByBackView()) spr->SetSprite({});
}

bool QLXDeco::IsHiddenByBackView() const {
    // A deco standing on no piece is not hidden in any view.
    if (!PieceParent()) return false;
    // A wall is a standing deco with a wall area for others to hang on.
    const bool wall = IsWallHang || std::any_of(LstAreaPieces.begin(), LstAreaPieces.end(),
                                                [](const auto& piece) { return piece && piece->IsWall; });
    if (!wall) return false;
    const AreaManager* area = GetAreaManager();
    // World directions 2 and 3 are the back views. Without an area manager nothing is hidden.
    return area && area->WorldDirect() >= 2;
}

void QLXDeco::SetActive() {
    gameObject()->SetActive(true);
}

void QLXDeco::SetInActive() {
    gameObject()->SetActive(false);
}

void QLXDeco::SetEffects(SpriteGlowEffect* glow, SpriteColorlessEffect* colorless) {
    glowEffect_ = glow;
    colorlessEffect_ = colorless;
}

void QLXDeco::SetGlowEffect(bool show) {
    SpriteGlowEffect* glow = GlowEffect();
    if (!glow) {
        host::Debug::LogError("glow effect null !!!");
        return;
    }
    glow->SetupEffect(show);
}

void QLXDeco::SetColorlessEffect(bool show) {
    SpriteColorlessEffect* colorless = ColorlessEffect();
    if (!colorless) {
        host::Debug::LogError("_colorless effect null !!!");
        return;
    }
    colorless->SetupEffect(show);
}

void QLXDeco::SetEnableHintEffect(bool value) {
    // Off puts the object on the default layer, whatever layer it had before the hint. The layer
    // changes even when no glow component is set.
    if (host::SpriteRenderer* spr = Spr())
        spr->gameObject()->SetLayer(value ? LayerIdDefine::DecoEditing : LayerIdDefine::Default);
    SetGlowEffect(value);
}

}  // namespace velmo
