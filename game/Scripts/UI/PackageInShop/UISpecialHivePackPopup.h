#pragma once
// UISpecialHivePackPopup: the popup "SpecialHivePack", a home pack offered while the window
// "time_offer_hive" is open; its parameter names the pack (HivePack1 to HivePack3). Each home pack sells one
// fixed list of coins, tickets and wood, the same the purchases ledger grants, whatever the shop row says.
//
//   auto param = std::make_shared<UISpecialHivePackPopup::Param>();
//   param->PackType = PackageType::HivePack2;
//   UIManager::ShowPopup("SpecialHivePack", param);
//
// Without a parameter, or with another kind of pack, it has no row (a log line).

#include <map>
#include <string>

#include "game/Scripts/Configs/Shop/PackageType.h"
#include "game/Scripts/UI/PackageInShop/UITimedOfferPopup.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"

namespace velmo {

class UISpecialHivePackPopup : public UITimedOfferPopup {
public:
    static constexpr const char* kTemplateName = "SpecialHivePackPopup";

    struct Param : tarn::ui::UIParam {
        PackageType PackType = PackageType::None;
    };

    UISpecialHivePackPopup();
    static host::GameObject* BuildTemplate();

    // The list each home pack sells.
    const std::map<PackageType, std::string>& RewardsByPack() const { return rewardsByPack; }

protected:
    std::optional<ConfigShopRecord> ChooseRecord() override;
    std::string WindowKey() const override;
    QLXItemList RewardsOf(const ConfigShopRecord& record) const override;

private:
    std::map<PackageType, std::string> rewardsByPack;
};

}  // namespace velmo
