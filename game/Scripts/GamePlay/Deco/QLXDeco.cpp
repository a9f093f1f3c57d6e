#include "game/Scripts/GamePlay/Deco/QLXDeco.h"

#include <algorithm>
#include <string>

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

bool QLXDeco::TurnOffShadow() const {
    return QLXDefine::GetRemoteConfigValue<bool>(RemoteConfigKey::turn_off_shadow);
}

bool QLXDeco::IsStatic() const {
    const auto info = std::dynamic_pointer_cast<DecoInfo>(Info);
    return info && info->IsStatic;
}

void QLXDeco::ShowShadow(const VelmoAtlas* shadowAtlas, const host::Color& colour) {
    if (IsStatic()) return;
    const std::string name = QLXDecoUtil::GetShadowSpriteName(FLIsoSize.x, FLIsoSize.y, FLIsoSize.z, IsWallHang);
    sprShadow_ = shadowAtlas ? shadowAtlas->GetSprite(name) : host::Ref<host::Sprite>();
    sprShadowColor_ = colour;
    if (!sprShadow_) {
        host::Debug::LogError("sprite shadow is null !!!");
        // The deco keeps drawing as itself, so the room looks filled where it is not: say which.
        const auto info = std::dynamic_pointer_cast<DecoInfo>(Info);
        host::Debug::LogError("No silhouette " + name + " for deco " + std::to_string(info ? info->Id : 0));
        return;
    }
    host::SpriteRenderer* spr = Spr();
    if (!spr) {
        host::Debug::LogError("QLXDeco.ShowShadow: no sprite renderer");
        return;
    }
    spr->SetSprite(TurnOffShadow() ? host::Ref<host::Sprite>() : sprShadow_);
    spr->SetColor(colour);
    if (!IsWallHang && FLIsoSize.x < FLIsoSize.y) spr->transform()->SetLocalScale({-1, 1, 1});
    if (TreeLevel() > 1) {
        const auto piece = PieceParent();
        const auto* owner = piece ? dynamic_cast<const QLXDeco*>(piece->DecoParent()) : nullptr;
        if (owner && owner->IsShowingShadow()) spr->SetEnabled(false);
    }
    isShowingShadow_ = true;
    if (IsHiddenByBackView()) spr->SetSprite({});
}

void QLXDeco::HideShadow() {
    if (IsStatic()) return;
    if (host::SpriteRenderer* spr = Spr()) {
        spr->transform()->SetLocalScale({1, 1, 1});
        spr->SetEnabled(true);
        spr->SetColor(host::Color::white());
    }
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
    if (!PieceParent()) return false;
    // A wall is a standing deco with a wall area for others to hang on.
    const bool wall = IsWallHang || std::any_of(LstAreaPieces.begin(), LstAreaPieces.end(),
                                                [](const auto& piece) { return piece && piece->IsWall; });
    if (!wall) return false;
    const AreaManager* area = GetAreaManager();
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
    if (host::SpriteRenderer* spr = Spr())
        spr->gameObject()->SetLayer(value ? LayerIdDefine::DecoEditing : LayerIdDefine::Default);
    SetGlowEffect(value);
}

}  // namespace velmo
