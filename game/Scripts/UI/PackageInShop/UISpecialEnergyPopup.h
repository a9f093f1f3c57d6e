#pragma once
// UISpecialEnergyPopup: the popup "SpecialEnergyPack", the energy pack offered for a day after the buy-more
// popup closed on energy (the window "time_offer_special_energy"). Offered for the first theme it shows the
// row's energy and hint points; for a later theme 60 more energy and 25 fewer hint points, exactly as the
// purchases ledger grants them.
//
//   UIManager::ShowPopup("SpecialEnergyPack");

#include <string>

#include "game/Scripts/UI/PackageInShop/UITimedOfferPopup.h"

namespace velmo {

class UISpecialEnergyPopup : public UITimedOfferPopup {
public:
    static constexpr const char* kTemplateName = "SpecialEnergyPackPopup";
    static constexpr int FIRST_THEME_ID = 520010;
    static constexpr int HINT_REDUCE_NUMBER = 25;
    static constexpr int ENERGY_INCREASE_NUMBER = 60;

    static host::GameObject* BuildTemplate();

    // Writes the price on the buy button (the empty text for none).
    void SetLocalizePrice(const std::string& price);
    // Template data: the second hint icon.
    void SetSecondHintIcon(UIIcon* icon) { secondHint_ = icon; }

protected:
    std::optional<ConfigShopRecord> ChooseRecord() override;
    std::string WindowKey() const override;
    std::string DiscountFormat() const override { return "{0}% \n OFF"; }
    QLXItemList RewardsOf(const ConfigShopRecord& record) const override;
    void ShowPrice(const ConfigShopRecord& record) override;
    void OnFilled(const ConfigShopRecord& record) override;

private:
    host::Ref<UIIcon> secondHint_;
};

}  // namespace velmo
