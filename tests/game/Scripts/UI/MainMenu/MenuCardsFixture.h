#pragma once
// The menu's room view as the menu scene builds it (Room, Theme and Challenge tabs, the real card
// templates, the fly-in and the blocker) over the shop fixture's hub and popups, with:
// - themes 520010 (Yellow, special sticker; rooms 100000 and 100001), 520011 (Cyan, event sticker; rooms
//   100002 and 100003) and 520012 (Pink, no rooms), in that order;
// - room bundles a test writes into a streaming-assets folder of its own;
// - a scene manager whose changes are recorded with their parameters (no scene is loaded);
// - the recording channel back end, so analytics events and the forum page can be read;
// - a "RoomResult" popup that only keeps its parameter.

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/RoomViewBuilder.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomTypeItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "game/Scripts/UI/MainMenu/UIRoomTabManager.h"
#include "game/Scripts/UI/MainMenu/UIThemeTab.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/assets/AssetBundles.h"
#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"

namespace velmo::testing {

// A "RoomResult" stand-in that keeps what it was opened with.
class ResultStandIn : public tarn::ui::UIPopup {
public:
    static inline std::shared_ptr<UIRoomResultDlg::Param> last;
    void OnShowing() override { last = ParameterAs<UIRoomResultDlg::Param>(); }
};

class MenuCardsFixture : public ShopFixture {
protected:
    struct Change {
        std::string scene;
        std::any param;
    };

    MenuCardsFixture() {
        host::Screen::SetResolution(540, 960);
        FillMenuThemes();
        auto backEnd = std::make_unique<VeySDK::testing::RecordingVeySDKInterface>();
        fake = backEnd.get();
        VeySDK::VeySDKManager::ResetForTests(std::move(backEnd));
        host::GameObject* glue = host::GameObject::Create("VEYSDKHandler");
        glue->AddComponent<IAPManager>();
        glue->AddComponent<VEYSDKHandler>();

        bundles = folder.path() / "streaming-assets";
        std::filesystem::create_directories(bundles / "Android");
        host::AssetBundles::Current().SetStreamingAssetsPath(bundles);

        host::GameObject* kept = host::GameObject::Create("Scenes");
        scenes = kept->AddComponent<VelmoSceneManager>();
        scenes->OnChangeSceneEvent.Subscribe([this](const std::string& scene, LoadState state) {
            if (state == LoadState::Reset) changes.push_back({scene, scenes->Param()});
        });

        ResultStandIn::last.reset();
        engine->templates().Register("TestRoomResult", [] {
            host::GameObject* root = host::DefaultControls::CreateUIObject("RoomResult");
            root->AddComponent<ResultStandIn>();
            auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
            controller->ShowBehavior.InstantAnimation = true;
            controller->HideBehavior.InstantAnimation = true;
            return root;
        });
        popupManager()->database.database.push_back({"RoomResult", "TestRoomResult"});

        RoomViewBuilder::RegisterTemplates(engine->templates());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
        view = RoomViewBuilder::Build(canvas->transform(), nullptr);
        themes = std::make_shared<UIRoomTab::RoomTypeList>();
        BuildThemeList();
        tab()->SetRoomTypeData(themes);
        energyCounter = host::DefaultControls::CreateUIObject("Energy", canvas->transform())
                            ->GetComponent<host::RectTransform>();
        tab()->SetMoneyEnergy(energyCounter);
        UIDoJumpManager::Create(canvas->transform());
        UIInputBlockingPanel::Create(canvas->transform());
        Frame();
        fake->calls.clear();
    }
    ~MenuCardsFixture() override {
        VeySDK::VeySDKManager::ResetForTests();
        ResultStandIn::last.reset();
    }

    // Three themes in this order; the rooms stay those of the default tables.
    static void FillMenuThemes() {
        ConfigManager::ConfigRoomTheme().Clear();
        ConfigManager::ConfigRoomTheme().LoadFromString(
            "Id\tName\tCompletedReward\tStickerType\tMainColor\tAllThemes\n"
            "520010\tFirst\t1_500;2_5\tSpecial\tYellow\t200010\n"
            "520011\tSecond\t1_800\tEvent\tCyan\t200010\n"
            "520012\tThird\t1_900\tNone\tPink\t200010\n");
    }

    // Another theme table (its header and rows) before the tabs first show; the Room tab's list follows.
    void UseThemes(const std::string& rows) {
        ConfigManager::ConfigRoomTheme().Clear();
        ConfigManager::ConfigRoomTheme().LoadFromString("Id\tName\tCompletedReward\tStickerType\tMainColor\tAllThemes\n" +
                                                        rows);
        BuildThemeList();
    }
    // The menu scene's record of every theme, in the same list object.
    void BuildThemeList() {
        themes->clear();
        for (const ConfigRoomThemeRecord& theme : ConfigManager::ConfigRoomTheme().Records()) {
            UIRoomTab::RoomTypeData data;
            data.RoomThemeRecord = &theme;
            if (const ConfigRoom::Rows* rooms = ConfigManager::ConfigRoom().GetListByThemeId(theme.Id))
                data.LstRoomConfigs = *rooms;
            themes->push_back(std::move(data));
        }
    }

    // A room's bundle with its map text; an empty map leaves the text out.
    void WriteRoom(int roomId, const std::string& map = R"({"0":[]})") {
        const std::string name = std::to_string(roomId);
        std::vector<std::string> texts;
        std::map<std::string, std::string> contents;
        if (!map.empty()) {
            texts.push_back(name);
            contents[name] = map;
        }
        AtlasFixture::WriteFolder(bundles / "Android" / (name + ".bundle"), name, name, {name}, texts, contents);
    }

    UIRoomTab* tab() { return view->RoomTab(); }
    UIRoomTabManager* tabs() { return view->TabManager(); }
    UIThemeTab* themeTab() { return host::GameObject::FindObjectOfType<UIThemeTab>(true); }

    // Opens the Room tab as the room view does, with the frames the list needs to lay out.
    void ShowRoomTab() {
        tabs()->OnRoomTabClick();
        Frames(3);
    }
    // The built theme card of a theme; none while it is out of view.
    UIMainMenuRoomTypeItem* Card(int themeId) {
        for (auto* card : host::GameObject::FindObjectsOfType<UIMainMenuRoomTypeItem>())
            if (card->gameObject()->activeInHierarchy() && card->ThemeId() == themeId) return card;
        return nullptr;
    }
    UIMainMenuRoomItem* RoomCard(int roomId) {
        for (auto* card : host::GameObject::FindObjectsOfType<UIMainMenuRoomItem>())
            if (card->gameObject()->activeInHierarchy() && card->RoomRecord() && card->RoomRecord()->Id == roomId)
                return card;
        return nullptr;
    }
    // The card of a theme, expanded so its room cards exist.
    UIMainMenuRoomItem* OpenRoomCard(int roomId) {
        const ConfigRoomRecord* room = ConfigManager::ConfigRoom().GetById(roomId);
        if (UIMainMenuRoomTypeItem* card = Card(room->ThemeId); card && !card->RoomTypeData()->IsExpand) {
            card->OnExpandClick();
            Frames(2);
        }
        return RoomCard(roomId);
    }
    // Frames with the store settled in between (bundle loads land a frame or two later).
    void Run(int frames = 8) {
        for (int i = 0; i < frames; ++i) {
            store().WaitUntilIdle();
            Frame();
        }
    }
    // Until the energy fly is over.
    void WaitFly() {
        Run(2);
        Frame(1.0);  // past the fly's 0.8 s of real time
        Run(2);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& call : fake->calls)
            if (call.rfind("UmCustomEvent(", 0) == 0) events.push_back(call.substr(14, call.find(',') - 14));
        return events;
    }
    int Calls(const std::string& name) const {
        int n = 0;
        for (const std::string& call : fake->calls) n += call == name;
        return n;
    }
    void CompleteRooms(const std::vector<int>& ids) {
        for (int id : ids) room().CompleteRoom(id, 60, false);
        Run(2);
    }

    VeySDK::testing::RecordingVeySDKInterface* fake = nullptr;
    std::filesystem::path bundles;
    VelmoSceneManager* scenes = nullptr;
    std::vector<Change> changes;
    UIMainMenuRoomView* view = nullptr;
    std::shared_ptr<UIRoomTab::RoomTypeList> themes;
    host::RectTransform* energyCounter = nullptr;
};

}  // namespace velmo::testing
