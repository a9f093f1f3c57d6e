#pragma once
// The purchases ledger in a data hub next to the publisher glue on the recording channel back end, with the
// framework's sample UI root (alerts become toasts) and the real popup "Reward", whose showings are
// recorded. Currencies and energy are journaling parts; the ledger and the decorations are the real ones.
// Restart() starts the game again over the same data folder, optionally on a fault-injecting disk.
// On the Android bridge a restart also brings a new activity.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/GameObject.h"
#include "host/storage/FileSystem.h"
#include "host/storage/StorageService.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "tests/game/Scripts/Network/Controllers/JournalParts.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"
#include "tests/game/Scripts/Network/StoreFrames.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo::testing {

// Every parameter the popup "Reward" was shown with, oldest first, while RecordRewards() listens.
inline std::vector<std::shared_ptr<UIRewardDlg::Param>>& ShownRewards() {
    static std::vector<std::shared_ptr<UIRewardDlg::Param>> shown;
    return shown;
}

// The real popup "Reward", showing and hiding at once, linked in the popup manager of uiRoot; every
// showing is listed in ShownRewards().
inline void UseRewardPopup(host::Engine& engine, host::GameObject* uiRoot) {
    UIRewardDlg::RegisterTemplates(engine.templates());
    engine.templates().Register("RewardPopup", [] {
        host::GameObject* root = UIRewardDlg::BuildTemplate();
        auto* controller = root->GetComponent<tarn::ui::UIPopupController>();
        controller->ShowBehavior.InstantAnimation = true;
        controller->HideBehavior.InstantAnimation = true;
        return root;
    });
    auto* popups = uiRoot->GetComponent<tarn::ui::UIPopupManager>();
    popups->database.database.push_back({"Reward", "RewardPopup"});
    host::Ref<tarn::ui::UIPopupManager> manager(popups);
    popups->OnShowPopup.Subscribe([manager](const std::string& name) {
        if (name != "Reward" || !manager) return;
        if (tarn::ui::UIPopup* popup = manager->GetPopup("Reward"))
            ShownRewards().push_back(popup->ParameterAs<UIRewardDlg::Param>());
    });
}

class LedgerFixture : public PublisherGlueTest {
protected:
    // onAndroid: the glue speaks to the activity stand-in through the Android bridge. selectBackEnd: the
    // glue runs on the back end of the build setting it makes (see PublisherGlueTest).
    explicit LedgerFixture(bool onAndroid = false,
                           std::function<std::unique_ptr<VeySDK::VeySDKInterface>()> selectBackEnd = {}) {
        this->onAndroid = onAndroid;
        this->selectBackEnd = std::move(selectBackEnd);
        ShownRewards().clear();
        Open();
    }
    ~LedgerFixture() override {
        BaseModel::SetSaveLoader({});
        ShownRewards().clear();
    }

    // A second start of the game over the same data folder, the disk given or the real one.
    void Restart(std::shared_ptr<host::FileSystem> fs = nullptr) {
        BaseModel::SetSaveLoader({});
        engine.reset();
        clock = std::make_shared<host::ManualClock>();
        engine = std::make_unique<host::Engine>(host::Engine::Options{std::make_unique<host::NullBackend>(), clock});
        engine->Service<host::StorageService>().Configure(host::DataFolders::Under(folder.path()), std::move(fs));
        ShownRewards().clear();
        log->Clear();
        Open();
    }

    PlayerIAP& ledger() { return hub->IAP(); }
    host::SaveStore& store() { return engine->Service<host::StorageService>().saveStore(); }
    void Settle() { SettleStore(*engine); }
    template <class T>
    void AwaitDone(const host::Task<T>& task) {
        EXPECT_TRUE(SettleUntilDone(*engine, task));
    }
    std::optional<nlohmann::ordered_json> Stored(const std::string& key) {
        const host::Task<std::optional<nlohmann::ordered_json>> load =
            store().Load(key, hub->CofferLocalSaveLoader->saveSettingPreset);
        AwaitDone(load);
        return load.Result();
    }
    // A pay result handed straight to the ledger, waited for (and the frames the popup it opens takes);
    // whether its save came through.
    bool Pay(const std::string& productId, const std::optional<std::string>& orderId) {
        VEYPayParams params;
        params.productId = productId;
        params.orderId = orderId;
        const host::Task<> handled = ledger().OnVeySDKIAPCompleted(params);
        AwaitDone(handled);
        Frames(2);
        return !handled.IsFaulted();
    }
    std::vector<std::string> Confirmed() const {
        std::vector<std::string> confirmed;
        for (const std::string& call : fake->calls)
            if (call.rfind("SetPropDeliveredComplete(", 0) == 0) confirmed.push_back(call);
        return confirmed;
    }
    // The journal's grants, without the saves.
    std::vector<std::string> Grants() const {
        std::vector<std::string> lines;
        for (const std::string& line : *grants)
            if (!line.starts_with("Save ")) lines.push_back(line);
        return lines;
    }
    UIRewardDlg* RewardPopup() {
        auto* popups = uiRoot->GetComponent<tarn::ui::UIPopupManager>();
        return dynamic_cast<UIRewardDlg*>(popups->GetPopup("Reward"));
    }
    bool Logged(std::string_view part) {
        for (const std::string& line : log->Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    PlayerDatabase* hub = nullptr;
    JournalProperties* properties = nullptr;
    Journal journal = std::make_shared<std::vector<std::string>>();
    Journal grants;

private:
    void Open() {
        FillGachaTable({{1, "AllInOne"}});
        LoadShop({
            "1\tCoins\tCoin\t100\t0\tfalse\t1_100\t\t\t0\t0\t",
            "2\tStarter\tPackage\t1\t0.99\tfalse\t1_5000;2_50\tpack.starter\t\t0\t0\tBeingerPack",
            "3\tGems\tGem\t1\t4.99\tfalse\t2_100\tpack.gems\t\t0\t0\t",
            "4\tEnergy\tPackage\t1\t1.99\tfalse\t3_40;4_30;1_10\tpack.energy\t\t0\t0\tSpecialEnergyPack",
            "5\tReturn\tPackage\t1\t1.99\tfalse\t1_1000\tpack.return\t\t0\t0\tReturnPack",
            "6\tHint 1\tPackage\t1\t0.99\tfalse\t4_5\tpack.hint1\t\t0\t0\tHintPack1",
            "7\tHint 2\tPackage\t1\t1.99\tfalse\t4_10\tpack.hint2\t\t0\t0\tHintPack2",
            "8\tHint 3\tPackage\t1\t2.99\tfalse\t4_20\tpack.hint3\t\t0\t0\tHintPack3",
            "9\tHome 1\tPackage\t1\t0.99\tfalse\t1_200\tpack.hive1\t\t0\t0\tHivePack1",
            "10\tHome 2\tPackage\t1\t1.99\tfalse\t1_300\tpack.hive2\t\t0\t0\tHivePack2",
            "11\tHome 3\tPackage\t1\t2.99\tfalse\t1_400\tpack.hive3\t\t0\t0\tHivePack3",
            "12\tNothing\tPackage\t1\t0.99\tfalse\t\tpack.empty\t\t0\t0\t",
            "13\tBroken\tPackage\t1\t0.99\tfalse\t1_100;2_777;1_5\tpack.broken\t\t0\t0\t",
        });
        StartGlue();
        BuildUiRoot();
        UseRewardPopup(*engine, uiRoot);

        journal->clear();
        PlayerDatabase::Parts parts = FakeParts(journal);
        auto journalProperties = std::make_unique<JournalProperties>(journal, InitPlan{});
        journalProperties->failingValue = 777;
        properties = journalProperties.get();
        grants = journalProperties->grants;
        parts.Properties = std::move(journalProperties);
        parts.Energy = std::make_unique<JournalEnergy>(journal, grants);
        parts.Inventory = std::make_unique<PlayerInventory>();
        parts.Room = std::make_unique<PlayerRoom>();
        parts.IAP = std::make_unique<PlayerIAP>();
        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<CofferSetting>();
        hub = go->AddComponent<PlayerDatabase>(std::move(parts));
        AwaitDone(hub->Inventory().Init());
        AwaitDone(hub->Room().Init());
        AwaitDone(hub->IAP().Init());
    }
};

}  // namespace velmo::testing
