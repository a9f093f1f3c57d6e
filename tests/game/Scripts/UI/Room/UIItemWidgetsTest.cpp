/*
 * Checks the widgets that show an item: the icon, the item with name and quantity, and the list
 * that lays out several. An icon picks an atlas by the item's type and a sprite by its id, and
 * since an atlas may load on a later frame, the tests wait some frames before they look. Widgets
 * are reused, so many checks first leave an old sprite or text in place and then see whether it is
 * replaced, cleared or kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/UI/Room/UIListItem.h"
#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"

namespace velmo {
namespace {

// Icon atlases of every kind, a deco 2001 of theme 5, and an icon whose image starts 100 x 100 with a
// default sprite.
class ItemWidgets : public testing::AtlasFixture {
protected:
    // Writes the atlases before any icon asks for one. Deco 2002 belongs to theme 6, for which no
    // atlas is written, so a row without an atlas can be tested. Init comes last because it
    // records the image's size and sprite as they are then, 100 x 100 and the default.
    ItemWidgets() {
        host::Screen::SetResolution(1000, 800);
        WriteBundle("shop", {"s1"});
        WriteBundle("deco_theme", {"7"});
        WriteBundle("101000", {"101000"});
        WriteBundle("commonicons", {"1"});
        WriteBundle("5", {"2001", "2001_2"});
        ConfigManager::ConfigDeco().LoadFromString(testing::TableText(
            "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
            "CanInAreaFaces\tColliderLayer\tFLColliderRects",
            {"2001\tChair\t5\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t2\tIndoor\t",
             "2002\tLamp\t6\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t2\tIndoor\t"}));
        canvas = host::DefaultControls::CreateCanvas("Canvas");
        image = host::DefaultControls::CreateImage("Icon", canvas->transform());
        image->rectTransform()->SetSizeDelta({100, 100});
        image->SetSprite(&defaultSprite);
        icon = image->gameObject()->AddComponent<UIIcon>();
        icon->Init();
    }
    // The kit is reached through a static call and outlives the fixture, so loaded atlases are
    // dropped here to keep them from the next test.
    ~ItemWidgets() override { VelmoResourceManager::StreamingAssetKit().ClearAll(); }

    std::string Shown() const { return image->sprite() ? image->sprite()->name() : "none"; }
    // Waits three frames, so that a sprite from an atlas not loaded before has arrived when the
    // checks run.
    void SetupAndWait(const std::string& id, ItemType type, bool native = false) {
        icon->Setup(id, type, native);
        Frames(3);
    }

    host::Sprite defaultSprite{"default", nullptr, host::Sprite::Settings{host::Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100, {}}};
    // Stands for whatever the image showed before: if it is still there afterwards, the set-up
    // wrote nothing.
    host::Sprite marker{"marker", nullptr, host::Sprite::Settings{host::Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100, {}}};
    host::Canvas* canvas;
    host::Image* image;
    UIIcon* icon;
};

TEST_F(ItemWidgets, TheIconsDefaultsAndTheSizeRecordedOnce) {
    icon = host::GameObject::Create("Fresh")->AddComponent<UIIcon>();
    icon->SetImage(image);
    // These are the values before Init; (-1, -1) means that no size has been recorded.
    EXPECT_TRUE(icon->autoSetDefaultSprite);
    EXPECT_FALSE(icon->autoFitIcon);
    EXPECT_EQ(icon->RecordedSize(), host::Vector2(-1, -1));
    icon->Init();
    image->rectTransform()->SetSizeDelta({30, 30});
    // A second Init must not record again: the size stays 100 x 100 although the image is 30 x 30
    // by now.
    icon->Init();
    EXPECT_EQ(icon->RecordedSize(), host::Vector2(100, 100));
    EXPECT_EQ(icon->DefaultSprite(), &defaultSprite);
    EXPECT_EQ(icon->GetImageIcon(), image);
}

TEST_F(ItemWidgets, TheTypeChoosesTheAtlasAndTheIdTheSprite) {
    struct Case {
        std::string id;
        ItemType type;
        std::string shown;  // "marker": nothing changed
    };
    // Two kinds of failure differ here. If the atlas exists but lacks the sprite, the default is
    // shown; if no atlas can be found, or the id does not parse into one or two parts, the image
    // is left alone.
    const Case cases[] = {
        {"s1", ItemType::Shop, "s1"},
        {"7", ItemType::DecoTheme, "7"},
        {"101000", ItemType::Room, "101000"},
        {"101000", ItemType::RoomTheme, "101000"},
        {"101000", ItemType::Wonder, "101000"},
        {"1", ItemType::Coin, "1"},
        {"2001", ItemType::Deco, "2001"},
        {"2001_2", ItemType::Deco, "2001_2"},   // a colour: the whole id
        {"2001_0", ItemType::Deco, "2001"},     // colour 0: the deco alone
        {"2001_3", ItemType::Deco, "default"},  // not in the atlas
        {"2001_2_1", ItemType::Deco, "marker"}, // three parts end the set-up
        {"2002", ItemType::Deco, "marker"},     // theme 6 has no atlas
        {"9999", ItemType::Deco, "marker"},     // no row
        {"nope", ItemType::Room, "marker"},     // no atlas
        {"1", ItemType::None, "marker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " of type " + std::to_string(static_cast<int>(c.type)));
        // Set again for each case, so a sprite from the case before cannot pass for a result.
        image->SetSprite(&marker);
        SetupAndWait(c.id, c.type);
        EXPECT_EQ(Shown(), c.shown);
        // Id and type are stored even when the set-up ends early and the image stays as it was.
        EXPECT_EQ(icon->Id(), c.id);
        EXPECT_EQ(icon->Type(), c.type);
    }
}

TEST_F(ItemWidgets, AMissingSpriteKeepsTheImageWhenDefaultsAreOff) {
    icon->autoSetDefaultSprite = false;
    image->SetSprite(&marker);
    // The theme 5 atlas is there but has no 2001_3. With defaults on this id gives the default
    // sprite; here the old one stays.
    SetupAndWait("2001_3", ItemType::Deco);
    EXPECT_EQ(Shown(), "marker");
}

// An id that cannot be read as a number falls back to the default sprite, unlike the number 9999,
// which has no row and leaves the image alone.
TEST_F(ItemWidgets, ADecoIdThatIsNoNumberLogsOnceAndShowsTheDefault) {
    image->SetSprite(&marker);
    // Drops what the set-up logged, so the count below is that of this one call.
    log->Clear();
    SetupAndWait("12a_2", ItemType::Deco);
    EXPECT_EQ(Shown(), "default");
    EXPECT_EQ(log->lines().size(), 1u);
}

// The room icon is requested first but its atlas is still to be loaded, while the shop icon can be
// shown at once. When the room's atlas arrives later, its sprite must be dropped, or the older
// request would overwrite the newer one.
TEST_F(ItemWidgets, OnlyTheLatestSetupOfAWidgetWrites) {
    SetupAndWait("s1", ItemType::Shop);  // the shop atlas is loaded now
    icon->Setup("101000", ItemType::Room, false);  // loads on a later frame
    icon->Setup("s1", ItemType::Shop, false);      // shows at once
    EXPECT_EQ(Shown(), "s1");
    // Gives the late room atlas time to arrive; the sprite must not change.
    Frames(3);
    EXPECT_EQ(Shown(), "s1");
}

TEST_F(ItemWidgets, TheFitUsesTheSpritesSizeWhenSmallerElseTheRecordedOne) {
    icon->autoFitIcon = true;
    // The 1 x 1 sprite is smaller than the recorded 100 x 100, so its own size is used and then
    // raised to this minimum of 40 x 30.
    icon->minWidth = 40;
    icon->minHeight = 30;
    SetupAndWait("s1", ItemType::Shop);  // a 1 x 1 sprite
    EXPECT_EQ(image->rectTransform()->sizeDelta(), host::Vector2(40, 30));
    // The native size is applied after the fit and ignores the minimum, so the image ends at 1 x
    // 1.
    SetupAndWait("s1", ItemType::Shop, true);  // then the native size
    EXPECT_EQ(image->rectTransform()->sizeDelta(), host::Vector2(1, 1));
}

TEST_F(ItemWidgets, TheCurrencySpritesFallBackToTheMinimumSize) {
    host::Sprite coin{"coin", nullptr, host::Sprite::Settings{host::Rect(0, 0, 20, 50), {0.5f, 0.5f}, 100, {}}};
    host::Sprite gem{"gem", nullptr, host::Sprite::Settings{host::Rect(0, 0, 150, 20), {0.5f, 0.5f}, 100, {}}};
    icon->SetBuiltInSprites({&coin, &gem, nullptr, nullptr, nullptr});
    icon->minWidth = 40;
    icon->minHeight = 30;
    // Before any set-up nothing is recorded: the fallback always applies.
    auto* fresh = host::GameObject::Create("Fresh")->AddComponent<UIIcon>();
    fresh->SetImage(image);
    fresh->SetBuiltInSprites({&coin, &gem, nullptr, nullptr, nullptr});
    fresh->minWidth = 40;
    fresh->minHeight = 30;
    // This icon has not run Init, so its recorded size is still (-1, -1). No sprite is smaller
    // than that, and both sides take the minimum.
    fresh->SetupIconProperty(ItemType::Coin, false, true);
    EXPECT_EQ(Shown(), "coin");
    EXPECT_EQ(image->rectTransform()->sizeDelta(), host::Vector2(40, 30));
    // Both icons write to the same image, so the size left by the other one is undone first.
    image->rectTransform()->SetSizeDelta({100, 100});  // recorded at the start: 100 x 100
    icon->SetupIconProperty(ItemType::Coin, false, true);
    // The coin is 20 x 50 and the recorded size 100 x 100. Width 20 is raised to the minimum 40;
    // height 50 lies between 30 and 100 and is kept.
    EXPECT_EQ(image->rectTransform()->sizeDelta(), host::Vector2(40, 50));
    icon->SetupIconProperty(ItemType::Gem, false, true);
    EXPECT_EQ(Shown(), "gem");
    // The gem is 150 x 20. Width 150 is not below the recorded 100 and falls back to 40; height 20
    // is raised to 30.
    EXPECT_EQ(image->rectTransform()->sizeDelta(), host::Vector2(40, 30));
    icon->SetupIconProperty(ItemType::Shop, true, false);  // keeps its sprite, takes its native size
    EXPECT_EQ(Shown(), "gem");
    EXPECT_EQ(image->rectTransform()->sizeDelta(), host::Vector2(150, 20));
}

// ---- items and lists ----

class Items : public ItemWidgets {
protected:
    // The test adds a name text of its own and passes the template's icon and quantity text back
    // in, because SetWidgets takes all three together.
    Items() {
        engine->templates().Register(UIItem::kTemplateName, UIItem::BuildTemplate);
        item = engine->templates().Instantiate(UIItem::kTemplateName, canvas->transform())->GetComponent<UIItem>();
        name = host::DefaultControls::CreateText("Name", item->transform());
        item->SetWidgets(item->Icon(), name, item->QuantityText());
    }
    UIItem* item;
    host::Text* name;
};

TEST_F(Items, TheQuantityShowsFromTheThresholdOrForAnyHintPointAndIsClearedOtherwise) {
    struct Case {
        ItemType type;
        int count;
        std::string text;
    };
    // Coins show their count from 2 up, hint points already at 1, and neither energy nor hint
    // points show a 0. The negative counts listed here are shown with their sign, as in x-5.
    const Case cases[] = {
        {ItemType::Coin, 1, ""},      {ItemType::Coin, 2, "x2"},      {ItemType::Gem, -5, "x-5"},
        {ItemType::HintPoint, 1, "x1"}, {ItemType::HintPoint, 0, ""}, {ItemType::HintPoint, -1, "x-1"},
        {ItemType::DecoTheme, 1, ""}, {ItemType::DecoTheme, 3, "x3"}, {ItemType::Energy, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x " + std::to_string(c.count));
        item->QuantityText()->SetText("x99");  // what a reused widget showed before
        item->Setup(QLXItem(c.type, "7", c.count));
        EXPECT_EQ(item->QuantityText()->text(), c.text);
        EXPECT_EQ(item->ItemInfo()->Count, c.count);
    }
}

TEST_F(Items, ADecoThemeIsNamedAndOtherItemsAreNot) {
    item->Setup(QLXItem(ItemType::DecoTheme, "7", 1));
    EXPECT_EQ(name->text(), LingoLocalizationManager::GetString("7", LocalizationCategory::ConfigDecoThemeName));
    EXPECT_FALSE(name->text().empty());
    // The same widget held a theme before, so the empty name shows that the old one was cleared.
    item->Setup(QLXItem(ItemType::Coin, "1", 5));
    EXPECT_EQ(name->text(), "");
    item->Setup(nullptr);  // nothing
    // Setting up with null keeps the former item instead of clearing the widget.
    EXPECT_EQ(item->ItemInfo()->Type, ItemType::Coin);
    Frames(3);
    EXPECT_EQ(item->Icon()->Id(), "1");
}

TEST_F(Items, AListReusesItsWidgetsByPositionAndDeactivatesTheRest) {
    host::GameObject* row = host::DefaultControls::CreateUIObject("Row", canvas->transform());
    auto* list = row->AddComponent<UIListItem>();
    list->SetTemplate(UIItem::kTemplateName, nullptr);
    // Items are separated by semicolons and the count follows the underscore, so this text holds
    // five items and the first shows x100.
    list->Setup("1_100;2_5;4_1;3_2;2_9");
    ASSERT_EQ(list->AllUIItems().size(), 5u);
    // A copy of the references, to compare the widgets by identity after the next set-up.
    const std::vector<host::Ref<UIItem>> first = list->AllUIItems();
    EXPECT_EQ(first[0]->transform()->parent(), row->transform());
    EXPECT_EQ(first[0]->QuantityText()->text(), "x100");

    // Three items for five widgets: the first three are filled again in order, and the other two
    // are kept but switched off.
    list->Setup(QLXItemList{QLXItem(ItemType::Coin, "1", 1), QLXItem(ItemType::Gem, "2", 3), QLXItem(ItemType::HintPoint, "4", 1)});
    ASSERT_EQ(list->AllUIItems().size(), 5u);
    std::vector<bool> active;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(list->AllUIItems()[i], first[i]);
        active.push_back(first[i]->gameObject()->activeSelf());
    }
    EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, false}));
    // This widget showed x100 before; a single coin must clear that text.
    EXPECT_EQ(first[0]->QuantityText()->text(), "");
    EXPECT_EQ(first[1]->QuantityText()->text(), "x3");

    // The cast picks the overload that takes a pointer. A null list counts as an empty one and
    // switches all widgets off.
    list->Setup(static_cast<const QLXItemList*>(nullptr));
    for (const auto& each : list->AllUIItems()) EXPECT_FALSE(each->gameObject()->activeSelf());
    // The widgets are off already, so this checks that an empty text turns none of them on again.
    list->Setup("");
    for (const auto& each : list->AllUIItems()) EXPECT_FALSE(each->gameObject()->activeSelf());
}

}  // namespace
}  // namespace velmo
