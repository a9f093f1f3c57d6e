// The drop list against fixture cards: what it leaves out, its order, the owned tags, the rows and the
// share texts.
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaItemListPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListItem.h"
#include "host/render/Screen.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "tests/game/Scripts/UI/MainMenu/Gacha/GachaFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {
namespace {

// Lays out a small card table and opens the popup the way the game does, through UIManager, with
// fixed shares for the three stars.
class UIGachaItemListPopupTest : public testing::GachaFixture {
protected:
    UIGachaItemListPopupTest() {
        host::Screen::SetResolution(540, 960);
        // Seven cards to list, and three that are left out (no rate, no stars, unknown).
        LoadCards({{11, "", 70, 1}, {12, "", 70, 1}, {13, "", 70, 1}, {21, "", 25, 2}, {22, "", 25, 2},
                   {31, "", 5, 3}, {32, "", 5, 3}, {40, "", 0, 2}, {41, "", 5, 0}});
    }
    // Shows the popup with these ids and runs a few frames before handing it back. The ids are
    // taken by value so they can be moved into the parameter. Returns null if the popup is not
    // there.
    UIGachaItemListPopup* Open(std::vector<std::string> ids) {
        auto param = std::make_shared<UIGachaItemListPopup::Param>();
        param->LstItemInfos = std::move(ids);
        param->rateOneStar = 0.7f;
        param->rateTwoStar = 0.25f;
        param->rateThreeStar = 0.05f;
        tarn::ui::UIManager::ShowPopup("GachaItemList", param);
        Frames(3);
        return dynamic_cast<UIGachaItemListPopup*>(popupManager()->GetPopup("GachaItemList"));
    }
};

TEST_F(UIGachaItemListPopupTest, SevenCardsFillTwoRowsOfFourHighestStarsFirstWithTheirSharesAndOwnedTags) {
    hub->Inventory().AddItem("21", 1);
    UIGachaItemListPopup* popup =
        Open({"11", "21", "31", "x1", "12", "40", "22", "41", "99", "32", "13", ""});
    ASSERT_NE(popup, nullptr);
    std::vector<int> ids;
    for (const auto& info : popup->ItemInfos()) ids.push_back(info->Record->Id);
    // The order among equal stars is not the order of the input: 31 was given before 32, and 11
    // before 13. A stable sort would therefore fail this check.
    EXPECT_EQ(ids, (std::vector<int>{32, 31, 21, 22, 13, 11, 12}))
        << "left out: not a number, no rate, no stars, unknown; equal stars as the exchange sort leaves them";
    EXPECT_EQ(popup->parts().glyRateOneStar->text(), "70.00%");
    EXPECT_EQ(popup->parts().glyRateTwoStar->text(), "25.00%");
    EXPECT_EQ(popup->parts().glyRateThreeStar->text(), "5.00%");

    // Kept for the second half of the test, which reads the same list after the popup is opened
    // again.
    host::LoopListView* list = popup->parts().scrollItems.Get();
    ASSERT_EQ(list->itemCount(), 2);
    host::LoopListItem* first = list->GetShownItemByItemIndex(0);
    host::LoopListItem* second = list->GetShownItemByItemIndex(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The first row holds 32, 31, 21 and 22, so slot 2 is card 21, the one owned.
    const auto& top = first->GetComponent<UIGachaListItem>()->ListSubItems;
    const auto& bottom = second->GetComponent<UIGachaListItem>()->ListSubItems;
    // The second row has 13, 11 and 12 for its four slots; the size is checked first because
    // bottom[3] is read below.
    ASSERT_EQ(bottom.size(), 4u);
    EXPECT_EQ(top[2]->CurrentInfo()->Record->Id, 21);
    EXPECT_TRUE(top[2]->parts().ownedTag->activeSelf());
    EXPECT_FALSE(top[0]->parts().ownedTag->activeSelf());
    EXPECT_FALSE(top[0]->parts().newItemTag->activeSelf());
    EXPECT_EQ(top[0]->GetState(), UIGachaListSubItem::CardState::Front);
    EXPECT_TRUE(bottom[2]->gameObject()->activeSelf());
    EXPECT_FALSE(bottom[3]->gameObject()->activeSelf()) << "one hidden slot past the end";

    // Opened again with as many rows: the rows are refreshed in place.
    hub->Inventory().AddItem("31", 1);
    popup->Hide(true);
    Open({"11", "21", "31", "12", "22", "32", "13"});
    EXPECT_EQ(list->itemCount(), 2);
    EXPECT_TRUE(list->GetShownItemByItemIndex(0)->GetComponent<UIGachaListItem>()->ListSubItems[1]->parts()
                    .ownedTag->activeSelf())
        << "card 31, second in its row";
}

// RowsFor rounds up, so 5 cards at 4 a row need 2 rows and 8 still fit in 2. With 0 per row it
// gives 0 instead of dividing by zero.
TEST_F(UIGachaItemListPopupTest, RowsAndSharesAsTheyAreWritten) {
    const struct {
        int count, perRow, rows;
    } rows[] = {{0, 4, 0}, {1, 4, 1}, {4, 4, 1}, {5, 4, 2}, {7, 4, 2}, {8, 4, 2}, {3, 0, 0}};
    for (const auto& r : rows) EXPECT_EQ(UIGachaItemListPopup::RowsFor(r.count, r.perRow), r.rows) << r.count;
    EXPECT_EQ(UIGachaItemListPopup::FormatShare(0), "0.00%");
    EXPECT_EQ(UIGachaItemListPopup::FormatShare(1), "100.00%");
    // A share is a fraction of 1, shown as a percentage cut to two decimals.
    EXPECT_EQ(UIGachaItemListPopup::FormatShare(1.0f / 3), "33.33%");
}

TEST_F(UIGachaItemListPopupTest, AParameterOfAnotherKindShowsNothing) {
    // The base UIParam is not the popup's own Param, so there are no ids to read. The popup must
    // still exist, with an empty list and no rows.
    tarn::ui::UIManager::ShowPopup("GachaItemList", std::make_shared<tarn::ui::UIParam>());
    Frames(3);
    auto* popup = dynamic_cast<UIGachaItemListPopup*>(popupManager()->GetPopup("GachaItemList"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ItemInfos().empty());
    EXPECT_EQ(popup->parts().scrollItems->itemCount(), 0);
}

}  // namespace
}  // namespace velmo
