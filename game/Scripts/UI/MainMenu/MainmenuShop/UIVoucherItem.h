#pragma once
// UIVoucherItem: the picture of one voucher card, by tier. The voucher cards of the voucher gacha show
// their tier through it.
//
//   item->Setup(VoucherGachaSystem::VoucherRate::SSR);   // the SSR picture
//
// NONE shows the picture of no card; a value outside the tiers logs "Unknown Voucher Rate: " and its
// name, and shows that picture too.

#include "game/Scripts/UI/MainMenu/Gacha/VoucherGachaSystem.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/ui/Image.h"

namespace host {
class Transform;
}

namespace velmo {

class UIVoucherItem : public host::Behaviour {
public:
    // Scene data.
    host::Ref<host::Image> imageIcon;
    host::Ref<host::Sprite> spriteN, spriteR, spriteSR, spriteSSR, spriteUR, spriteHR, spriteNone;

    void Setup(VoucherGachaSystem::VoucherRate rate);

    // An image of that size under `parent` with the skin's seven card pictures; it shows no card.
    static UIVoucherItem* Create(host::Transform* parent, host::Vector2 size);
};

}  // namespace velmo
