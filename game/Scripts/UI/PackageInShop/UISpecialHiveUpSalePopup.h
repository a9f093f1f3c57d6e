#pragma once
// UISpecialHiveUpSalePopup: the popup "SpecialHivePackUpSale", which offers the larger home packs while the
// window "time_offer_hive" is open: the second until it is bought, then the third. Once both are bought it
// closes at once, showing nothing. It shows the pack's fixed list (the one the ledger grants).
//
//   UIManager::ShowPopup("SpecialHivePackUpSale");

#include "game/Scripts/UI/PackageInShop/UITimedOfferPopup.h"

namespace velmo {

class UISpecialHiveUpSalePopup : public UITimedOfferPopup {
public:
    static constexpr const char* kTemplateName = "SpecialHivePackUpSalePopup";
    static host::GameObject* BuildTemplate();

    void OnShowing() override;

    // One look per pack: the second home pack, then the third.
    Look _bgSplendid, _bgSupreme;

protected:
    std::optional<ConfigShopRecord> ChooseRecord() override;
    std::string WindowKey() const override;

private:
    host::Routine HideOnceShown();

    bool allBought_ = false;
};

}  // namespace velmo
