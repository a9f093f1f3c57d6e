/*
 * Shows a voucher tier as a picture by picking one of seven sprites held in fields. Create makes
 * the image, fills those fields from the current skin and starts on the picture for no card; later
 * Setup calls just swap the sprite.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherItem.h"

#include <string>

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"

namespace velmo {

void UIVoucherItem::Setup(VoucherGachaSystem::VoucherRate rate) {
    using R = VoucherGachaSystem::VoucherRate;
    host::Ref<host::Sprite> sprite;
    switch (rate) {
        case R::N: sprite = spriteN; break;
        case R::R: sprite = spriteR; break;
        case R::SR: sprite = spriteSR; break;
        case R::SSR: sprite = spriteSSR; break;
        case R::UR: sprite = spriteUR; break;
        case R::HR: sprite = spriteHR; break;
        case R::NONE: sprite = spriteNone; break;
        // Reached by a value that matches no enumerator, such as one cast from a bad number; the
        // warning leaves a trace and the item still gets a defined picture.
        default:
            host::Debug::LogWarning("Unknown Voucher Rate: " + VoucherGachaSystem::Name(rate));
            sprite = spriteNone;
            break;
    }
    // The sprite is assigned even when the chosen field is empty, so the previous tier's picture
    // does not linger. Without an image the call changes nothing.
    if (host::Image* image = imageIcon.Get()) image->SetSprite(sprite);
}

UIVoucherItem* UIVoucherItem::Create(host::Transform* parent, host::Vector2 size) {
    host::Image* image = host::DefaultControls::CreateImage("VoucherIcon", parent);
    SceneLook::Place(image->gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    image->SetPreserveAspect(true);
    // Lets clicks pass through the picture to whatever lies behind it.
    image->SetRaycastTarget(false);
    auto* item = image->gameObject()->AddComponent<UIVoucherItem>();
    item->imageIcon = image;
    // The sprites are looked up once, here; an item already made keeps them if the current skin
    // changes later.
    tarn::ui::UISkin& skin = tarn::ui::UISkin::Current();
    item->spriteN = skin.Sprite("voucher_card_n");
    item->spriteR = skin.Sprite("voucher_card_r");
    item->spriteSR = skin.Sprite("voucher_card_sr");
    item->spriteSSR = skin.Sprite("voucher_card_ssr");
    item->spriteUR = skin.Sprite("voucher_card_ur");
    item->spriteHR = skin.Sprite("voucher_card_hr");
    item->spriteNone = skin.Sprite("voucher_card_none");
    // Has to follow the sprite assignments, since Setup reads spriteNone from the field.
    item->Setup(VoucherGachaSystem::VoucherRate::NONE);
    return item;
}

}  // namespace velmo
