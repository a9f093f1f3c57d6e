/*
 * Specialises the timed-offer popup for the energy pack: it picks the row, adjusts the rewards
 * through the purchases ledger and writes the price in its own way. BuildTemplate adds a second
 * hint icon to the shared layout, and OnFilled gives that icon its picture. The rewards shown
 * therefore depend on the ledger's rule as well as on the table row.
 */
#include "game/Scripts/UI/PackageInShop/UISpecialEnergyPopup.h"

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerIAP.h"
#include "game/Scripts/UI/PackageInShop/UIMainMenuPackageItem.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace velmo {

// Stops the build if the popup's first theme id drifts from the shared definition.
static_assert(UISpecialEnergyPopup::FIRST_THEME_ID == QLXDefine::FirstThemeID);

std::optional<ConfigShopRecord> UISpecialEnergyPopup::ChooseRecord() {
    const ConfigShopRecord* row = ConfigManager::ConfigShop().GetByPackType(PackageType::SpecialEnergyPack);
    if (!row) {
        host::Debug::LogError("UISpecialEnergyPopup: no SpecialEnergyPack row");
        return std::nullopt;
    }
    return *row;
}

std::string UISpecialEnergyPopup::WindowKey() const { return QLXDefine::KeySpecialEnergyTimeOffer; }

QLXItemList UISpecialEnergyPopup::RewardsOf(const ConfigShopRecord& record) const {
    // Starts from the base class's list, which the ledger then changes in place; the row itself
    // stays as it is.
    QLXItemList rewards = UITimedOfferPopup::RewardsOf(record);
    // The ledger's own adjustment, so the popup shows what a purchase grants.
    PlayerIAP::HandleAmountRewardSpecialEnergy(record, rewards);
    return rewards;
}

void UISpecialEnergyPopup::SetLocalizePrice(const std::string& price) {
    if (host::Text* text = TxtPrice()) text->SetText(price);
}

void UISpecialEnergyPopup::ShowPrice(const ConfigShopRecord& record) {
    // Shares the shop card's price text, so a pack reads the same in both places: a row price of
    // 4.99, with no product list price, shows as "$5".
    SetLocalizePrice(UIMainMenuPackageItem::PriceText(record));
}

void UISpecialEnergyPopup::OnFilled(const ConfigShopRecord&) {
    // The icon is missing when the template had no hint amount to attach it to.
    if (UIIcon* icon = secondHint_.Get()) icon->Setup("22", ItemType::Shop, false);
}

host::GameObject* UISpecialEnergyPopup::BuildTemplate() {
    host::GameObject* root = UITimedOfferPopup::BuildTemplate(
        "SpecialEnergyPack", "txtPackSpecialEnergy",
        {Amount::Of(ItemType::Energy, "14"), Amount::Of(ItemType::HintPoint, "24", ItemType::Shop, "x{0}")},
        [](host::GameObject& r) -> UITimedOfferPopup* { return r.AddComponent<UISpecialEnergyPopup>(); });
    auto* popup = root->GetComponent<UISpecialEnergyPopup>();
    // The second hint icon rides on the hint amount's corner.
    if (UIIcon* hints = popup->AmountIcon(ItemType::HintPoint)) {
        host::Image* image = host::DefaultControls::CreateImage("SecondHintIcon", hints->transform()->parent());
        image->SetRaycastTarget(false);
        auto* rect = image->rectTransform();
        // Anchors and pivot all sit on the parent's top right corner, so the offset of -6 leaves a
        // 6 unit margin and the 36 unit square reaches 42 units in from both edges.
        rect->SetAnchorMin({1, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({1, 1});
        rect->SetAnchoredPosition({-6, -6});
        rect->SetSizeDelta({36, 36});
        popup->SetSecondHintIcon(image->gameObject()->AddComponent<UIIcon>());
    }
    return root;
}

}  // namespace velmo
