#pragma once
// WonderFixture: a player past the tutorial, loaded through the real login over the shipped tables and
// the bundles the build packed, with the real room scene: wonder rooms are opened as the wonder view
// opens them, and what the player holds is read back from the saved records.

#include <string>

#include <nlohmann/json.hpp>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/WonderModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardDlg.h"
#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"

namespace velmo::testing {

class WonderFixture : public LoginFlow {
protected:
    static constexpr int kWonder = 600001;  // groups 1 to 3; 80 coins less 1 a second below 60 s, else 20
    static constexpr const char* kTutorialDone = R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true,"Complete":true}})";
    static constexpr const char* kWonderHeader =
        "Id\tName\tInsprieName\tMainColor\tShadowHexColor\tAllThemes\tTurnTime\tMinCoin\tMaxCoin\tSubCoinPerSecond\t"
        "RewardCompleted\tBackgroundID";

    void SetUp() override {
        LoginFlow::SetUp();
        UseBuiltBundles();
        RoomSceneBuilder::Register(*engine);
        host::Screen::SetDpi(258);
    }
    // The shipped wonder rows and more, before the player loads (the wonder part loads one entry per row).
    static void AddWonderRows(const std::vector<std::string>& rows) {
        std::string table = kWonderHeader;
        for (const ConfigWonderRecord& r : ConfigManager::ConfigWonder().Records())
            table += "\n" + std::to_string(r.Id) + "\t" + r.Name + "\t" + r.InsprieName + "\tCyan\t" + r.ShadowHexColor +
                     "\t" + r.AllThemes + "\t" + std::to_string(r.TurnTime) + "\t" + std::to_string(r.MinCoin) + "\t" +
                     std::to_string(r.MaxCoin) + "\t" + std::to_string(r.SubCoinPerSecond) + "\t" + r.RewardCompleted +
                     "\t" + std::to_string(r.BackgroundID);
        for (const std::string& row : rows) table += "\n" + row;
        ConfigManager::ConfigWonder().LoadFromString(table + "\n");
    }
    void LoadPlayer() { LoginFlow::LoadPlayer(kTutorialDone); }

    // Into the wonder's room through the scene manager, up to the end of its set-up and the view's fade.
    void OpenWonder(int wonderId = kWonder) {
        finished.clear();
        ConfigWonderRecord record;
        if (const ConfigWonderRecord* row = ConfigManager::ConfigWonder().GetById(wonderId)) record = *row;
        record.Id = wonderId;
        kept.sceneManager->ChangeScene(RoomSceneBuilder::kSceneName, "tip", UISceneRoom::Param(record));
        RunUntilFinished();
        Run(40);
    }

    // ---- the room's objects ----
    static WonderModeController* wonder() { return host::GameObject::FindObjectOfType<WonderModeController>(); }
    static FillShadowGame* game() { return wonder() ? wonder()->scene().fillShadowGame.Get() : nullptr; }
    static FillShadowGameTimer* timer() { return wonder() ? wonder()->scene().timerController.Get() : nullptr; }
    static UISceneRoom* room() { return wonder() ? wonder()->scene().sceneRoom.Get() : nullptr; }
    static PlayerDatabase& hub() { return *PlayerDatabase::Instance(); }

    // ---- popups ----
    // The popup of that name when it is showing or shown.
    template <class Popup>
    static Popup* Showing(const std::string& name) {
        auto* popup = PopupNamed<Popup>(name);
        if (!popup) return nullptr;
        const auto state = popup->VisibilityState();
        return state == tarn::ui::VisibilityState::Shown || state == tarn::ui::VisibilityState::Showing ? popup : nullptr;
    }
    static UIWonderRewardDlg* RewardPopup() { return Showing<UIWonderRewardDlg>("WonderReward"); }
    static UIWonderDlg* MessagePopup() { return Showing<UIWonderDlg>("WonderMessage"); }

    // ---- play ----
    // Fills the current turn's first silhouette left.
    void FillOne() {
        ASSERT_TRUE(game() && !game()->ListDecoShadows().empty());
        game()->FillDecoShadow(&game()->ListDecoShadows().front());
        Run(2);
    }
    // Fills the turn to its end, its clock at `seconds` before the last fill.
    void FinishTurn(int seconds) {
        ASSERT_TRUE(game());
        while (game()->ListDecoShadows().size() > 1) FillOne();
        timer()->TimePerTurn = seconds;
        FillOne();
        Run(30);
    }
    // Claims the turn's reward and waits for its flights.
    void ClaimReward() {
        UIWonderRewardDlg* popup = RewardPopup();
        ASSERT_TRUE(popup);
        Tap(popup->Bound().btnClaim->gameObject());
        Run(90);
    }

    // ---- the saved records ----
    // The record of the entry on disk; null when there is none.
    nlohmann::json Saved(const std::string& key) {
        Run(1);  // a save started in this frame goes out at its end
        store().WaitUntilIdle();
        const nlohmann::json file = nlohmann::json::parse(SaveText(key), nullptr, false);
        return file.is_object() && file.contains("record") ? file["record"] : nlohmann::json();
    }
    int SavedInt(const std::string& key, const std::string& member) {
        const nlohmann::json record = Saved(key);
        return record.is_object() && record.contains(member) && record[member].is_number() ? record[member].get<int>() : -1;
    }
    int SavedCoins() { return SavedInt("PropertiesModel", "Coin"); }
    int SavedVouchers() { return SavedInt("PropertiesModel", "Voucher"); }
    nlohmann::json SavedWonder(int wonderId = kWonder) { return Saved("WonderRoomModel" + std::to_string(wonderId)); }
};

}  // namespace velmo::testing
