/*
 * Checks how the currency tab turns shop table rows into sections of offers, one section for each
 * kind of currency. Tests load their rows before they show the tab, or set up a single section
 * directly, and read the result back through the scroll list, its sections and their offers. The
 * table is reached through ConfigManager, so loading it again changes what an existing tab or
 * section finds at its next show or setup. Analytics events are read from the recording channel.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UICurrencyTab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopRows.h"

namespace velmo {
namespace {

using testing::LoadShopRows;

// The tab in a 540 x 960 canvas, over the glue's recording channel (analytics events show in its calls).
class UICurrencyTabTest : public testing::PublisherGlueTest {
protected:
    UICurrencyTabTest() {
        testing::UseShopTerms();
        StartGlue();
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        canvas->GetComponent<host::RectTransform>()->SetSizeDelta({540, 960});
        host::GameObject* panel = host::DefaultControls::CreateUIObject("Panel", canvas->transform());
        panel->GetComponent<host::RectTransform>()->SetSizeDelta({540, 760});
        tab = UICurrencyTab::BuildTemplate(panel->transform(), engine->templates());
        // The tab starts hidden, so the first ShowTab of a test comes after that test has loaded
        // its rows.
        tab->Hide();
    }
    ~UICurrencyTabTest() override { LingoLocalizationManager::UseTable(nullptr); }

    void ShowTab() {
        tab->Show();
        Frames(2);
    }
    // Null when the list has no item for that index at the moment, as for a section below the
    // viewport, so callers check it before use.
    UIMainMenuShopItem* Section(int index) {
        host::LoopListItem* view = tab->Scroll()->GetShownItemByItemIndex(index);
        return view ? view->GetComponent<UIMainMenuShopItem>() : nullptr;
    }
    // The ids of the shown offers of a section, in order.
    static std::vector<int> ShownIds(const UIMainMenuShopItem& section) {
        std::vector<int> ids;
        // Offers left over from a longer setup stay in SubItems but are switched off, so only
        // active ones count.
        for (const auto& offer : section.SubItems())
            if (offer && offer->gameObject()->activeSelf()) ids.push_back(offer->Record()->Id);
        return ids;
    }
    long OpenShopEvents() const {
        const std::vector<std::string> events = Events();
        return std::count_if(events.begin(), events.end(),
                             [](const std::string& e) { return e.find("open_shop") != std::string::npos; });
    }

    UICurrencyTab* tab = nullptr;
};

TEST_F(UICurrencyTabTest, SectionsStandGemEnergyCoinHintWhateverTheTableOrderAndRowsKeepTheirOrder) {
    // Both orders are mixed on purpose: the kinds do not come in section order, and Gem 40 stands
    // before Gem 5, so sorting by amount would give 6, 5 instead of 5, 6.
    LoadShopRows({{1, "Hint", 2}, {2, "Coin", 1000}, {3, "Energy", 5}, {4, "Coin", 10000}, {5, "Gem", 40},
                  {6, "Gem", 5}});
    ShowTab();
    ASSERT_NE(Section(0), nullptr);
    const struct {
        const char* title;
        std::vector<int> ids;
    } expected[] = {{"Gems", {5, 6}}, {"Energy", {3}}, {"Coins", {2, 4}}, {"Hints", {1}}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        UIMainMenuShopItem* section = Section(i);
        if (!section) continue;  // below the viewport
        EXPECT_EQ(section->Title()->text(), expected[i].title);
        EXPECT_EQ(ShownIds(*section), expected[i].ids);
    }
    // The four sections have the indexes 0 to 3, so 4 and -1 are the nearest values outside the
    // range.
    EXPECT_EQ(tab->OnGetItemByIndex(*tab->Scroll(), 4), nullptr);
    EXPECT_EQ(tab->OnGetItemByIndex(*tab->Scroll(), -1), nullptr);
}

TEST_F(UICurrencyTabTest, EveryShowLogsOpenShopAndLaterShowsRefreshAndGoBackToTheTop) {
    LoadShopRows({{1, "Gem", 5}, {2, "Gem", 40}, {3, "Gem", 110}, {4, "Gem", 230}, {5, "Gem", 500},
                  {6, "Energy", 5}, {7, "Energy", 20}, {8, "Energy", 50}, {9, "Coin", 1000}, {10, "Hint", 2}});
    ShowTab();
    EXPECT_EQ(OpenShopEvents(), 1);
    ASSERT_EQ(ShownIds(*Section(0)), (std::vector<int>{1, 2, 3, 4, 5}));

    LoadShopRows({{1, "Gem", 5}, {2, "Gem", 40}, {3, "Gem", 110}, {6, "Energy", 5}});
    // The list is moved off the top first; otherwise the offset of 0 below would hold even if
    // nothing reset it.
    tab->Scroll()->SetScrollOffset(120);
    tab->Hide();
    ShowTab();
    EXPECT_EQ(OpenShopEvents(), 2);
    EXPECT_FLOAT_EQ(tab->Scroll()->scrollOffset(), 0);
    ASSERT_NE(Section(0), nullptr);
    EXPECT_EQ(ShownIds(*Section(0)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(tab->gameObject()->activeSelf());
}

TEST_F(UICurrencyTabTest, ASectionBuiltWithFiveRowsAndThenThreeReusesItsOffersAndHidesTheLastTwo) {
    host::GameObject* go = host::Object::Instantiate(UIMainMenuShopItem::kTemplateName);
    auto* section = go->GetComponent<UIMainMenuShopItem>();
    LoadShopRows({{1, "Coin", 1000}, {2, "Coin", 10000}, {3, "Coin", 25000}, {4, "Coin", 1000}, {5, "Coin", 1000}});
    section->Setup(PowerType::Coin);
    // A copy of the references, taken before the second setup, so the comparison below shows that
    // the same five objects are still there in the same order.
    const std::vector<host::Ref<UIMainMenuShopSubItem>> first = section->SubItems();
    LoadShopRows({{6, "Coin", 1000}, {7, "Coin", 10000}, {8, "Coin", 25000}});
    section->Setup(PowerType::Coin);
    EXPECT_EQ(section->SubItems(), first);
    EXPECT_EQ(ShownIds(*section), (std::vector<int>{6, 7, 8}));
    // The third slot now belongs to row 8, whose 25000 coins cost 500 gems.
    EXPECT_EQ(section->SubItems()[2]->TxtGemCost()->text(), "500");
}

TEST_F(UICurrencyTabTest, AKindWithoutRowsHidesItsSection) {
    LoadShopRows({{1, "Gem", 5}, {2, "Coin", 1000}});
    ShowTab();
    ASSERT_NE(Section(0), nullptr);
    EXPECT_TRUE(Section(0)->gameObject()->activeSelf());
    // Energy has no rows, yet its item still exists at index 1, only switched off. The index keeps
    // its kind, and the coins do not move up.
    ASSERT_NE(Section(1), nullptr);
    EXPECT_FALSE(Section(1)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace velmo
