// The hive edit view's catalogue on the real renderer (SDL dummy driver, 540 x 960) over a home room: the
// theme cards with the tab buttons, a tab's sub-tab strip over its decorations, and a theme's decorations
// with every kind of badge (stock, coin, gem, shop, ad, new). The shots are written to $VELMO_SHOT_DIR as
// hive_catalogue_themes.png, _kitchen.png, _theme.png, _gacha.png and _findout.png when that is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/HiveEditViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/Hive/UI/UIHiveListSubTab.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/scroll/LoopGridView.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"
#include "tests/game/Scripts/Hive/HomeSampleRoom.h"
#include "tests/sdl/ShippedRoomScene.h"

namespace velmo {
namespace {

// Builds by hand the parts of the home that the edit view needs: one furnished room, the hive and
// edit managers, the recorder of owned pieces and the view itself under a 540 x 960 canvas.
// Tables, atlas and templates are ready first, then the room is filled, and the view is built,
// connected to the managers and shown by name. From then on the catalogue is driven by calling its
// filters and list directly, with frames stepped before each shot so the new contents can appear.
// The checks look at counts, the chosen sub-tab and the picture's size; the look of the badges is
// left to whoever views the shots.
TEST(HiveCatalogueScreenshot, ThemesATabsStripAndAThemesDecorationsWithTheirBadges) {
    testing::ShippedRoomScene window;
    if (!window.Available()) GTEST_SKIP() << "no packed bundles";
    // Missing bundles skip the test, but a video driver that did not start fails it.
    ASSERT_TRUE(window.sdl->started());
    LingoLocalizationManager::LoadBuiltInTable();
    window.Await(ConfigManager::Init());
    ASSERT_TRUE(ConfigManager::IsLoaded());
    // The same atlas also carries a text named 200000, from which the sample layout of the room is
    // taken further down.
    const host::Ref<VelmoAtlas> defaults =
        window.Await(VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("200000"));
    ASSERT_TRUE(defaults);

    HiveObjectTemplates::Register(window.engine->templates());
    HiveEditViewBuilder::RegisterTemplates(window.engine->templates());
    auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->transform()->SetPosition({0, 1.0f, -10});
    camera->SetOrthographicSize(11);
    camera->SetBackgroundColor({0.93f, 0.90f, 0.85f, 1});
    camera->SetMain(true);
    auto* notices = host::GameObject::Create("Notices")->AddComponent<NoticeManager>();
    // The notice is planted by hand, before the view is built, so no unlocking has to be played
    // first.
    notices->LstThemeIDUnlock = {520010};
    notices->IsNoticeTheme = true;
    auto* area = host::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
    auto* hive = host::GameObject::Create("Hive Manager")->AddComponent<HiveManager>();
    hive->SetAreaManager(area);
    HiveObjectTemplates::Use(*hive);
    // A room of 30 by 30 at the origin. The model applied to it below repeats its index and
    // position as its first three values, here 0, 0, 0.
    DecoRoot* room = hive->CreateARoom(0, {0, 0, 0}, {30, 30, 0});
    ASSERT_TRUE(room);
    window.Await(hive->CreateAndApplyARoom(room, HiveRoomCloneModel{0, 0, 0, testing::kSampleGroups,
                                                                     testing::SampleLayout(defaults->GetText("200000"))}));
    area->SortRoom();

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
    SceneLook::ScaleFor540x960(canvas);
    host::GameObject* views = host::DefaultControls::CreateUIObject("Views", canvas->transform());
    SceneLook::Stretch(views);
    HiveEditViewBuilder::Built edit = HiveEditViewBuilder::Build(views->transform());
    // The manager and the recorder share one object and exist before Connect, which takes pointers
    // to both through the scene.
    auto* editManager = host::GameObject::Create("Hive Edit")->AddComponent<HiveEditManager>();
    auto* recording = editManager->gameObject()->AddComponent<HiveEditRecording>();
    HiveEditViewBuilder::Scene scene;
    scene.hiveManager = hive;
    scene.editManager = editManager;
    scene.editRecording = recording;
    HiveEditViewBuilder::Connect(edit, scene);
    auto* viewManager = views->AddComponent<tarn::ui::UIViewManager>();
    // Two frames for the freshly added components before the view is asked for by its name.
    window.Step(2);
    viewManager->ShowView(UIHiveEditView::kViewName);
    window.Step(30);

    // Two tables and a chair owned; the rest priced by the shop.
    recording->Setup();
    // Stock is made by recording pieces as taken out of the room, one piece a call: two calls for
    // 1021001 give two in stock, one call for 1031001 gives one. It comes after Setup and before
    // the room is opened for editing.
    recording->RemoveFromRoom(1021001);
    recording->RemoveFromRoom(1021001);
    recording->RemoveFromRoom(1031001);
    editManager->OpenEdit(room);
    UIHiveListDeco* list = edit.catalogueParts.list;
    UIHiveDecoFilters* filters = edit.catalogueParts.filters;
    ASSERT_TRUE(list && filters);
    // No tab or theme has been chosen yet, so this refresh is expected to fill the list with theme
    // cards.
    list->OnFilterChange();
    window.Step(30);
    EXPECT_FALSE(list->Themes().empty());
    ASSERT_TRUE(list->ThemeGrid());
    EXPECT_EQ(list->ThemeGrid()->itemCount(), static_cast<int>(list->Themes().size()));
    // The item count must match the themes exactly, while the built cells need only be more than
    // none, so the check does not depend on how many cards fit on the screen.
    EXPECT_GT(list->ThemeGrid()->builtItemCount(), 0);
    EXPECT_TRUE(list->ThemeGrid()->gameObject()->activeInHierarchy());
    const host::PixelImage themes = window.Shot("hive_catalogue_themes.png");
    EXPECT_EQ(themes.width, 540);

    filters->OnTabClick(UIHiveDecoFilters::Tab::Kitchen);
    window.Step(30);
    // No sub-tab was clicked: the click on the tab has to choose one by itself.
    EXPECT_EQ(edit.catalogueParts.subTabs->CurrentSubTab, UIHiveDecoFilters::SubTab::KitDevice);
    window.Shot("hive_catalogue_kitchen.png");

    // Goes to the theme's decorations without pressing its card, so the test does not depend on
    // where the card lies in the grid.
    filters->OnShowDecoInATheme(99001);
    window.Step(30);
    ASSERT_TRUE(list->Items());
    EXPECT_GT(list->Items()->size(), 8u);
    // The notice is raised while the list is already on screen, so the badge has to reach a cell
    // that is already built. Its id is the table with two in stock, given here as text, and two
    // frames are enough as the list itself does not change.
    notices->OnChangeNewItem.Invoke("1021001", true);
    window.Step(2);
    const host::PixelImage theme = window.Shot("hive_catalogue_theme.png");
    EXPECT_EQ(theme.height, 960);
    // Seaside's gacha rows, and the find-out decorations of the Scholar theme.
    filters->OnShowDecoInATheme(99002);
    window.Step(30);
    window.Shot("hive_catalogue_gacha.png");
    filters->OnShowDecoInATheme(99004);
    // This shot and the one before it are only for the eye: nothing is asserted on them.
    window.Step(30);
    window.Shot("hive_catalogue_findout.png");
}

}  // namespace
}  // namespace velmo
