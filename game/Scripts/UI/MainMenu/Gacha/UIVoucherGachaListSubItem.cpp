/*
 * Builds a voucher card and drives it from its info: Setup picks the picture and the side shown,
 * and AfterFlip reads the same info again to choose the effect.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaListSubItem.h"

#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherItem.h"
#include "host/core/GameObject.h"
#include "host/ui/Image.h"

namespace velmo {

UIVoucherGachaListSubItem* UIVoucherGachaListSubItem::CreateCard(host::Transform* parent, float width, float height) {
    const Built built = BuildFaces(parent, width, height, false);
    // The picture fills the face within a margin, where the reveal effects glow around it.
    const float margin = 2 * 6 * Scale(width);
    UIVoucherItem* icon = UIVoucherItem::Create(built.front->transform(), {width - margin, height - margin});
    auto* card = built.root->AddComponent<UIVoucherGachaListSubItem>();
    card->SetFaces(built.faces);
    card->SetIcon(icon);
    card->ChangeCardState(true);
    return card;
}

void UIVoucherGachaListSubItem::Setup(std::shared_ptr<Info> info) {
    info_ = std::move(info);
    if (!info_) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // The new info is already stored here, but the picture, the effects and the side stay
    // untouched.
    if (info_->Record == VoucherGachaSystem::VoucherRate::NONE) return;
    if (UIVoucherItem* icon = uiIcon_.Get()) icon->Setup(info_->Record);
    // A card set up again may still carry the last tier's effect, so both go off before the next
    // reveal.
    SetEffects(false, false);
    ChangeCardState(info_->isAnimating);
}

void UIVoucherGachaListSubItem::AfterFlip() {
    using R = VoucherGachaSystem::VoucherRate;
    if (!info_) return;
    const R tier = info_->Record;
    const bool bubble = tier == R::R || tier == R::SR || tier == R::UR || tier == R::HR;
    // The light comes first, then the bubble: UR gives (false, true), SSR (true, false), N and
    // NONE (false, false).
    SetEffects(tier == R::SSR, bubble);
}

}  // namespace velmo
