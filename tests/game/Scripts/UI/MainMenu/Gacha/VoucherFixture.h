#pragma once
// The voucher gacha's test world: the save store, a data hub whose currencies write down every voucher
// grant with its source (and then make it), the packed skin, the framework's UI root with the popups
// "VoucherGachaResult" and "VoucherPopup" showing and hiding at once, the back key, a build channel, dice that script
// every voucher roll, and a recording channel for analytics and rewarded videos. RestartGame() is a quit
// and a new start over the same data folder.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaDice.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaResultPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/VoucherGachaSystem.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherPopup.h"
#include "host/assets/Resources.h"
#include "host/core/Debug.h"
#include "host/text/LocalizationTable.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "tests/game/Scripts/Network/SyncData/SaveLoaderFixture.h"
#include "tests/game/Scripts/VEYSDK/AlertReader.h"
#include "tests/game/Scripts/VEYSDK/RecordingChannel.h"
#include "tests/support/BuildTree.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo::testing {

// Currencies that write down each voucher grant ("voucher 30 FreeVoucherGacha", "earned 30").
class VoucherLedgerProperty : public PlayerProperty {
public:
    bool AddVoucher(int value, const std::string& source, bool instantSave) override {
        grants.push_back("voucher " + std::to_string(value) + " " + source);
        return PlayerProperty::AddVoucher(value, source, instantSave);
    }
    bool AddVoucherEarned(int value, const std::string& source, bool instantSave) override {
        grants.push_back("earned " + std::to_string(value));
        return PlayerProperty::AddVoucherEarned(value, source, instantSave);
    }
    std::vector<std::string> grants;
};

// Voucher rolls handed out in order; a roll nobody scripted fails the test.
class VoucherDice : public GachaDice {
public:
    float Range(float min, float max) override {
        if (rolls.empty()) {
            ADD_FAILURE() << "an unscripted voucher roll";
            return min;
        }
        const float r = rolls.front();
        rolls.pop_front();
        EXPECT_GE(r, min);
        EXPECT_LE(r, max);
        return r;
    }
    // The roll of each tier: the middle of its share.
    void Script(const std::vector<VoucherGachaSystem::VoucherRate>& tiers) {
        for (VoucherGachaSystem::VoucherRate tier : tiers) {
            float from = 0;
            for (const auto& [t, weight] : VoucherGachaSystem::RateTable()) {
                if (t == tier) rolls.push_back(from + weight / 2);
                from += weight;
            }
        }
    }
    std::deque<float> rolls;
};

class VoucherFixture : public SaveLoaderFixture {
protected:
    using R = VoucherGachaSystem::VoucherRate;

    VoucherFixture() { OpenGame(); }
    ~VoucherFixture() override {
        VoucherGachaSystem::UseDice(nullptr);
        LingoLocalizationManager::UseTable(nullptr);
        engine.reset();
        ForgetSdk();
    }

    // A quit and a new start over the same data folder, the currencies loaded again.
    void RestartGame() {
        Restart();
        OpenGame();
    }

    // Analytics and rewarded videos reach a recording channel from here on.
    void StartChannel() {
        channel = StartRecordingChannel();
        Frame();
    }
    std::vector<std::string> Events(const std::string& name) const { return EventsNamed(channel, name); }
    // The next rewarded video pays (or is closed early).
    void VideosPay(bool pay) {
        channel->onShowReward = [this, pay] { channel->OnRewardVideo(pay ? "1" : "0"); };
    }
    int Videos() const {
        int shown = 0;
        for (const std::string& call : channel->calls) shown += call.rfind("ShowReward(", 0) == 0;
        return shown;
    }
    static void UseChannel(GameSetting::ChannelType type) {
        GameSetting::Instance()->appChannelType = type;
    }

    tarn::ui::UIPopupManager* popupManager() { return uiRoot->GetComponent<tarn::ui::UIPopupManager>(); }
    UIVoucherGachaResultPopup* Result() {
        return dynamic_cast<UIVoucherGachaResultPopup*>(popupManager()->GetPopup("VoucherGachaResult"));
    }
    bool ResultShown() {
        UIVoucherGachaResultPopup* popup = Result();
        return popup && popup->VisibilityState() == tarn::ui::VisibilityState::Shown;
    }
    // The result opened directly with a parameter.
    UIVoucherGachaResultPopup* OpenResult(R single, std::vector<R> ten, int amount) {
        auto param = std::make_shared<UIVoucherGachaResultPopup::Param>();
        param->ItemInfo = single;
        param->LstItemInfos = std::move(ten);
        param->Amount = amount;
        tarn::ui::UIManager::ShowPopup("VoucherGachaResult", param);
        Frames(2);
        return Result();
    }
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60) + 2); }
    // The vouchers on disk, as the next start would read them.
    int StoredVouchers() {
        const auto record = Stored("PropertiesModel");
        return record && record->contains("Voucher") ? (*record)["Voucher"].get<int>() : -1;
    }

    static bool Shown(const host::Ref<host::GameObject>& go) { return go && go->activeSelf(); }
    template <class C>
    static bool Shown(const host::Ref<C>& c) {
        return c && c->gameObject()->activeSelf();
    }

    PlayerDatabase* hub = nullptr;
    VoucherLedgerProperty* properties = nullptr;
    host::GameObject* uiRoot = nullptr;
    BackButtonController* backKey = nullptr;
    VoucherDice dice;
    VeySDK::testing::RecordingVeySDKInterface* channel = nullptr;

private:
    static host::GameObject* Instant(host::GameObject* root) {
        auto* controller = root->GetComponent<tarn::ui::UIPopupController>();
        controller->ShowBehavior.InstantAnimation = true;
        controller->HideBehavior.InstantAnimation = true;
        return root;
    }

    void OpenGame() {
        host::Resources::Current().SetRoot(host::testing::StreamingAssetsDir());  // the packed skin
        auto terms = std::make_shared<host::LocalizationTable>();
        EXPECT_TRUE(terms->Load(
            "Term\ten\tfr\tDescription\n"
            "txtVoucher\tVouchers\tBons\t\n"
            "txtVoucherTotalEarned\tEarned: {0}\tGagnes : {0}\t\n"
            "Shop/txtDraw\tDraw\tTirer\t\n"
            "Shop/txtFreeIn\tFree in {0}\tGratuit dans {0}\t\n"
            "Shop/txtFree\tFree\tGratuit\t\n"
            "Shop/txtDoubleReward\tDouble it\tDoubler\t\n"));
        terms->SetCurrentLanguage("en");
        LingoLocalizationManager::UseTable(terms);
        PlayerDatabase::Parts parts;
        auto ledger = std::make_unique<VoucherLedgerProperty>();
        properties = ledger.get();
        parts.Properties = std::move(ledger);
        hub = loader->gameObject()->AddComponent<PlayerDatabase>(std::move(parts));
        AwaitDone(properties->Init());
        uiRoot = BuildSampleUiRoot(*engine);
        host::Debug::SetFilter(host::LogType::Log);  // the UI manager keeps only errors; the tests read warnings
        engine->templates().Register(UIVoucherGachaResultPopup::kTemplateName,
                                     [] { return Instant(UIVoucherGachaResultPopup::BuildTemplate()); });
        popupManager()->database.database.push_back({"VoucherGachaResult", UIVoucherGachaResultPopup::kTemplateName});
        engine->templates().Register(UIVoucherPopup::kTemplateName, [] { return Instant(UIVoucherPopup::BuildTemplate()); });
        popupManager()->database.database.push_back({"VoucherPopup", UIVoucherPopup::kTemplateName});
        backKey = host::GameObject::Create("Back Key")->AddComponent<BackButtonController>();
        GameSetting::CreateKept(GameSetting::ChannelType::Android, GameSetting::AnalyticsType::NoAnalytics);
        VoucherGachaSystem::UseDice(&dice);
    }
};

}  // namespace velmo::testing
