#pragma once
// The real popup "Reward" over the shop fixture: a data hub of real parts saving to a real store, the
// framework's sample UI root and the buy-more popup. Popups show and hide at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo::testing {

class RewardFixture : public ShopFixture {
protected:
    // What the close callbacks were told, in order.
    std::vector<bool> outcomes;

    std::shared_ptr<UIRewardDlg::Param> MakeParam(UIRewardDlg::ViewType type, QLXItemList items) {
        auto param = std::make_shared<UIRewardDlg::Param>();
        param->Type = type;
        param->ListItems = std::move(items);
        param->AnalyticSource = "Test";
        param->OnCloseCallback = [this](bool granted) { outcomes.push_back(granted); };
        return param;
    }
    UIRewardDlg* Show(const std::shared_ptr<UIRewardDlg::Param>& param) {
        tarn::ui::UIManager::ShowPopup("Reward", param);
        Frames(2);
        return reward();
    }
    UIRewardDlg* reward() { return dynamic_cast<UIRewardDlg*>(popupManager()->GetPopup("Reward")); }
    bool Visible() {
        UIRewardDlg* dlg = reward();
        return dlg && dlg->VisibilityState() == tarn::ui::VisibilityState::Shown;
    }

    // The balances in the store, after the saves started so far have landed.
    struct Balances {
        int coin = 0, gem = 0, voucher = 0;
        bool operator==(const Balances&) const = default;
    };
    Balances Saved() {
        Settle();
        const std::optional<nlohmann::ordered_json> model = Stored("PropertiesModel");
        if (!model) return {};
        return {model->value("Coin", 0), model->value("Gem", 0), model->value("Voucher", 0)};
    }
    Balances Held() {
        return {hub->Properties().Coin(), hub->Properties().Gem(), hub->Properties().Voucher()};
    }
};

}  // namespace velmo::testing
