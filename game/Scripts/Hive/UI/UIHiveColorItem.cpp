/*
 * Builds one entry of the colour strip in code and keeps it in step with the strip. Create makes
 * the card, icon and tick and wires the button, but leaves the strip unset, so SetList has to come
 * before Setup for the right icon and tick. Setup reads the current decoration and colour from the
 * strip, and a tap hands the entry's own colour back to it.
 */
#include "game/Scripts/Hive/UI/UIHiveColorItem.h"

#include <string>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Hive/UI/UIHiveListColor.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

using L = SceneLook;

}  // namespace

UIHiveColorItem* UIHiveColorItem::Create(host::Transform* parent, host::Vector2 size) {
    host::Button* button = L::Button("ColorItem", "", parent, L::kPanel, 18);
    host::GameObject* root = button->gameObject();
    // The card of the skin's panel under the icon, in its own colours.
    if (auto* face = root->GetComponent<host::Image>()) {
        tarn::ui::UISkin::Shape(*face, "panel");
        face->SetColor({1, 1, 1, 1});
    }
    static_cast<host::RectTransform*>(root->transform())->SetSizeDelta(size);
    // The card shows a picture only, so a label that came with the button is switched off.
    if (host::Text* label = button->GetComponentInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    Parts p;
    host::Image* picture = host::DefaultControls::CreateImage("Icon", root->transform());
    // The icon is 16 units smaller than the card each way: a 100 by 100 card gets an 84 by 84
    // icon.
    L::Place(picture->gameObject(), {0.5f, 0.5f}, {0, 0}, {size.x - 16, size.y - 16});
    picture->SetPreserveAspect(true);
    // The icon takes no raycasts, which leaves the card itself as the tap target.
    picture->SetRaycastTarget(false);
    auto* icon = picture->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(picture);
    p.icon = icon;
    // The tick: a green badge with the skin's white tick, on the top right corner.
    host::Image* disc = host::DefaultControls::CreateImage("Checked", root->transform());
    tarn::ui::UISkin::Shape(*disc, "panel_white");
    disc->SetColor(L::kPrimary);
    disc->SetRaycastTarget(false);
    L::Place(disc->gameObject(), {1, 1}, {-14, -14}, {28, 28});
    host::Image* tick = L::Icon("Tick", disc->transform(), "icon_tick");
    L::Place(tick->gameObject(), {0.5f, 0.5f}, {0, 0}, {20, 20});
    p.objChecked = disc->gameObject();

    auto* item = root->AddComponent<UIHiveColorItem>();
    item->SetParts(std::move(p));
    // The click handler holds a Ref and tests it, so a click after the item is gone does nothing.
    const host::Ref<UIHiveColorItem> self(item);
    button->onClick().Subscribe([self] {
        if (self) self->OnTapItem();
    });
    return item;
}

void UIHiveColorItem::Setup(int colorId) {
    _colorId = colorId;
    if (colorId < 0) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    UIHiveListColor* list = parts_.lstColor.Get();
    // Without a strip the icon falls back to decoration 0 and the tick stays off.
    const int decoId = list ? list->CurrentId() : 0;
    if (UIIcon* icon = parts_.icon.Get())
        icon->Setup(std::to_string(decoId) + "_" + std::to_string(colorId), ItemType::Deco, false);
    if (host::GameObject* checked = parts_.objChecked.Get())
        checked->SetActive(list && colorId == list->CurrentColor());
}

void UIHiveColorItem::OnTapItem() {
    if (_colorId < 0) return;
    if (UIHiveListColor* list = parts_.lstColor.Get()) list->ChangeColor(_colorId);
}

}  // namespace velmo
