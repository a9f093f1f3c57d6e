#pragma once
// UIVoucherGachaListSubItem: one voucher card: the picture of its tier on the front face, a back face,
// and the flip every gacha card has (GachaCard). After the flip an SSR card shows the light effect, R,
// SR, UR and HR cards the bubble effect, an N card none.
//
//   card->Setup(info);   // the tier's picture, its back shown when info->isAnimating
//   card->Show();        // the flip

#include <memory>

#include "game/Scripts/UI/MainMenu/Gacha/GachaCard.h"
#include "game/Scripts/UI/MainMenu/Gacha/VoucherGachaSystem.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherItem.h"
#include "host/core/Ref.h"

namespace host {
class Transform;
}

namespace velmo {

class UIVoucherGachaListSubItem : public GachaCard {
public:
    // One card to show.
    struct Info {
        VoucherGachaSystem::VoucherRate Record = VoucherGachaSystem::VoucherRate::NONE;
        bool isAnimating = false;  // the card starts with its back shown
    };

    // Scene data: the picture (the faces are GachaCard's).
    void SetIcon(host::Ref<UIVoucherItem> icon) { uiIcon_ = std::move(icon); }
    UIVoucherItem* Icon() const { return uiIcon_.Get(); }

    // A card of that size under `parent`, its back shown.
    static UIVoucherGachaListSubItem* CreateCard(host::Transform* parent, float width, float height);

    // None hides the card; a NONE tier shows the card as it was.
    void Setup(std::shared_ptr<Info> info);
    const std::shared_ptr<Info>& CurrentInfo() const { return info_; }

protected:
    void AfterFlip() override;

private:
    host::Ref<UIVoucherItem> uiIcon_;
    std::shared_ptr<Info> info_;
};

}  // namespace velmo
