// The catalogue's rules without a scene: the deco-type tables, which hive shop rows each filter mode
// lists, the new flag, the display order, the theme grid's order, and the badges and figures of an entry.
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/UI/NoticeDeco.h"
#include "game/Scripts/Hive/UI/NoticeThemeTab.h"
#include "game/Scripts/Hive/UI/UIHiveThemeItem.h"
#include "game/Scripts/Hive/UI/UIHiveDecoItem.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/Hive/UI/UIHiveListSubTab.h"
#include "game/Scripts/Hive/UI/UIHiveSubTabItem.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/scroll/LoopGridView.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/Notice/NoticeFixture.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {
namespace {

using testing::TableText;
using F = UIHiveDecoFilters;
using T = F::DecoType;

TEST(UIHiveDecoFilters, TypesSubTabsAndTabsFollowTheTables) {
    // The type is the id's leading three digits: 2201001 gives 220 and 2301001 gives 230. The last
    // four digits have no part in it.
    EXPECT_EQ(F::GetDecoType(2201001), 220);
    EXPECT_EQ(F::GetSubTabByTypes(T::Tile), F::SubTab::Tile);
    EXPECT_EQ(F::GetTabByTypes(T::Tile), F::Tab::Overview);
    EXPECT_EQ(F::GetDecoType(2301001), 230);
    EXPECT_EQ(F::GetSubTabByTypes(T::Wallpaper_6_18), F::SubTab::Wallpaper);
    EXPECT_EQ(F::GetTabByTypes(T::Wallpaper_6_18), F::Tab::Overview);
    // The two wallpaper types go to different sub tabs, so a sub tab cannot be told from the word
    // in a type's name. It has to come from the table.
    EXPECT_EQ(F::GetSubTabByTypes(T::Wallpaper_6_9), F::SubTab::Partitions);
    // A type without a sub tab has no tab either. Its decorations can be reached by choosing their
    // theme, but not through the tabs.
    EXPECT_EQ(F::GetSubTabByTypes(T::OuterWall), F::SubTab::None);
    EXPECT_EQ(F::GetTabByTypes(T::OuterWall), F::Tab::None);

    const std::vector<F::SubTab> kitchen = F::GetSubTabsByTab(F::Tab::Kitchen);
    ASSERT_FALSE(kitchen.empty());
    EXPECT_EQ(kitchen.front(), F::SubTab::KitDevice);
    // The optional starts without a list, and the first call has to create one. The calls after it
    // add to that same list, so the five kitchen device types plus Bedside make six.
    std::optional<std::vector<T>> types;
    F::GetTypesBySubTab(kitchen.front(), types);
    ASSERT_TRUE(types);
    EXPECT_EQ(*types, (std::vector<T>{T::KitDeviceFloor, T::KitDeviceWall, T::Fridge, T::Cooker, T::DrinkMaker}));
    // Appends to the caller's list; None and unknown values add nothing.
    F::GetTypesBySubTab(F::SubTab::Bedside, types);
    F::GetTypesBySubTab(F::SubTab::None, types);
    // The cast makes a value outside the enumeration, which must be answered like None and not be
    // used as a table index.
    F::GetTypesBySubTab(static_cast<F::SubTab>(99), types);
    EXPECT_EQ(types->size(), 6u);
    EXPECT_EQ(types->back(), T::Bedside);
    EXPECT_TRUE(F::GetSubTabsByTab(F::Tab::None).empty());
    EXPECT_TRUE(F::GetSubTabsByTab(static_cast<F::Tab>(9)).empty());

    // Every tab lists its sub tabs once and every sub tab but None belongs to one tab.
    int strips = 0;
    // Counting per sub tab over all the tabs finds a sub tab listed twice in one tab as well as
    // one listed in two. Both would give 2 where 1 is expected.
    for (F::SubTab subTab : F::AllSubTabs()) {
        int tabs = 0;
        for (F::Tab tab : {F::Tab::Bedroom, F::Tab::Kitchen, F::Tab::InteriorDecor, F::Tab::Bathroom, F::Tab::Overview}) {
            const std::vector<F::SubTab> subTabs = F::GetSubTabsByTab(tab);
            tabs += static_cast<int>(std::count(subTabs.begin(), subTabs.end(), subTab));
        }
        EXPECT_EQ(tabs, subTab == F::SubTab::None ? 0 : 1) << UIHiveSubTabItem::GetName(subTab);
        strips += tabs;
    }
    // The 22 entries of the strips are the 23 sub tabs without None. Adding a sub tab changes both
    // figures, and it also needs a place in exactly one tab to pass the loop above.
    EXPECT_EQ(strips, 22);
    EXPECT_EQ(F::AllSubTabs().size(), 23u);
    EXPECT_EQ(ConfigEnumNames(T{}).size(), 128u);
    EXPECT_EQ(UIHiveSubTabItem::GetName(F::SubTab::KitFurniture), "KitFurniture");
}

// Decorations of every filter case over the shop: tile, wallpaper, a partition, an outer wall and four
// kitchen devices of themes listed, left out (Event, no unlock row) and coming soon.
class UIHiveCatalogueTest : public testing::NoticeFixture {
protected:
    // The config tables are reached through static accessors and outlive a test, so each is
    // cleared before its rows are loaded. The notice hub is initialised last, when the tables and
    // the catalogue's components are in place.
    UIHiveCatalogueTest() {
        ConfigManager::ConfigDeco().Clear();
        ConfigManager::ConfigDeco().LoadFromString(TableText(
            "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
            "CanInAreaFaces\tColliderLayer\tFLColliderRects",
            {Deco(2201001, 99001), Deco(2301001, 99001), Deco(2311001, 99001), Deco(1251001, 99001),
             Deco(1381001, 99001), Deco(1391001, 99002), Deco(1491001, 99009), Deco(1501001, 99004)}));
        ConfigManager::ConfigHiveThemeUnlock().Clear();
        // The rows are not in id order, which lets the theme grid's test tell sorting by unlock
        // kind from sorting by id. Theme 99009 of the decorations has no row here, and 99003 has
        // one that is not enabled.
        ConfigManager::ConfigHiveThemeUnlock().LoadFromString(TableText(
            "Id\tDecoPriceFactor\tEnable\tUnlockType\tUnlockRequire",
            {"99005\t1\ttrue\tGacha\t", "99004\t1\ttrue\tComingSoon\t", "99001\t1\ttrue\tRoomTheme\t520010",
             "99002\t1\ttrue\tEvent\t", "99008\t1\ttrue\tComingSoon\t", "99006\t1\ttrue\tNone\t",
             "99007\t1\ttrue\tFindout\t", "99003\t1\tfalse\tNone\t"}));
        // The last row, 1381002, is switched off and has no decoration either. The kitchen lists
        // further down must leave it out.
        Shop({"2201001\t100\t0\tCoin\ttrue", "2301001\t100\t0\tCoin\ttrue", "2311001\t100\t0\tCoin\ttrue",
              "1251001\t100\t0\tCoin\ttrue", "1381001\t100\t0\tCoin\ttrue", "1391001\t100\t0\tCoin\ttrue",
              "1491001\t100\t0\tCoin\ttrue", "1501001\t100\t0\tCoin\ttrue", "1381002\t100\t0\tCoin\tfalse"});
        recording = host::GameObject::Create("Recording")->AddComponent<HiveEditRecording>();
        host::GameObject* go = host::GameObject::Create("Catalogue");
        filters = go->AddComponent<UIHiveDecoFilters>();
        subTabs = go->AddComponent<UIHiveListSubTab>();
        list = go->AddComponent<UIHiveListDeco>();
        filters->SetEditRecording(recording);
        // The filters and the sub tab strip need each other: a tab click in the filters moves the
        // strip's current sub tab, and the strip is given the filters in return. Both links must
        // be set before the first click.
        filters->SetSubTabs(subTabs);
        subTabs->SetFilters(filters);
        list->SetFilter(filters);
        notices->Init();
    }

    // The row ends with a tab so that the last of the thirteen columns is present but empty. All
    // decorations share the same sizes and layers, and only the id and the theme matter to the
    // catalogue.
    static std::string Deco(int id, int theme) {
        return std::to_string(id) + "\tDeco\t" + std::to_string(theme) +
               "\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t2\tIndoor\t";
    }
    // The whole shop table is replaced, not extended. An Info taken earlier holds a pointer to a
    // row of the old table, so it must not be read after this call.
    static void Shop(std::initializer_list<std::string> rows) {
        ConfigManager::ConfigHiveShop().Clear();
        ConfigManager::ConfigHiveShop().LoadFromString(TableText("Id\tCoin\tGem\tPriceType\tEnable", rows));
    }
    // An absent result and an empty list both come out as no ids, so a test that needs the
    // difference asks GetAll itself. The call also uses up the new flags of the decorations it
    // lists.
    std::vector<int> Listed() const {
        std::vector<int> ids;
        if (const auto all = filters->GetAll())
            for (const UIHiveDecoItem::Info& info : *all) ids.push_back(info.Record->Id);
        return ids;
    }
    // The inventory knows a decoration by its id as text, while the shop and decoration tables use
    // the number.
    void Win(const std::string& decoId) { hub->Inventory().AddItem(decoId, 1, true, true); }

    HiveEditRecording* recording = nullptr;
    UIHiveDecoFilters* filters = nullptr;
    UIHiveListSubTab* subTabs = nullptr;
    UIHiveListDeco* list = nullptr;
};

TEST_F(UIHiveCatalogueTest, AThemeListsEveryDecorationOfItWhateverItsType) {
    filters->OnShowDecoInATheme(99001);
    // The order is that of the shop's rows. The outer wall is among them although no sub tab would
    // list it.
    EXPECT_EQ(Listed(), (std::vector<int>{2201001, 2301001, 2311001, 1251001, 1381001}));
    filters->OnShowDecoInATheme(99002);  // an Event theme, still listed by its theme
    EXPECT_EQ(Listed(), (std::vector<int>{1391001}));
}

TEST_F(UIHiveCatalogueTest, ASubTabListsItsTypesOfThemesThatAreOffered) {
    // A tab click also chooses the tab's first sub tab, here KitDevice, and sets the theme back to
    // 0. A theme left over from before would otherwise keep deciding what is listed.
    filters->OnTabClick(F::Tab::Kitchen);
    EXPECT_EQ(subTabs->CurrentSubTab, F::SubTab::KitDevice);
    EXPECT_EQ(filters->CurThemeId(), 0);
    // Theme 99002 is an Event theme and 99009 has no unlock row; 99004 is coming soon and listed.
    EXPECT_EQ(Listed(), (std::vector<int>{1381001, 1501001}));
    filters->OnTabClick(F::Tab::Overview);
    // Only the first sub tab of Overview, Tile, is open, so the wallpaper and the partition of the
    // same tab are not listed yet.
    EXPECT_EQ(Listed(), (std::vector<int>{2201001}));
    filters->OnSubTabClick(F::SubTab::Partitions);
    EXPECT_EQ(filters->CurrentTab(), F::Tab::Overview);
    EXPECT_EQ(Listed(), (std::vector<int>{2311001}));
    // Going back or choosing a theme leaves the sub tab as it was.
    filters->OnTabClick(F::Tab::None);
    EXPECT_EQ(subTabs->CurrentSubTab, F::SubTab::Partitions);
    filters->OnShowDecoInATheme(99001);
    EXPECT_EQ(filters->CurrentTab(), F::Tab::None);
    EXPECT_EQ(subTabs->CurrentSubTab, F::SubTab::Partitions);
}

TEST_F(UIHiveCatalogueTest, ARowWithoutADecorationIsLoggedAndLeftOut) {
    // The first row is enabled in the shop, but the decoration table has no such id, so there is
    // no theme to judge it by. It stands before the good row to show that the loop goes on after
    // logging it.
    Shop({"9999999\t1\t0\tCoin\ttrue", "1381001\t100\t0\tCoin\ttrue"});
    filters->OnTabClick(F::Tab::Kitchen);
    EXPECT_EQ(Listed(), (std::vector<int>{1381001}));
    const std::vector<std::string> errors = log->Texts(host::LogType::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Error Config deco Is Null 9999999"), errors.end());
}

TEST_F(UIHiveCatalogueTest, StockComesFromTheLedgerAndANewDecorationIsNewInOneListOnly) {
    Win("1381001");
    Win("1381001");
    recording->Setup();
    // Two pieces were won and one is placed in the room being edited, so the ledger has 2 - 1 = 1
    // left. That is the figure the entry must show.
    recording->AddToRoom(1381001);
    filters->OnTabClick(F::Tab::Kitchen);
    // The result is kept and read several times, because asking again would clear the flag under
    // test. The call at the end does just that and finds the same decoration no longer new.
    auto first = filters->GetAll();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0].InventoryCount, 1);
    EXPECT_TRUE((*first)[0].IsNew);
    EXPECT_EQ((*first)[0].FilterResult, UIHiveFilterResult::Enable);
    EXPECT_FALSE((*first)[1].IsNew);
    EXPECT_FALSE(filters->GetAll()->front().IsNew);
}

TEST_F(UIHiveCatalogueTest, NothingIsListedWithoutTheNoticeHub) {
    // The hub is destroyed at once and not at the end of the frame, so the very next click already
    // runs without it.
    host::GameObject::DestroyImmediate(notices->gameObject());
    filters->OnTabClick(F::Tab::Kitchen);
    // No value is different from an empty list. The list component has to accept it, keep no items
    // and answer an index with no record.
    EXPECT_FALSE(filters->GetAll());
    list->ShowScrollDeco();
    EXPECT_FALSE(list->Items());
    EXPECT_FALSE(list->GetDecoRecordByIndex(0));
}

TEST_F(UIHiveCatalogueTest, OwnedNewThenOwnedThenBuyableThenGachaInAnyTableOrder) {
    std::vector<std::string> rows = {"1381001\t100\t0\tCoin\ttrue", "1391001\t100\t0\tGacha\ttrue",
                                     "1491001\t100\t0\tCoin\ttrue", "1501001\t100\t0\tGacha\ttrue"};
    // The permutations run from the sorted order until they return to it. Starting from any other
    // order would end the loop early and skip some of the 24 orders.
    std::sort(rows.begin(), rows.end());
    do {
        ConfigManager::ConfigHiveShop().Clear();
        std::string text = "Id\tCoin\tGem\tPriceType\tEnable";
        for (const std::string& row : rows) text += "\n" + row;
        ConfigManager::ConfigHiveShop().LoadFromString(text);
        ConfigManager::ConfigHiveShop().GetEnableDecos(true);
        std::vector<UIHiveDecoItem::Info> items;
        for (const ConfigHiveShopRecord& row : ConfigManager::ConfigHiveShop().Records()) {
            // The owned 1391001 is priced by gacha, the kind that comes last when nothing is in
            // stock. It still comes first, which shows that stock outweighs the price type and
            // that the new flag decides among the owned.
            const bool owned = row.Id == 1391001 || row.Id == 1381001;
            // Each item points into the table loaded in this round. The next round clears that
            // table, so the items are built afresh every time.
            items.push_back({&row, owned ? 1 : 0, UIHiveFilterResult::Enable, row.Id == 1391001});
        }
        UIHiveListDeco::SortItems(items);
        std::vector<int> ids;
        for (const auto& info : items) ids.push_back(info.Record->Id);
        // (stock 1, new), (stock 1), (coin, none), (gacha, none).
        EXPECT_EQ(ids, (std::vector<int>{1391001, 1381001, 1491001, 1501001}));
    } while (std::next_permutation(rows.begin(), rows.end()));
}

TEST(UIHiveListDeco, TheKeyedSortGivesTheExchangeSortsOrder) {
    // All the rows are made before a pointer to one is taken. Growing the vector inside the loop
    // could move the rows and leave the earlier items pointing at nothing.
    std::vector<ConfigHiveShopRecord> rows(300);
    // The fixed seed gives the same numbers in every run, so a difference found here can be found
    // again.
    std::mt19937 random(7);
    std::vector<UIHiveDecoItem::Info> items;
    for (int i = 0; i < 300; ++i) {
        rows[i].Id = i;
        rows[i].PriceType = static_cast<HiveShopPriceType>(random() % 4);
        // The stock runs from -1 to 1. Stock, price type, filter result and new flag allow at most
        // 3 * 4 * 2 * 2 = 48 combinations, so 300 items are sure to hold many of equal weight.
        items.push_back({&rows[i], static_cast<int>(random() % 3) - 1,
                         random() % 10 == 0 ? UIHiveFilterResult::Lock : UIHiveFilterResult::Enable,
                         random() % 2 == 0});
    }
    // The copy is taken before either sort runs, so both start from the same order. That order
    // matters for items of equal weight.
    std::vector<UIHiveDecoItem::Info> exchanged = items;
    tarn::utils::OxUtils::BubbleSort(exchanged, [](const UIHiveDecoItem::Info& a, const UIHiveDecoItem::Info& b) {
        return UIHiveListDeco::SortWeight(a) < UIHiveListDeco::SortWeight(b);
    });
    UIHiveListDeco::SortItems(items);
    // Every item has a row of its own, so comparing the pointers also finds two items of equal
    // weight that changed places. Comparing weights alone would miss that.
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].Record, exchanged[i].Record) << i;
}

// The list's grids without entry templates registered: each missing entry is logged and skipped.
TEST_F(UIHiveCatalogueTest, AGridThatGivesNoEntryIsLoggedAndSkipped) {
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
    host::GameObject* band = host::DefaultControls::CreateUIObject("Band", canvas->transform());
    SceneLook::Stretch(band);
    host::LoopGridView* decoGrid =
        SceneLook::ScrollGridSideways("DecoGrid", band->transform(), {0, 0}, {0, 0}, 2, {96, 112}, {8, 8});
    host::LoopGridView* themeGrid =
        SceneLook::ScrollGridSideways("ThemeGrid", band->transform(), {0, 0}, {0, 0}, 2, {96, 112}, {8, 8});
    Frame();
    list->SetGrids(decoGrid, themeGrid);
    filters->OnTabClick(F::Tab::Kitchen);
    list->ShowScrollDeco();
    Frames(3);
    // The grid is told of two items, 1381001 and 1501001, although it can build neither. A missing
    // entry must not change the count or stop the grid from asking for the next one.
    EXPECT_EQ(decoGrid->itemCount(), 2);
    EXPECT_EQ(decoGrid->builtItemCount(), 0);
    const std::vector<std::string> errors = log->Texts(host::LogType::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "null list view item 0"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "null list view item 1"), errors.end());
    // An index of -1 has to be answered with no entry before it is used to read the items or the
    // themes.
    EXPECT_EQ(list->OnGetItemByRowColumn(*decoGrid, -1, 0, 0), nullptr);
    EXPECT_EQ(list->OnGetThemeByIndex(*themeGrid, -1, 0, 0), nullptr);
}

TEST_F(UIHiveCatalogueTest, ThemesByUnlockKindThenComingSoonInTableOrderWithoutEvents) {
    list->ShowScrollTheme();
    std::vector<std::pair<int, bool>> themes;
    for (const UIHiveThemeItem::Info& info : list->Themes()) themes.emplace_back(info.Record->Id, info.IsUnlock);
    // The unlock kinds come in the order None, RoomTheme, Findout and Gacha. The coming soon
    // themes follow as not unlocked, with 99004 before 99008 as in the table. The Event theme
    // 99002 and the disabled 99003 are left out.
    EXPECT_EQ(themes, (std::vector<std::pair<int, bool>>{
                          {99006, true}, {99001, true}, {99007, true}, {99005, true}, {99004, false}, {99008, false}}));
}

// One entry with its eight badges on two toggle groups, as the grid's template has them.
class UIHiveDecoItemBadges : public UIHiveCatalogueTest {
protected:
    UIHiveDecoItemBadges() {
        host::BuildScope scope(engine->world());
        host::GameObject* go = host::GameObject::Create("Entry");
        host::GameObject* prices = host::GameObject::Create("Prices", go->transform());
        host::GameObject* locks = host::GameObject::Create("Locks", go->transform());
        // The price badges and the lock badges have a group each. In one shared group, switching
        // on a lock badge would also decide which price badge is shown.
        auto* priceGroup = prices->AddComponent<tarn::utils::OxToggleGroup>();
        auto* lockGroup = locks->AddComponent<tarn::utils::OxToggleGroup>();
        auto toggle = [&](const char* name, host::GameObject* parent, tarn::utils::OxToggleGroup* group) {
            auto* t = host::GameObject::Create(name, parent->transform())->AddComponent<tarn::utils::OxToggle>();
            t->group = group;
            return t;
        };
        badges.stock = toggle("Stock", prices, priceGroup);
        badges.coin = toggle("Coin", prices, priceGroup);
        badges.gem = toggle("Gem", prices, priceGroup);
        badges.shop = toggle("Shop", prices, priceGroup);
        badges.findout = toggle("Findout", prices, priceGroup);
        badges.unlock = toggle("Unlock", locks, lockGroup);
        badges.lock = toggle("Lock", locks, lockGroup);
        // The figure hangs on the entry itself and not under a price badge, so it has to be shown
        // and hidden on its own. Look therefore reads it separately from the badges.
        badges.price = host::DefaultControls::CreateText("Price", go->transform());
        newBadge = host::GameObject::Create("New", go->transform());
        auto* notice = go->AddComponent<NoticeDeco>();
        notice->SetBadge(newBadge);
        item = go->AddComponent<UIHiveDecoItem>();
        item->SetBadges(badges);
    }

    // The badge shown in the price group, and the figure when it is shown.
    std::string Look() const {
        // Badges that are on together are joined with a plus sign, so a coin badge left over
        // beside a gem badge reads "coin+gem" and fails the comparison instead of passing unseen.
        std::string shown;
        for (auto [name, toggle] : {std::pair{"stock", badges.stock}, {"coin", badges.coin}, {"gem", badges.gem},
                                    {"shop", badges.shop}, {"ad", badges.findout}})
            if (toggle->gameObject()->activeSelf()) shown += shown.empty() ? name : std::string("+") + name;
        if (badges.lock->gameObject()->activeSelf()) shown += "(locked)";
        if (badges.price->gameObject()->activeSelf()) shown += " " + badges.price->text();
        return shown;
    }
    // The shop is cut down to this one row, so the first record is the row just given. The same
    // entry object is set up each time, and whatever an earlier row left switched on would appear
    // in the result.
    std::string LookOf(const char* row, int stock, bool isNew = false,
                       UIHiveFilterResult result = UIHiveFilterResult::Enable) {
        Shop({row});
        item->Setup(UIHiveDecoItem::Info{&ConfigManager::ConfigHiveShop().Records().front(), stock, result, isNew});
        return Look();
    }

    UIHiveDecoItem::Badges badges;
    host::GameObject* newBadge = nullptr;
    UIHiveDecoItem* item = nullptr;
};

TEST_F(UIHiveDecoItemBadges, EachPriceTypeShowsItsBadgeAndFigureAndAReusedEntryShowsOnlyItsOwn) {
    // Stock goes before every price: with 3 pieces owned, the gacha type and both amounts in the
    // row are ignored.
    EXPECT_EQ(LookOf("1381001\t1200\t5\tGacha\ttrue", 3), "stock x3");
    EXPECT_EQ(LookOf("1381001\t240\t0\tCoin\ttrue", 0), "coin 1,200") << "five times the table's 240";
    // The coin price is the table's figure times five: 400 gives 2000, which lies between 1500 and
    // 5000 and turns the coin badge into the ad badge. The 240 above gives 1200 and the 1800 below
    // gives 9000, so both stay outside that range and keep the coin badge.
    EXPECT_EQ(LookOf("1381001\t400\t0\tCoin\ttrue", 0), "ad") << "not sold for coins from 1500 to 5000";
    EXPECT_EQ(LookOf("1381001\t0\t50\tGem\ttrue", 0), "gem 50");
    EXPECT_EQ(LookOf("1381001\t0\t0\tGacha\ttrue", 0), "shop");
    EXPECT_EQ(LookOf("1381001\t0\t0\tFindout\ttrue", 0), "ad");
    EXPECT_EQ(LookOf("1381001\t1800\t0\tCoin\ttrue", 0), "coin 9,000");
    EXPECT_EQ(LookOf("1381001\t0\t50\tGem\ttrue", 2), "stock x2");
    // A locked entry shows neither a price badge nor a figure, even though the row has a gem price
    // of 50.
    EXPECT_EQ(LookOf("1381001\t0\t50\tGem\ttrue", 0, false, UIHiveFilterResult::Lock), "(locked)");
    // Setup without a value hides the whole entry, so nothing of the last decoration stays on
    // screen.
    item->Setup(std::nullopt);
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(UIHiveDecoItemBadges, TheNewBadgeFollowsTheListedFlagAndItsActivationAsksOnce) {
    // Nothing has been won yet, so the hub has no flag for this decoration. The badge can only
    // come from the flag in the listed info, which GetAll has already taken from the hub.
    LookOf("1381001\t0\t50\tGem\ttrue", 1, true);
    EXPECT_TRUE(newBadge->activeSelf());
    LookOf("1381001\t0\t50\tGem\ttrue", 1, false);
    EXPECT_FALSE(newBadge->activeSelf());

    // Reactivated over a deco whose flag is set, the badge shows once: the query clears the flag.
    Win("1381001");
    item->gameObject()->SetActive(false);
    // This reads the badge's own switch, which does not follow the entry being inactive. The badge
    // is off by itself here, so what is seen after the next activation comes from that activation.
    EXPECT_FALSE(newBadge->activeSelf());
    item->gameObject()->SetActive(true);
    EXPECT_TRUE(newBadge->activeSelf());
    item->gameObject()->SetActive(false);
    item->gameObject()->SetActive(true);
    EXPECT_FALSE(newBadge->activeSelf());

    // The hub's news of another deco leaves the badge; its own decides.
    auto* notice = item->GetComponent<NoticeDeco>();
    // The event carries an id and a flag, and an entry must compare the id with its own first.
    // Otherwise the false sent for 2201001 below would take away the badge of 1381001.
    notices->OnChangeNewItem.Invoke("1381001", true);
    EXPECT_TRUE(newBadge->activeSelf());
    notices->OnChangeNewItem.Invoke("2201001", false);
    EXPECT_TRUE(newBadge->activeSelf());
    notice->ChangeItem("1381001", false);
    EXPECT_FALSE(newBadge->activeSelf());
}

}  // namespace
}  // namespace velmo

namespace velmo {
namespace {

// Two theme cards with their badges; theme 99001 is unlocked by room theme 520010.
class NoticeThemeTabTest : public UIHiveCatalogueTest {
protected:
    struct Card {
        UIHiveThemeItem* item = nullptr;
        NoticeThemeTab* notice = nullptr;
        host::GameObject* badge = nullptr;
        host::Text* number = nullptr;
        // The badge's text, "" while hidden.
        std::string Shown() const { return badge->activeSelf() ? number->text() : ""; }
    };

    // The objects and their links are made inside a block of their own, so the build scope has
    // ended before Setup runs. The badge and the filters must be set by then, because Setup
    // already decides what the badge shows.
    Card MakeCard(int themeId) {
        Card card;
        {
            host::BuildScope scope(engine->world());
            host::GameObject* go = host::GameObject::Create("Theme");
            card.badge = host::GameObject::Create("Badge", go->transform());
            card.number = host::DefaultControls::CreateText("Count", card.badge->transform());
            card.notice = go->AddComponent<NoticeThemeTab>();
            card.notice->SetBadge(card.badge, card.number);
            card.item = go->AddComponent<UIHiveThemeItem>();
            card.item->SetFilter(filters);
        }
        // The card is always given as unlocked, whatever the theme's unlock type, since only the
        // badge is under test. The record points into the theme table, so a test that replaces the
        // table does so before making a card.
        card.item->Setup(UIHiveThemeItem::Info{ConfigManager::ConfigHiveThemeUnlock().GetThemeById(themeId), true});
        return card;
    }
    // The list holds room themes such as 520010, not hive themes such as 99001. The two are tied
    // by the UnlockRequire column. It is set before a card is made, because the card looks at it
    // during Setup.
    void Unlocked(std::vector<int> roomThemes, bool waiting) {
        notices->LstThemeIDUnlock = std::move(roomThemes);
        notices->IsNoticeTheme = waiting;
    }
};

TEST_F(NoticeThemeTabTest, ACountOfNewDecorationsShowsUntilTheThemeIsChosen) {
    Win("1381001");
    Win("2201001");
    Card card = MakeCard(99001);
    Card other = MakeCard(99005);
    // Both decorations won belong to theme 99001, so its card counts 2. Theme 99005 has none, and
    // its badge stays hidden instead of showing a zero.
    EXPECT_EQ(card.Shown(), "2");
    EXPECT_EQ(other.Shown(), "");
    // News about another theme leaves the badge as it is.
    notices->OnChangeNewItemTheme.Invoke("99005", 0);
    EXPECT_EQ(card.Shown(), "2");
    // The click chooses the theme in the filters and clears its new decorations in the hub. The
    // card does not clear its own badge: that follows from the hub's event.
    card.item->OnButtonItemClick();
    EXPECT_EQ(filters->CurThemeId(), 99001);
    EXPECT_EQ(notices->FindThemeHaveNewItem("99001"), 0);
    EXPECT_EQ(card.Shown(), "") << "the hub's count event with 0";
}

TEST_F(NoticeThemeTabTest, TheLatestUnlocksThemeShowsNUntilChosen) {
    // The last room theme in the list counts as the latest. It is 520010, which the row of 99001
    // requires. No row names 520099, so taking the first one would leave both cards without an
    // "N".
    Unlocked({520099, 520010}, true);
    Card card = MakeCard(99001);
    Card other = MakeCard(99005);
    EXPECT_EQ(card.Shown(), "N");
    EXPECT_EQ(other.Shown(), "");
    // Choosing another theme must not use up the notice, so the flag is still set until the card
    // with the "N" is clicked.
    other.item->OnButtonItemClick();
    EXPECT_TRUE(notices->IsNoticeTheme);
    card.item->OnButtonItemClick();
    EXPECT_FALSE(notices->IsNoticeTheme);
    EXPECT_EQ(notices->CachedValue(Notice::Theme_Unlock), 0);
    EXPECT_EQ(card.Shown(), "") << "choosing sends the theme's count, 0";
    // Setting up the card again asks afresh what to show. The "N" must not return, because the
    // waiting flag is gone and not just the badge.
    card.item->Setup(card.item->GetInfo());
    EXPECT_EQ(card.Shown(), "");
}

TEST_F(NoticeThemeTabTest, WithoutUnlocksNoThemeShowsNAndChoosingLeavesTheFlag) {
    // The flag says that an unlock is waiting, but the list is empty. The latest theme is then 0,
    // which is no card's id, so no card shows the "N" and no click clears the flag.
    Unlocked({}, true);
    Card card = MakeCard(99001);
    EXPECT_EQ(card.Shown(), "");
    card.item->OnButtonItemClick();
    EXPECT_TRUE(notices->IsNoticeTheme);
    // The cache has no value at all here, unlike the 0 that choosing the right theme stores in the
    // test above.
    EXPECT_FALSE(notices->CachedValue(Notice::Theme_Unlock));
    EXPECT_EQ(NoticeThemeTab::LatestUnlockTheme(), 0);
}

TEST_F(NoticeThemeTabTest, TheLaterRowListingTheRoomThemeWinsAndJunkInTheListIsSkipped) {
    ConfigManager::ConfigHiveThemeUnlock().Clear();
    ConfigManager::ConfigHiveThemeUnlock().LoadFromString(TableText(
        "Id\tDecoPriceFactor\tEnable\tUnlockType\tUnlockRequire",
        {"99001\t1\ttrue\tRoomTheme\t520010", "99002\t1\ttrue\tRoomTheme\tx;;520010;?", "99003\t1\ttrue\tNone\t"}));
    Unlocked({520010}, true);
    EXPECT_EQ(NoticeThemeTab::LatestUnlockTheme(), 99002);
    // The card is made after the table was replaced, so its record is the new row of 99002.
    Card card = MakeCard(99002);
    EXPECT_EQ(card.Shown(), "N");
    // A theme id that is no number gets no "N" and no failure.
    card.notice->SetThemeId("99x02");
    EXPECT_EQ(card.Shown(), "");
}

}  // namespace
}  // namespace velmo
