/*
 * Builds and fills a small widget made of an icon, a quantity and an optional name. BuildTemplate
 * assembles the objects and hands them to SetWidgets; Setup then writes one item into whichever of
 * these widgets exist. Both texts are written on every Setup with an item, with an empty string
 * where nothing applies, which is what makes reuse work.
 */
#include "game/Scripts/UI/Room/UIItem.h"

#include <cstdlib>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

host::GameObject* UIItem::BuildTemplate() {
    host::GameObject* root = host::DefaultControls::CreateUIObject(kTemplateName);
    static_cast<host::RectTransform*>(root->transform())->SetSizeDelta({96, 120});
    host::Image* image = host::DefaultControls::CreateImage("Icon", root->transform());
    image->rectTransform()->SetSizeDelta({96, 96});
    image->rectTransform()->SetAnchoredPosition({0, 12});
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    auto* icon = image->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(image);
    host::Text* quantity = host::DefaultControls::CreateText("Quantity", root->transform());
    quantity->rectTransform()->SetSizeDelta({120, 32});
    quantity->rectTransform()->SetAnchoredPosition({0, -44});
    quantity->SetFontSize(26);
    quantity->SetAlignment(host::TextAnchor::MiddleCenter);
    quantity->SetColor({0.290f, 0.204f, 0.149f, 1.0f});  // the primary text colour
    quantity->SetRaycastTarget(false);
    quantity->SetText("");
    auto* item = root->AddComponent<UIItem>();
    // This template has no name text, so Setup skips the name for widgets made from it.
    item->SetWidgets(icon, nullptr, quantity);
    return root;
}

void UIItem::SetWidgets(UIIcon* icon, host::Text* name, host::Text* quantity) {
    icon_ = icon;
    name_ = name;
    quantity_ = quantity;
}

UIIcon* UIItem::Icon() const { return icon_.Get(); }
host::Text* UIItem::NameText() const { return name_.Get(); }
host::Text* UIItem::QuantityText() const { return quantity_.Get(); }

void UIItem::Setup(const QLXItem* item) {
    if (!item) return;
    // Kept as a copy, so ItemInfo does not depend on the caller's item staying alive.
    itemInfo_ = *item;
    if (UIIcon* icon = icon_.Get()) icon->Setup(item->Id, item->Type, false);
    if (host::Text* quantity = quantity_.Get()) {
        // Widened before abs, because the magnitude of the lowest int does not fit an int. With
        // the threshold at 2, a coin count of 1 is cleared and -3 shows as "x-3", while a hint
        // point count of 1 shows as "x1".
        const bool shown = std::abs(static_cast<long long>(item->Count)) >= showQuantityThreshold ||
                           (item->Type == ItemType::HintPoint && item->Count != 0);
        // A single theme shows no amount even if the threshold is lowered to 1.
        const bool themeOfOne = item->Type == ItemType::DecoTheme && item->Count == 1;
        quantity->SetText(shown && !themeOfOne ? quantityPrefix + std::to_string(item->Count) : std::string());
    }
    if (host::Text* name = name_.Get()) {
        name->SetText(item->Type == ItemType::DecoTheme
                          ? LingoLocalizationManager::GetString(item->Id, LocalizationCategory::ConfigDecoThemeName)
                          : std::string());
    }
}

}  // namespace velmo
