#pragma once
// The buy-more popup "Shop" and the real "Reward" popup over the framework's sample UI root (alerts
// become toasts), a data hub with its real parts loaded, room tables with two finished-able themes, and
// shop rows a test lays out. Popups show and hide at once.

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopSubItem.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "host/assets/Resources.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/game/Scripts/Network/Controllers/LedgerFixture.h"
#include "tests/game/Scripts/Network/Controllers/ProgressFixture.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopRows.h"
#include "tests/game/Scripts/VEYSDK/AlertReader.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"
#include "tests/support/BuildTree.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo::testing {

class ShopFixture : public ProgressFixture {
protected:
    ShopFixture() {
        host::Resources::Current().SetRoot(host::testing::StreamingAssetsDir());  // the packed skin
        UseShopTerms();
        ShownRewards().clear();
        Load(hub->Properties());
        Load(hub->Energy());
        Load(hub->Room());
        uiRoot = BuildSampleUiRoot(*engine);
        engine->templates().Register("ShopPopup", [] { return Instant(UIShopDlg::BuildTemplate()); });
        popupManager()->database.database.push_back({"Shop", "ShopPopup"});
        UseRewardPopup(*engine, uiRoot);
    }
    ~ShopFixture() override {
        LingoLocalizationManager::UseTable(nullptr);
        ShownRewards().clear();
    }

    static void LoadShop(const std::vector<ShopRow>& rows) { LoadShopRows(rows); }

    // The popup opened with the request and the frames its show takes.
    UIShopDlg* OpenShop(const UIShopDlg::ItemTypeToBuy& request) {
        UIShopDlg::Open(request);
        Frames(2);
        return shop();
    }
    tarn::ui::UIPopupManager* popupManager() { return uiRoot->GetComponent<tarn::ui::UIPopupManager>(); }
    UIShopDlg* shop() { return dynamic_cast<UIShopDlg*>(popupManager()->GetPopup("Shop")); }
    // The offers the popup shows, in slot order.
    std::vector<UIMainMenuShopSubItem*> ShownOffers() {
        std::vector<UIMainMenuShopSubItem*> shown;
        host::Transform* slots = shop()->SlotContainer();
        for (int i = 0; i < slots->childCount(); ++i)
            if (slots->GetChild(i)->gameObject()->activeSelf())
                shown.push_back(slots->GetChild(i)->gameObject()->GetComponent<UIMainMenuShopSubItem>());
        return shown;
    }
    std::vector<int> ShownRowIds() {
        std::vector<int> ids;
        for (UIMainMenuShopSubItem* offer : ShownOffers()) ids.push_back(offer->Record()->Id);
        return ids;
    }
    bool Logged(std::string_view part) {
        for (const std::string& line : log->Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Alerts() { return ShownAlerts(uiRoot); }

    // Balances set by granting or taking the difference.
    void SetGems(int gems) {
        PlayerProperty& p = hub->Properties();
        if (gems > p.Gem()) p.AddGem(gems - p.Gem(), "Test");
        if (gems < p.Gem()) p.SubtractGem(p.Gem() - gems, "Test");
    }
    void SetVouchers(int vouchers) {
        PlayerProperty& p = hub->Properties();
        if (vouchers > p.Voucher()) p.AddVoucher(vouchers - p.Voucher(), "Test");
        if (vouchers < p.Voucher()) p.SubtractVoucher(p.Voucher() - vouchers, "Test");
    }
    void SetEnergy(int energy) {
        PlayerEnergy& e = hub->Energy();
        if (energy > e.Energy()) e.AddEnergy(energy - e.Energy(), "Test");
        if (energy < e.Energy()) e.SubtractEnergy(e.Energy() - energy, "Test");
    }

    host::GameObject* uiRoot = nullptr;

protected:
    // A popup template whose show and hide finish at once.
    static host::GameObject* Instant(host::GameObject* root) {
        auto* controller = root->GetComponent<tarn::ui::UIPopupController>();
        controller->ShowBehavior.InstantAnimation = true;
        controller->HideBehavior.InstantAnimation = true;
        return root;
    }
};

}  // namespace velmo::testing
