/*
 * Sells the second and third home packs one after the other, choosing by what the purchases ledger
 * says is already bought. The base's OnShowing runs Setup, which calls ChooseRecord; that picks
 * the row, colours the band, sets the title and leaves its verdict in allBought_. The OnShowing
 * here reads that flag afterwards and, with nothing left to sell, blanks the popup and starts the
 * routine that closes it.
 */
#include "game/Scripts/UI/PackageInShop/UISpecialHiveUpSalePopup.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerIAP.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

std::string UISpecialHiveUpSalePopup::WindowKey() const { return QLXDefine::KeyHiveOffer; }

// Without a PlayerDatabase both packs count as unbought, so the second is offered. The second also
// comes first when only the third is bought: bought2 false and bought3 true still gives HivePack2.
std::optional<ConfigShopRecord> UISpecialHiveUpSalePopup::ChooseRecord() {
    const PlayerDatabase* hub = PlayerDatabase::Instance();
    const bool bought2 = hub && hub->IAP().GetPurchasedHivePack2();
    const bool bought3 = hub && hub->IAP().GetPurchasedHivePack3();
    allBought_ = bought2 && bought3;
    if (allBought_) return std::nullopt;
    const PackageType pack = bought2 ? PackageType::HivePack3 : PackageType::HivePack2;
    const ConfigShopRecord* row = ConfigManager::ConfigShop().GetByPackType(pack);
    if (!row) {
        host::Debug::LogError("UISpecialHiveUpSalePopup: no " + QLXUtil::EnumName(pack) + " row");
        return std::nullopt;
    }
    // The look changes only once a row is found. Setup itself never writes the title or the band,
    // so both are set here.
    SetBackdrop(bought2 ? _bgSupreme : _bgSplendid);
    SetTitle(LingoLocalizationManager::GetString(bought2 ? "txtSupermeHintPack" : "txtSpledidHivePack",
                                                 LocalizationCategory::Shop));
    return *row;
}

void UISpecialHiveUpSalePopup::OnShowing() {
    // This must come first, since it is what brings allBought_ up to date for this showing.
    UITimedOfferPopup::OnShowing();
    // Nothing left to sell: unseen, and gone once the show has ended.
    if (!allBought_) return;
    Container.Disable();
    Overlay.Disable();
    StartRoutine(HideOnceShown());
}

host::Routine UISpecialHiveUpSalePopup::HideOnceShown() {
    // Hide waits until the show has reached Shown, so it does not cut into the show still under
    // way.
    co_await host::WaitUntil{[this] { return VisibilityState() == tarn::ui::VisibilityState::Shown; }};
    Hide(true);
}

host::GameObject* UISpecialHiveUpSalePopup::BuildTemplate() {
    host::GameObject* root = UITimedOfferPopup::BuildTemplate(
        "SpecialHivePackUpSale", "txtSpledidHivePack",
        {Amount::Of(ItemType::Gem, "16"), Amount::Of(ItemType::Energy, "14"), Amount::Of(ItemType::HintPoint, "23"),
         Amount::Of(ItemType::Help, "31"), Amount::Of(ItemType::Coin, "11"),
         Amount::Of(ItemType::Ticket, "6", ItemType::Ticket), Amount::Of(ItemType::Wood, "5", ItemType::Wood)},
        [](host::GameObject& r) -> UITimedOfferPopup* { return r.AddComponent<UISpecialHiveUpSalePopup>(); });
    auto* popup = root->GetComponent<UISpecialHiveUpSalePopup>();
    const host::Ref<host::Sprite> band = tarn::ui::UISkin::Current().Sprite("panel_top");
    // Both looks share one sprite and differ only in tint.
    popup->_bgSplendid = {band, {0xFF / 255.0f, 0xE0 / 255.0f, 0x9E / 255.0f, 1}};
    popup->_bgSupreme = {band, {0xF5 / 255.0f, 0xC6 / 255.0f, 0xD2 / 255.0f, 1}};
    return root;
}

}  // namespace velmo
