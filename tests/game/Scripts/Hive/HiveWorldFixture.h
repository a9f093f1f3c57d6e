#pragma once
// The home world as the menu holds it, on the null backend: a data hub whose currencies, decorations,
// rooms, purchases and home are the real parts over the game's save preset; the shipped tables and the
// bundles of the home shell and of the default room layouts; the framework's sample UI root (alerts become
// toasts, the message box answers in place) with the unlock popup showing and hiding at once; a view
// manager with the Room view and the edit view "HiveEdit" under the menu's top bar and bottom menu; an
// area manager and a HiveManager wearing the home's templates; edit mode's manager and ledger, the menu
// camera with its pan and zoom and move area, and "Shop" recording its requests; UseSubmitPopup adds the
// checkout popup.
// Restart() starts the game again over the same data folder, as after a quit.

#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/HiveViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuChromeBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/GamePlay/SceneController/Menu/HiveEditViewBuilder.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveFingerRaycaster.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "game/Scripts/Hive/UI/UIHiveEditSubmitPopup.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/Hive/UI/UIHiveListColor.h"
#include "game/Scripts/Hive/UI/UIHiveUnlockRoomPopup.h"
#include "game/Scripts/Hive/UI/UIHiveView.h"
#include "game/Scripts/Network/Controllers/PlayerIAP.h"
#include "game/Scripts/Network/Controllers/PlayerRoom.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHivePackPopup.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/assets/Resources.h"
#include "host/core/Debug.h"
#include "host/input/TapGestureRecognizer.h"
#include "host/render/Camera.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/DefaultControls.h"
#include "tests/game/Scripts/Network/Controllers/HomeDataFixture.h"
#include "tests/game/Scripts/VEYSDK/AlertReader.h"
#include "tests/support/BuildTree.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UISample/UISampleView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Fingers/ScreenBounding.h"

namespace velmo::testing {

// An offer popup standing in for the shop's: each showing is recorded with its name and parameter.
class RecordingPopup : public tarn::ui::UIPopup {
public:
    struct Shown {
        std::string name;
        tarn::ui::UIParameter param;
    };
    static std::vector<Shown>& Log() {
        static std::vector<Shown> shown;
        return shown;
    }
    void OnShowing() override {
        UIPopup::OnShowing();
        Log().push_back({name, Parameter()});
    }
    std::string name;
};

class HiveWorldFixture : public HomeDataFixture {
protected:
    HiveWorldFixture() {
        host::Resources::Current().SetRoot(host::testing::StreamingAssetsDir());  // the skin and the shadow art
        host::PlayerPrefs::DeleteAll();
        LingoLocalizationManager::LoadBuiltInTable();
        OpenWorld();
    }
    ~HiveWorldFixture() override {
        RecordingPopup::Log().clear();
        host::PlayerPrefs::DeleteAll();
        LingoLocalizationManager::UseTable(nullptr);
    }

    // The game started again over the same data folder: a new hub and a new world, nothing shown.
    void RestartGame() {
        Restart();
        OpenWorld();
    }
    // The same on the given disk.
    void RestartGameOn(std::shared_ptr<host::FileSystem> fs) {
        RestartOn(std::move(fs));
        OpenWorld();
    }

    // The hub's parts loaded as the start-up loads them.
    void StartHub() {
        for (PlayerPart* part : {static_cast<PlayerPart*>(&hub->Properties()), static_cast<PlayerPart*>(&hub->Inventory()),
                                 static_cast<PlayerPart*>(&hub->Room()), static_cast<PlayerPart*>(&hub->IAP())})
            AwaitDone(part->Init());
        AwaitDone(hive().Init());
    }
    // Builds the world and waits for it.
    void BuildWorld() { AwaitDone(world->Init()); }

    // The home room table: Index 1, 2, ... priced in wood as given.
    static void PriceRooms(const std::vector<int>& wood) {
        std::string text = "Index\tCoin\tWood";
        for (std::size_t i = 0; i < wood.size(); ++i)
            text += "\n" + std::to_string(i + 1) + "\t0\t" + std::to_string(wood[i]);
        ConfigManager::ConfigHiveRoom().Clear();
        ConfigManager::ConfigHiveRoom().LoadFromString(text);
    }
    void SetWood(int wood) {
        PlayerProperty& p = hub->Properties();
        if (wood > p.Wood()) p.AddWood(wood - p.Wood(), "Test");
        if (wood < p.Wood()) p.SubtractWood(p.Wood() - wood);
    }
    // Saved rooms beyond the first, at these grid places.
    void AddSavedRooms(const std::vector<host::Vector2>& places) {
        for (const host::Vector2 at : places)
            Await(hive().UnlockARoom(static_cast<int>(at.x), static_cast<int>(at.y)));
        Settle();
    }
    // A pay result for the product handed to the ledger, waited for.
    void BuyProduct(const std::string& productId) {
        VEYPayParams params;
        params.productId = productId;
        params.orderId = "order-" + std::to_string(++orders_);
        AwaitDone(hub->IAP().OnVeySDKIAPCompleted(params));
        Settle();
    }
    // The names of the offer popups shown so far, with the home pack each "SpecialHivePack" offered.
    std::vector<std::string> OffersShown() const {
        std::vector<std::string> names;
        for (const RecordingPopup::Shown& shown : RecordingPopup::Log()) {
            std::string name = shown.name;
            if (const auto hive = std::dynamic_pointer_cast<UISpecialHivePackPopup::Param>(shown.param))
                name += " " + std::string(QLXUtil::EnumName(hive->PackType));
            names.push_back(name);
        }
        return names;
    }
    void OpenHive() {
        hub->Room().CompleteRoom(HiveRoomShadow::kOpenHiveRoomId, 60, false);
        Settle();
    }

    // A tap on the shadow, ended unless said otherwise.
    static void Tap(HiveRoomShadow* shadow, host::GestureRecognizerState state = host::GestureRecognizerState::Ended) {
        struct Tapped : host::TapGestureRecognizer {
            explicit Tapped(host::GestureRecognizerState s) { SetState(s); }
        } tap(state);
        shadow->OnTapEvent(tap);
    }
    // The game's checkout popup under "HiveEditSubmit", showing and hiding at once.
    void UseSubmitPopup() {
        engine->templates().Register(UIHiveEditSubmitPopup::kTemplateName, [] {
            host::GameObject* root = UIHiveEditSubmitPopup::BuildTemplate();
            auto* controller = root->GetComponent<tarn::ui::UIPopupController>();
            controller->ShowBehavior.InstantAnimation = true;
            controller->HideBehavior.InstantAnimation = true;
            return root;
        });
        engine->templates().Register(UIHiveEditSubmitPopup::kRowTemplateName, UIHiveEditSubmitPopup::BuildRow);
        popups()->database.database.push_back({UIHiveEditSubmitPopup::kPopupName, UIHiveEditSubmitPopup::kTemplateName});
    }
    tarn::ui::UIPopupManager* popups() { return uiRoot->GetComponent<tarn::ui::UIPopupManager>(); }
    UIHiveUnlockRoomPopup* unlockPopup() {
        return dynamic_cast<UIHiveUnlockRoomPopup*>(popups()->GetPopup("HiveUnlockRoom"));
    }
    tarn::ui::UIPopup* TopPopup() { return tarn::ui::UIManager::GetTopVisiblePopup(); }
    bool Shows(const std::string& view) {
        tarn::ui::UIViewController* controller = views->GetViewControllerByName(view);
        return controller && controller->View() && controller->View()->gameObject()->activeInHierarchy() &&
               controller->View()->VisibilityState() != tarn::ui::VisibilityState::Hidden;
    }
    // Every shadow's position, and those holding a room.
    std::set<std::pair<float, float>> PlacesOf(bool owned) const {
        std::set<std::pair<float, float>> places;
        for (HiveRoomShadow* shadow : world->Shadows())
            if (shadow->Info() && static_cast<bool>(shadow->Info()->Room) == owned)
                places.insert({shadow->Info()->IsoPos.x, shadow->Info()->IsoPos.y});
        return places;
    }
    // Runs frames until the world takes unlocks again.
    void FinishUnlock() {
        for (int i = 0; i < 100 && world->IsUnlocking(); ++i) Settle();
        EXPECT_FALSE(world->IsUnlocking());
        Settle();
    }
    std::vector<std::string> Errors() { return log->Texts(host::LogType::Error); }

    HiveManager* world = nullptr;
    UIHiveView* hiveView = nullptr;
    AreaManager* area = nullptr;
    tarn::ui::UIViewManager* views = nullptr;
    BottomMenuUI* bottomMenu = nullptr;
    UIHiveEditView* editView = nullptr;
    HiveEditViewBuilder::Built edit;
    HiveEditManager* editManager = nullptr;
    HiveEditRecording* editRecording = nullptr;
    UIMainMenuTopBar* topBar = nullptr;
    OxPanZoom* panZoom = nullptr;
    ScreenBounding* moveArea = nullptr;
    HiveFingerRaycaster* raycaster = nullptr;

private:
    int orders_ = 0;

    void OpenWorld() {
        const std::filesystem::path built = std::filesystem::path(host::testing::StreamingAssetsDir()) / "Android";
        const std::filesystem::path android = folder.path() / "streaming-assets" / "Android";
        std::vector<std::string> bundles = {"configs", "commonicons", "99001", "99002", "99003"};
        for (int i = 0; i < 10; ++i) bundles.push_back(std::to_string(200000 + i));
        for (const std::string& name : bundles)
            std::filesystem::copy(built / (name + ".bundle"), android / (name + ".bundle"),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::skip_existing);
        // The shipped tables in place of the ones the data fixture laid out (their duplicate rows logged).
        ConfigManager::ConfigHiveRoom().Clear();
        AwaitDone(ConfigManager::Init());
        PriceRooms({10, 20, 30, 40});

        PlayerDatabase::Parts parts = FakeParts(journal);
        parts.Properties = std::make_unique<PlayerProperty>();
        parts.Inventory = std::make_unique<PlayerInventory>();
        parts.Room = std::make_unique<PlayerRoom>();
        parts.IAP = std::make_unique<PlayerIAP>();
        parts.Hive = std::make_unique<PlayerHive>();
        MakeHub(std::move(parts));

        uiRoot = BuildSampleUiRoot(*engine);
        engine->templates().Register(UIHiveUnlockRoomPopup::kTemplateName, [] {
            host::GameObject* root = UIHiveUnlockRoomPopup::BuildTemplate();
            auto* controller = root->GetComponent<tarn::ui::UIPopupController>();
            controller->ShowBehavior.InstantAnimation = true;
            controller->HideBehavior.InstantAnimation = true;
            return root;
        });
        popups()->database.database.push_back({"HiveUnlockRoom", UIHiveUnlockRoomPopup::kTemplateName});
        HiveEditViewBuilder::RegisterTemplates(engine->templates());
        for (const char* offer : {"SpecialEnergyPack", "ReturnPack", "SpecialHintPack", "SpecialHivePack", "Shop"}) {
            engine->templates().Register(std::string("Recording") + offer, [offer] {
                const SceneLook::PopupFrame frame = SceneLook::Popup(offer, {200, 200});
                frame.root->AddComponent<RecordingPopup>()->name = offer;
                auto* controller = frame.root->GetComponent<tarn::ui::UIPopupController>();
                controller->ShowBehavior.InstantAnimation = true;
                controller->HideBehavior.InstantAnimation = true;
                return frame.root;
            });
            popups()->database.database.push_back({offer, std::string("Recording") + offer});
        }

        HiveObjectTemplates::Register(engine->templates());
        area = host::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
        world = host::GameObject::Create("Hive Manager")->AddComponent<HiveManager>();
        world->SetAreaManager(area);
        HiveObjectTemplates::Use(*world);

        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
        host::GameObject* viewsObject = host::DefaultControls::CreateUIObject("Views", canvas->transform());
        SceneLook::ViewRoot("Room", viewsObject->transform())->AddComponent<tarn::ui::UISampleView>();
        hiveView = HiveViewBuilder::Build(viewsObject->transform(), world, nullptr);
        edit = HiveEditViewBuilder::Build(viewsObject->transform());
        editView = edit.view;
        views = viewsObject->AddComponent<tarn::ui::UIViewManager>();
        topBar = MenuChromeBuilder::BuildTopBar(canvas->transform());
        bottomMenu = MenuChromeBuilder::BuildBottomMenu(canvas->transform(), views);
        world->SetMenu(views, bottomMenu);

        // The menu camera, driven by code only: no gesture hub, so tests with fingers of their own are
        // not panned by it.
        host::GameObject* cameraObject = host::GameObject::Create("Menu Camera");
        auto* camera = cameraObject->AddComponent<host::Camera>();
        camera->SetOrthographicSize(13);
        moveArea = host::GameObject::Create("Screen Bounding")->AddComponent<ScreenBounding>();
        moveArea->roomSize = {60, 60};
        panZoom = cameraObject->AddComponent<OxPanZoom>();
        panZoom->SetCamera(camera);
        panZoom->SetMoveArea(moveArea);
        panZoom->SetAutoFixZoomMax(false);
        panZoom->SetZoomMin(5);
        panZoom->SetZoomMax(20);
        panZoom->EnableMoveArea = false;
        raycaster = host::GameObject::Create("Hive Raycaster")->AddComponent<HiveFingerRaycaster>();
        editManager = host::GameObject::Create("Hive Edit")->AddComponent<HiveEditManager>();
        editRecording = editManager->gameObject()->AddComponent<HiveEditRecording>();
        editManager->SetAreaManager(area);
        editManager->SetHiveManager(world);
        editManager->SetEditRecording(editRecording);
        raycaster->SetEditManager(editManager);
        HiveEditViewBuilder::Scene scene;
        scene.hiveManager = world;
        scene.editManager = editManager;
        scene.editRecording = editRecording;
        scene.panZoom = panZoom;
        scene.moveArea = moveArea;
        scene.raycaster = raycaster;
        scene.bottomMenu = bottomMenu;
        scene.topBar = topBar;
        HiveEditViewBuilder::Connect(edit, scene);
        Frame();
        log->Clear();
    }
};

}  // namespace velmo::testing
