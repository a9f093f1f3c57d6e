// The theme scene as its builder makes it, over the menu fixture's hub, popups and recorded scene
// changes: the opening checks, the loading progress, the framing of the rooms, the room list with its
// progress and its three tap cases, the road into a room (loaded before anything is paid), and the two
// popups of the theme previews.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/GamePlay/SceneController/Theme/RoomThemeMap.h"
#include "game/Scripts/GamePlay/SceneController/Theme/ThemeSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScroll.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScrollItem.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeViewManager.h"
#include "game/Scripts/UI/Room/UIThemeClaimPopup.h"
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"
#include "game/Scripts/UI/Room/UIThemePreviewItem.h"
#include "game/Scripts/UI/Room/UIThemePreviewPopup.h"
#include "game/Scripts/UI/Room/UIThemePreviewRowItem.h"
#include "host/assets/Sprite.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/game/Scripts/UI/MainMenu/MenuCardsFixture.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;
constexpr int kTheme = 520010;

// A room entry of a theme map.
std::string Room(int id, float x, float y, float sizeX = 30, float sizeY = 30) {
    // std::to_string writes a float with six decimals, so 30 becomes 30.000000 and 10.005 keeps
    // its last digit, which the border test relies on. The Info is escaped because it is a string
    // inside the JSON.
    return "{\"Info\": \"{\\\"Id\\\":" + std::to_string(id) + "}\", \"Size\": {\"X\": " + std::to_string(sizeX) +
           ", \"Y\": " + std::to_string(sizeY) + ", \"Z\": 1}, \"Position\": {\"X\": " + std::to_string(x) +
           ", \"Y\": " + std::to_string(y) + "}}";
}
// Puts the rooms into level 0. An empty list gives {"0": []}, which is still a valid map, while an
// empty text is not.
std::string Map(const Strings& rooms) {
    std::string json = "{\"0\": [";
    for (std::size_t i = 0; i < rooms.size(); ++i) json += (i ? ", " : "") + rooms[i];
    return json + "]}";
}

class ThemeSceneTest : public testing::MenuCardsFixture {
protected:
    // Registration comes first, since the scene builder and the popup manager make their objects
    // from these templates. With the bundle 200010 on disk a theme that opens reports one loaded
    // atlas, which the progress values below count on.
    ThemeSceneTest() {
        ThemeSceneBuilder::RegisterTemplates(engine->templates());
        UIThemePreviewPopup::Register(engine->templates(), *popupManager());
        UIThemeClaimPopup::Register(engine->templates(), *popupManager());
        // The deco theme of the fixture's themes.
        testing::AtlasFixture::WriteFolder(bundles / "Android" / "200010.bundle", "200010", "200010", {"x"}, {});
    }
    ThemeSceneBuilder::Objects Open(std::any param) {
        // The opening checks read the parameter, so it is set before anything is built. The build
        // scope closes before the twelve frames run, so none of them meets a half-built scene.
        scenes->SetParam(std::move(param));
        ThemeSceneBuilder::Objects o;
        {
            host::BuildScope build(engine->world());
            o = ThemeSceneBuilder::Build();
        }
        map = o.roomThemeMap;
        list = o.roomScroll;
        scene = o.scene;
        bounding = o.screenBounding;
        panZoom = o.panZoom;
        Run(12);
        return o;
    }
    void OpenTheme(const Strings& rooms, int themeId = kTheme) { Open(UISceneTheme::Param{themeId, Map(rooms)}); }
    // Looks only at active items with a record, because the id cannot be read without one and a
    // hidden item is not what the player could tap. Null means that no such item is showing.
    UIThemeRoomScrollItem* Item(int roomId) {
        for (auto* item : host::GameObject::FindObjectsOfType<UIThemeRoomScrollItem>())
            if (item->gameObject()->activeInHierarchy() && item->RoomRecord() && item->RoomRecord()->Id == roomId)
                return item;
        return nullptr;
    }
    bool Logged(const std::string& part) {
        for (const std::string& line : log->Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The one scene change asked for: to the menu on that tab.
    void ExpectLeftForTheMenu(UISceneMenu::MenuTab tab) {
        // An ASSERT in a helper leaves only the helper, so the caller's later checks still run.
        // The exact count of one also catches a change that is asked for twice.
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].scene, "scene_menu");
        const auto* param = std::any_cast<UISceneMenu::Param>(&changes[0].param);
        ASSERT_TRUE(param);
        EXPECT_EQ(param->MenuTab, tab);
    }

    host::Ref<RoomThemeMap> map;
    host::Ref<UIThemeRoomScroll> list;
    host::Ref<UISceneTheme> scene;
    host::Ref<ScreenBounding> bounding;
    host::Ref<OxPanZoom> panZoom;
};

TEST_F(ThemeSceneTest, OpensTheReviewAtOnceAndFinishesOnceTheRoomsAreOnTheMap) {
    CompleteRooms({100000});
    OpenTheme({Room(100000, 0, 0), Room(100001, 40, 0)});
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->IsMapReady());
    EXPECT_EQ(map->Rooms().size(), 2u);
    EXPECT_TRUE(UIThemeViewManager::Instance()->IsViewVisible(UIThemeViewManager::ThemeViewType::ThemeReview));
    EXPECT_EQ(UIThemeViewManager::Instance()->ViewThemeReview()->ThemeName()->text(),
              LingoLocalizationManager::GetString("520010", LocalizationCategory::ConfigRoomThemeName));
    EXPECT_EQ(list->Process()->text(), "1/2");
    // The bar starts at 0.5 and each report adds a quarter of what is left: 0.5 + 0.5 / 4 = 0.625.
    EXPECT_FLOAT_EQ(scene->CurLoadingProcess(), 0.625f) << "one deco theme reported";
    EXPECT_TRUE(changes.empty());
}

TEST_F(ThemeSceneTest, EachAtlasReportMovesTheProgressAQuarterOfTheRemainingWay) {
    OpenTheme({Room(100000, 0, 0)});
    scene->OnLoadedNewDecoThemeAtlas("a");
    // From 0.625 the rest is 0.375, and 0.625 + 0.09375 = 0.71875; the next report adds 0.28125 /
    // 4 = 0.0703125. By this rule the value nears 1 without passing it, however many atlases a
    // theme has.
    EXPECT_FLOAT_EQ(scene->CurLoadingProcess(), 0.71875f);
    scene->OnLoadedNewDecoThemeAtlas("b");
    EXPECT_FLOAT_EQ(scene->CurLoadingProcess(), 0.7890625f);
}

struct BadOpening {
    const char* name;
    std::any param;
    std::string line;
};

class ThemeSceneBadOpening : public ThemeSceneTest, public ::testing::WithParamInterface<BadOpening> {};

TEST_P(ThemeSceneBadOpening, ShowsTheAlertAndGoesToTheThemeTab) {
    Open(GetParam().param);
    EXPECT_TRUE(Logged(GetParam().line)) << GetParam().line;
    EXPECT_FALSE(scene->IsMapReady());
    ExpectLeftForTheMenu(UISceneMenu::MenuTab::Theme);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0].rfind("Normal: Invalid map Data", 0), 0u) << Alerts()[0];
}

// The cases go one step further each time: no parameter, a parameter without text, a good map with
// the id 0, and a good id with broken JSON. The last two end in the same line, which differs only
// in the id it names.
INSTANTIATE_TEST_SUITE_P(
    ThemeScene, ThemeSceneBadOpening,
    ::testing::Values(BadOpening{"NoParameter", std::any(), "Scene manager param not exist !!!"},
                      BadOpening{"NoMapText", std::any(UISceneTheme::Param{kTheme, ""}), "Param Json Is Null!"},
                      BadOpening{"IdBelowOne", std::any(UISceneTheme::Param{0, Map({Room(100000, 0, 0)})}),
                                 "can't load room & deco in map json 0"},
                      BadOpening{"MapNotJson", std::any(UISceneTheme::Param{kTheme, "{"}),
                                 "can't load room & deco in map json 520010"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeSceneTest, TheSampleThemeIsFramedWithBorderThreeAroundItsFourRooms) {
    // 520010's rooms: 30 x 30 at (0, 0), (40, 0), (0, 40) and (40, 40): w = d = 70, so m = 3, S = 22.4.
    OpenTheme({Room(100000, 0, 0), Room(100001, 40, 0), Room(100002, 0, 40), Room(100003, 40, 40)});
    const float ratio = 960.0f / 540.0f;
    // The rooms reach from 0 to 70 on both axes and 70 x 0.32 = 22.4. Sideways that gives 25.4 + 3
    // = 28.4; upwards 22.4 x 1.7778 = 39.82 and the border make 42.82, half of which is the
    // largest zoom, 21.41.
    EXPECT_NEAR(bounding->roomSize.x, 28.4f, 1e-4f) << "(3 + 22.4) + (3 + 0): the theme stands on its axis";
    EXPECT_NEAR(bounding->roomSize.y, 3 + 22.4f * ratio, 1e-4f);
    EXPECT_NEAR(panZoom->ZoomMax(), (3 + 22.4f * ratio) / 2, 1e-4f);
    // The mean extent 70 x 0.32 and the border: min((3 + 22.4 x ratio) / 2, (3 + 22.4) x ratio / 2).
    EXPECT_NEAR(map->FitCameraSize(), (3 + 22.4f * ratio) / 2, 1e-4f);
    EXPECT_NEAR(map->FitCameraSize(), 21.41111f, 1e-4f);
    EXPECT_FLOAT_EQ(panZoom->Zoom(), map->FitCameraSize());
    const host::Vector2 centre = IsoWorld::IsoToWorld({35, 35, 0});
    EXPECT_NEAR(bounding->transform()->position().x, centre.x, 1e-4f);
    EXPECT_NEAR(bounding->transform()->position().y, centre.y, 1e-4f);
    EXPECT_NEAR(panZoom->transform()->position().x, centre.x, 1e-3f);
}

class ThemeSceneBorder : public ThemeSceneTest, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(ThemeSceneBorder, IsThreeForExtentsWithinAHundredthElseOne) {
    const auto [d, border] = GetParam();
    OpenTheme({Room(100000, 0, 0, 10, d)});
    // The border is what remains of the height once the scaled larger extent is taken off. For d =
    // 10.02 that extent is 10.02 x 0.32 = 3.2064, or 5.7003 after the ratio, and a height of
    // 6.7003 leaves 1.
    const float s = std::max(10.0f, d) * 0.32f;
    EXPECT_NEAR(bounding->roomSize.y - s * 960.0f / 540.0f, border, 1e-3f) << "w = 10, d = " << d;
}

// 10.005 differs from 10 by 0.005 and keeps the wide border; 10.02 differs by 0.02, past the
// hundredth. No case sits right at 0.01, where float rounding could tip it either way.
INSTANTIATE_TEST_SUITE_P(ThemeScene, ThemeSceneBorder,
                         ::testing::Values(std::pair{10.0f, 3.0f}, std::pair{10.005f, 3.0f}, std::pair{10.02f, 1.0f}));

TEST_F(ThemeSceneTest, TheLowestRoomOnScreenIsTheFirstOfEqualsInCreationOrder) {
    // Both stand equally low on screen; the first, at (5, 0), measures the theme: w = 5, d = 10.
    OpenTheme({Room(100000, 5, 0, 5, 5), Room(100001, 0, 5, 5, 5)});
    // The extents run from the measuring room's corner to the far edges at 10, so the centre is (5
    // + 5 / 2, 0 + 10 / 2) = (7.5, 5). Measured from the second room it would be (5, 7.5), which
    // is how the test tells them apart.
    const host::Vector2 centre = IsoWorld::IsoToWorld({7.5f, 5, 0});
    EXPECT_NEAR(bounding->transform()->position().x, centre.x, 1e-4f);
    EXPECT_NEAR(bounding->transform()->position().y, centre.y, 1e-4f);
}

TEST_F(ThemeSceneTest, AMapWithoutRoomsOrAThemeWithoutRowsSkipsThatStepWithALine) {
    // 520012 has no rooms in this map and no rows in the room table. The framing and the room list
    // have to cope with nothing, and an empty theme is no reason to leave for the menu.
    OpenTheme({}, 520012);
    EXPECT_TRUE(scene->IsMapReady()) << "an empty map is still a map";
    EXPECT_TRUE(Logged("no room to frame"));
    EXPECT_TRUE(Logged("Room theme 520012 has no rooms"));
    EXPECT_TRUE(Logged("Not found any room records in roomTheme 520012"));
    EXPECT_TRUE(changes.empty());
}

TEST_F(ThemeSceneTest, ACompletedRoomOpensWithItsBestTimeAndAnOpenOneWithoutBothLoadingFirst) {
    CompleteRooms({100000});
    OpenTheme({Room(100000, 0, 0), Room(100001, 40, 0)});
    UIThemeRoomScrollItem* done = Item(100000);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->Background()->color(), done->_colorBgCompleted);
    EXPECT_FALSE(done->LockSign()->activeSelf());
    done->OnClick();
    Run(2);
    ASSERT_TRUE(testing::ResultStandIn::last);
    EXPECT_EQ(testing::ResultStandIn::last->Mode, UIRoomResultDlg::ShowMode::ReadyToPlay);
    EXPECT_EQ(testing::ResultStandIn::last->RoomId, 100000);
    EXPECT_EQ(testing::ResultStandIn::last->CompletedTime, 60);
    EXPECT_TRUE(testing::ResultStandIn::last->LoadFirst);

    // Cleared so that the next assertion cannot pass on the popup of the first tap.
    testing::ResultStandIn::last.reset();
    popupManager()->HidePopup("RoomResult", true);
    UIThemeRoomScrollItem* open = Item(100001);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Background()->color(), open->_colorBgLocked);
    EXPECT_FALSE(open->LockSign()->activeSelf()) << "its room type is open";
    open->OnClick();
    Run(2);
    ASSERT_TRUE(testing::ResultStandIn::last);
    EXPECT_EQ(testing::ResultStandIn::last->RoomId, 100001);
    EXPECT_EQ(testing::ResultStandIn::last->CompletedTime, 0);
    // The popup pays only after LoadFirst: a room without its bundle answers false.
    host::Task<bool> loads = testing::ResultStandIn::last->LoadFirst();
    // The load runs over frames, and its answer may only be read once the task is complete. No
    // bundle was written for 100001 in this test, hence the false.
    Run(4);
    EXPECT_TRUE(loads.IsCompleted());
    EXPECT_FALSE(loads.Result());
}

TEST_F(ThemeSceneTest, ARoomOfALockedTypeOnlySaysWhatToUnlock) {
    // Room 100002 belongs to the theme 520011 and to the type 510011, which is still locked. The
    // tap ends in an error alert with the type's localized name filled in, and the result popup
    // never opens.
    OpenTheme({Room(100002, 0, 0)}, 520011);
    UIThemeRoomScrollItem* locked = Item(100002);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->LockSign()->activeSelf());
    locked->OnClick();
    Run(2);
    EXPECT_FALSE(testing::ResultStandIn::last);
    const std::string type = LingoLocalizationManager::GetString("510011", LocalizationCategory::ConfigRoomTypeName);
    EXPECT_EQ(Alerts(), Strings{"Error: " + LingoLocalizationManager::GetString("txtNeedUnlockRoomType",
                                                                                LocalizationCategory::SceneTheme, type)});
}

TEST_F(ThemeSceneTest, PlayingLoadsTheRoomThenLogsAndChangesToTheRoomScene) {
    WriteRoom(100001);  // before the list's pictures ask for it
    OpenTheme({Room(100000, 0, 0), Room(100001, 40, 0)});
    UIThemeRoomScrollItem* item = Item(100001);
    ASSERT_TRUE(item);
    // This is the step that follows the player's confirmation. It sets the starting flag at once,
    // before the bundle is loaded, and that flag is what makes the tap below do nothing.
    item->PlayFillShadowGame();
    EXPECT_TRUE(list->IsStartingRoom()) << "taps wait while it loads";
    item->OnClick();
    Run(8);
    EXPECT_FALSE(testing::ResultStandIn::last) << "the tap while loading was ignored";
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "scene_room");
    const auto* param = std::any_cast<UISceneRoom::Param>(&changes[0].param);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->RoomId, 100001);
    const Strings events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "open_room_in_theme"), 1);

    // A room whose bundle does not load stays, names the room, and takes taps again.
    changes.clear();
    Item(100000)->PlayFillShadowGame();
    Run(8);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Logged("Cannot load atlas for room 100000"));
}

TEST_F(ThemeSceneTest, TheBackArrowGoesToTheMenusRoomTab) {
    const ThemeSceneBuilder::Objects o = [&] {
        scenes->SetParam(UISceneTheme::Param{kTheme, Map({Room(100000, 0, 0)})});
        host::BuildScope build(engine->world());
        return ThemeSceneBuilder::Build();
    }();
    Run(12);
    o.review->OnBackArrowClick();
    o.review->OnBackArrowClick();
    ExpectLeftForTheMenu(UISceneMenu::MenuTab::Room);
}

TEST_F(ThemeSceneTest, TheCardsPictureShowsCompletedRoomsAndOnceTheThemeIsOpenItsOtherPartsInColour) {
    CompleteRooms({100000});
    UIThemePreviewImage::RegisterTemplate(engine->templates());
    // The references in sprites do not keep the sprites alive; this vector does, and it is
    // declared before the atlas so that it is destroyed after it.
    std::vector<std::unique_ptr<host::Sprite>> owned;
    std::vector<host::Ref<host::Sprite>> sprites;
    // The sprites carry the ids that the entries below look up. 999 has no room behind it and
    // serves as a mere part of the picture.
    for (const char* name : {"520010", "520011", "100000", "100001", "100002", "999"}) {
        host::Sprite::Settings settings;
        settings.rect = {0, 0, 40, 30};
        owned.push_back(std::make_unique<host::Sprite>(name, nullptr, settings));
        sprites.emplace_back(owned.back().get());
    }
    VelmoAtlas atlas("520010", sprites, {}, {});
    atlas.Setup();
    UIThemePreviewImage* preview = nullptr;
    {
        host::BuildScope build(engine->world());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Cards");
        host::Image* picture = host::DefaultControls::CreateImage("Theme Picture", canvas->transform());
        host::GameObject* anchor = host::DefaultControls::CreateUIObject("Rooms", picture->transform());
        preview = picture->gameObject()->AddComponent<UIThemePreviewImage>();
        preview->SetWidgets({nullptr, nullptr, anchor->transform(), picture->rectTransform()});
    }
    Frame();
    // Info is set on the struct directly and not parsed out of a surrounding JSON text, so its
    // quotes are not escaped here as they are in Room.
    const auto entry = [](int id, int x) {
        MapManagerRoomInside room;
        room.Info = "{\"Id\":" + std::to_string(id) + "}";
        room.Position = {x, 0};
        room.Size = {10, 10};
        return room;
    };
    // Sets the same preview up for a theme and tells for each room image whether it is drawn with
    // the default material, that is in colour. As the whole map is compared, an image left over
    // from the previous Setup would fail the second check.
    const auto looks = [&](int themeId, std::vector<MapManagerRoomInside> rooms) {
        UIRoomTab::RoomTypeData data;
        data.RoomThemeRecord = ConfigManager::ConfigRoomTheme().GetById(themeId);
        data.jsonData["0"] = std::move(rooms);
        data.atlas = &atlas;
        preview->Setup(data);
        std::map<std::string, bool> inColour;
        for (const auto& [room, image] : preview->RoomImages())
            inColour[*room.GetId()] = image->material().effect() == host::Material::Effect::Default;
        return inColour;
    };
    // The first theme is open: a part that is no room is in colour; the rooms follow their completion.
    EXPECT_EQ(looks(kTheme, {entry(100000, 20), entry(100001, 10), entry(999, 0)}),
              (std::map<std::string, bool>{{"100000", true}, {"100001", false}, {"999", true}}));
    // The second opens only once the first is complete.
    EXPECT_EQ(looks(520011, {entry(100002, 10), entry(999, 0)}),
              (std::map<std::string, bool>{{"100002", false}, {"999", false}}));
    preview->ShowBlackWhiteEffect();
    EXPECT_EQ(preview->Image()->material().effect(), host::Material::Effect::Default)
        << "the single picture's look only while no room image shows";
}

// ---- the popups ----

class ThemePreviewPopupTest : public ThemeSceneTest {
protected:
    // Runs enough frames for the popup to load and show or, without rooms, to close again. The
    // cast gives null when no such popup exists, which every caller asserts.
    UIThemePreviewPopup* Show(int themeId) {
        auto param = std::make_shared<UIThemePreviewPopup::Param>();
        param->RoomThemeId = themeId;
        popupManager()->ShowPopup("ThemePreview", param);
        Run(20);
        return dynamic_cast<UIThemePreviewPopup*>(popupManager()->GetPopup("ThemePreview"));
    }
};

TEST_F(ThemePreviewPopupTest, ShowsTheThemesRoomsInRowsOfTwoAndOpensARoom) {
    // Needed for the last step: the scene changes to the room only after the room's bundle has
    // loaded.
    WriteRoom(100000);
    UIThemePreviewPopup* popup = Show(kTheme);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ThemeName()->text(),
              LingoLocalizationManager::GetString("520010", LocalizationCategory::ConfigRoomThemeName));
    // Two rooms at two to a row make one row, with the indices 0 and 1; the indices just outside
    // that range answer null instead of reading past the list.
    EXPECT_EQ(popup->totalRow(), 1);
    EXPECT_EQ(popup->GetRecordByIndex(1)->Id, 100001);
    EXPECT_FALSE(popup->GetRecordByIndex(2));
    EXPECT_FALSE(popup->GetRecordByIndex(-1));
    UIThemePreviewItem* card = nullptr;
    for (auto* shown : host::GameObject::FindObjectsOfType<UIThemePreviewItem>())
        if (shown->gameObject()->activeInHierarchy() && shown->RoomRecord() && shown->RoomRecord()->Id == 100000)
            card = shown;
    ASSERT_TRUE(card);
    card->OnItemClick();
    Run(2);
    ASSERT_TRUE(testing::ResultStandIn::last);
    EXPECT_EQ(testing::ResultStandIn::last->RoomId, 100000);
    // Confirming hides the preview, then plays.
    testing::ResultStandIn::last->ActionConfirmPlay();
    Run(20);
    EXPECT_NE(popup->VisibilityState(), tarn::ui::VisibilityState::Shown);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "scene_room");
}

TEST_F(ThemePreviewPopupTest, FiveRoomsMakeThreeRowsWithTheLastCardHidden) {
    // Replaces the room table with five rooms of 520012, a theme that has none in the fixture's
    // table.
    ConfigManager::ConfigRoom().LoadFromString(testing::TableText(
        "Id\tName\tTypeId\tThemeId\tShadowHexColor\tAllThemes\tDifficultyLevel\tEnergy\tTimeoutInSec\t"
        "MinCoinReward\tMaxCoinReward\tLostCoinPerSecond\tPlayMode\tDecoEachTurn\tShadowEachTurn\tBackgroundID",
        {"100000\tA\t510010\t520012\t\t200010\tEasy\t5\t120\t50\t200\t1\tNormal\t0\t0\t1",
         "100001\tB\t510010\t520012\t\t200010\tEasy\t5\t120\t50\t200\t1\tNormal\t0\t0\t1",
         "100002\tC\t510010\t520012\t\t200010\tEasy\t5\t120\t50\t200\t1\tNormal\t0\t0\t1",
         "100003\tD\t510010\t520012\t\t200010\tEasy\t5\t120\t50\t200\t1\tNormal\t0\t0\t1",
         "100004\tE\t510010\t520012\t\t200010\tEasy\t5\t120\t50\t200\t1\tNormal\t0\t0\t1"}));
    UIThemePreviewPopup* popup = Show(520012);
    ASSERT_TRUE(popup);
    // Rounded up: (5 + 1) / 2 = 3 rows, holding the indices 0 and 1, 2 and 3, and 4 with an empty
    // place.
    EXPECT_EQ(popup->totalRow(), 3);
    // The search below takes only active rows, so the last row is scrolled into view and given a
    // few frames first.
    popup->RowList()->MovePanelToItemIndex(2, 0);
    Run(3);
    UIThemePreviewRowItem* last = nullptr;
    for (auto* row : host::GameObject::FindObjectsOfType<UIThemePreviewRowItem>())
        if (row->gameObject()->activeInHierarchy() && row->Item(0) && row->Item(0)->RoomRecord() &&
            row->Item(0)->RoomRecord()->Id == 100004)
            last = row;
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->Item(1)->gameObject()->activeSelf());
}

TEST_F(ThemePreviewPopupTest, AThemeWithoutRoomsSaysComingSoonAndCloses) {
    UIThemePreviewPopup* popup = Show(520012);
    ASSERT_TRUE(popup);
    EXPECT_NE(popup->VisibilityState(), tarn::ui::VisibilityState::Shown);
    EXPECT_EQ(Alerts(),
              Strings{"Normal: " + LingoLocalizationManager::GetString("txtComingSoon", LocalizationCategory::NONE)});
}

TEST_F(ThemePreviewPopupTest, AClaimShowsTheLastHomeThemeTheRoomThemeUnlocksOrZero) {
    ConfigManager::ConfigHiveThemeUnlock().LoadFromString(testing::FixtureTables().at("ConfigHiveThemeUnlock"));
    // Two rows name this theme and the later one wins. No row names 520012, and then the answer is
    // 0, not an error.
    EXPECT_EQ(UIThemeClaimPopup::UnlockedDecoTheme(kTheme), 200011) << "the last of the two rows requiring it";
    EXPECT_EQ(UIThemeClaimPopup::UnlockedDecoTheme(520012), 0);
    auto param = std::make_shared<UIThemeClaimPopup::Param>();
    param->ThemeID = kTheme;
    popupManager()->ShowPopup("ThemeClaim", param);
    Run(10);
    auto* popup = dynamic_cast<UIThemeClaimPopup*>(popupManager()->GetPopup("ThemeClaim"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Icon()->Id(), "200011");
    EXPECT_EQ(popup->Icon()->Type(), ItemType::DecoTheme);
}

}  // namespace
}  // namespace velmo
