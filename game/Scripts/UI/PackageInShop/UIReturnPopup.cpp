/*
 * Supplies the timed-offer base with the return pack: its table row, its window key and the five
 * amounts its template shows. With no row in the table it logs an error and offers no record.
 */
#include "game/Scripts/UI/PackageInShop/UIReturnPopup.h"

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "host/core/Debug.h"

namespace velmo {

std::optional<ConfigShopRecord> UIReturnPopup::ChooseRecord() {
    const ConfigShopRecord* row = ConfigManager::ConfigShop().GetByPackType(PackageType::ReturnPack);
    if (!row) {
        host::Debug::LogError("UIReturnPopup: no ReturnPack row");
        return std::nullopt;
    }
    return *row;
}

std::string UIReturnPopup::WindowKey() const { return QLXDefine::KeyReturnOffer; }

host::GameObject* UIReturnPopup::BuildTemplate() {
    // The callback makes the shared builder attach this class, so the overrides above apply to the
    // built popup.
    return UITimedOfferPopup::BuildTemplate(
        "ReturnPack", "txtPackReturn",
        {Amount::Of(ItemType::Gem, "17"), Amount::Of(ItemType::Coin, "12"), Amount::Of(ItemType::Energy, "14"),
         Amount::Of(ItemType::HintPoint, "24"), Amount::Of(ItemType::Ticket, "6", ItemType::Ticket)},
        [](host::GameObject& root) -> UITimedOfferPopup* { return root.AddComponent<UIReturnPopup>(); });
}

}  // namespace velmo
