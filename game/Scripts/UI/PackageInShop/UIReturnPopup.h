#pragma once
// UIReturnPopup: the popup "ReturnPack", the welcome-back pack offered for a day after the player's return
// (the window "time_offer_return"). It shows the pack's gems, coins, energy, hint points and tickets.
//
//   UIManager::ShowPopup("ReturnPack");

#include "game/Scripts/UI/PackageInShop/UITimedOfferPopup.h"

namespace velmo {

class UIReturnPopup : public UITimedOfferPopup {
public:
    static constexpr const char* kTemplateName = "ReturnPackPopup";
    static host::GameObject* BuildTemplate();

protected:
    std::optional<ConfigShopRecord> ChooseRecord() override;
    std::string WindowKey() const override;
};

}  // namespace velmo
