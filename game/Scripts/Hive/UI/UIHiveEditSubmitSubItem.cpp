/*
 * Builds one cell's elements and fills them from an entry. `Create` makes the picture, the count
 * and a price row whose two currency signs share one place, then hands the references to the cell
 * through `SetParts`. `Setup` can be called again and again on the same cell: it stores the entry,
 * shows or hides the cell, and writes the icon, count, sign and price.
 */
#include "game/Scripts/Hive/UI/UIHiveEditSubmitSubItem.h"

#include <string>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/text/NumberFormat.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/Utils/ObjectToggle/OxToggleGroup.h"

namespace velmo {

namespace {

using L = SceneLook;

// Also sets where the amount starts, so a larger sign moves and narrows the amount with it.
constexpr float kSign = 28;

// A currency's sign from the common icons, a member of the price's toggle group.
tarn::utils::OxToggle* Sign(const char* name, host::Transform* parent, ItemType type,
                            tarn::utils::OxToggleGroup* group) {
    host::Image* image = host::DefaultControls::CreateImage(name, parent);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    // Both signs get this same position, so they would overlap if the toggle group did not keep
    // one hidden.
    L::Place(image->gameObject(), {0, 0.5f}, {kSign / 2, 0}, {kSign, kSign});
    auto* icon = image->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(image);
    icon->Setup(std::to_string(static_cast<int>(type)), type, false);
    auto* toggle = image->gameObject()->AddComponent<tarn::utils::OxToggle>();
    // Without the group, showing one sign would leave the other visible on a reused cell.
    toggle->group = host::Ref<tarn::utils::OxToggleGroup>(group);
    return toggle;
}

}  // namespace

UIHiveEditSubmitSubItem* UIHiveEditSubmitSubItem::Create(host::Transform* parent, host::Vector2 size) {
    host::GameObject* root = host::DefaultControls::CreateUIObject("Cell", parent);
    static_cast<host::RectTransform*>(root->transform())->SetSizeDelta(size);
    Parts p;
    host::Image* card = L::Panel("Card", root->transform());
    card->SetRaycastTarget(false);
    L::Stretch(card->gameObject());

    host::Image* picture = host::DefaultControls::CreateImage("Icon", card->transform());
    // A cell 128 wide gets a picture of 96, placed at -60: a margin of 12 plus half the picture.
    const float side = size.x - 32;
    L::Place(picture->gameObject(), {0.5f, 1}, {0, -12 - side / 2}, {side, side});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    auto* icon = picture->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(picture);
    p.uiIcon = icon;

    host::Text* count = L::Label("Count", card->transform(), 20, L::kTextPrimary);
    L::Place(count->gameObject(), {1, 1}, {-30, -18}, {52, 26});
    count->SetAlignment(host::TextAnchor::MiddleRight);
    p.txtCount = count;

    // The price row: the sign and the amount, centred under the picture.
    host::GameObject* price = host::DefaultControls::CreateUIObject("Price", card->transform());
    L::Place(price, {0.5f, 0}, {0, 24}, {size.x - 16, 32});
    auto* group = price->AddComponent<tarn::utils::OxToggleGroup>();
    p.oxToggleCoin = Sign("Coin", price->transform(), ItemType::Coin, group);
    p.oxToggleGem = Sign("Gem", price->transform(), ItemType::Gem, group);
    host::Text* amount = L::Label("Amount", price->transform(), 20, L::kTextPrimary);
    // For a cell 128 wide the price row is 112 and the amount 80 wide at x 72, so it runs from 32,
    // just past the sign and a gap of 4, to the row's end at 112.
    L::Place(amount->gameObject(), {0, 0.5f}, {kSign + 4 + (size.x - 16 - kSign - 4) / 2, 0},
             {size.x - 16 - kSign - 4, 30});
    amount->SetAlignment(host::TextAnchor::MiddleLeft);
    amount->SetResizeTextForBestFit(true);
    amount->SetResizeTextMinSize(16);
    amount->SetResizeTextMaxSize(20);
    p.txtPrice = amount;

    auto* cell = root->AddComponent<UIHiveEditSubmitSubItem>();
    cell->SetParts(std::move(p));
    return cell;
}

// The entry is stored first, so `GetInfo` matches the last call even when the cell hides or has no
// record.
void UIHiveEditSubmitSubItem::Setup(std::optional<Info> info) {
    _info = std::move(info);
    if (!_info) {
        gameObject()->SetActive(false);
        return;
    }
    // Needed for reused cells, which an earlier empty entry may have switched off.
    gameObject()->SetActive(true);
    // Without a record the elements keep whatever they showed before.
    if (!_info->Record) return;
    const ConfigHiveShopRecord& record = *_info->Record;
    const int count = _info->Count;
    if (UIIcon* icon = parts_.uiIcon.Get()) icon->Setup(std::to_string(record.Id), ItemType::Deco, false);
    if (host::Text* text = parts_.txtCount.Get()) text->SetText("x" + std::to_string(count));
    host::Text* price = parts_.txtPrice.Get();
    if (record.PriceType == HiveShopPriceType::Gem) {
        if (tarn::utils::OxToggle* gem = parts_.oxToggleGem.Get()) gem->Show();
        // Widened before multiplying: 2 at 1,500,000,000 gives 3,000,000,000, which an int cannot
        // hold. Gems are written as plain digits, while coins go through the money format.
        if (price) price->SetText(std::to_string(static_cast<long long>(record.Gem) * count));
    } else {
        if (tarn::utils::OxToggle* coin = parts_.oxToggleCoin.Get()) coin->Show();
        if (price) price->SetText(host::NumberFormat::Custom(static_cast<long long>(record.GetCoin()) * count,
                                                             QLXDefine::FormatMoney));
    }
}

}  // namespace velmo
