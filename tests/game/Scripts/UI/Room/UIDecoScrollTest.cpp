/*
 * Checks the tray of deco cards from entry to screen. Silhouettes become entries with a drawn
 * direction, entries are dealt to the tray, and the list behind it builds a card view for those in
 * sight. In the tray tests Setup hands over the entries and Frame lets the list build its views,
 * so a view is looked up after that frame and not before. Tray and test share the entry objects,
 * which is why a change made through a card can be read back from the entry. Ids, the remembered
 * selection and the log tell whether a removal, restore or jump took effect.
 */
#include "game/Scripts/UI/Room/UIDecoScroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Scripts/Effect/ImageColorEffect.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "host/core/Random.h"
#include "host/input/GestureSet.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "host/ui/scroll/ScrollRect.h"
#include "tests/game/Scripts/GamePlay/Deco/RoomPlayDecos.h"
#include "tests/game/Scripts/UI/Room/TrayFixture.h"

namespace velmo {
namespace {

using testing::TrayFixture;

// Gives its tests a world with one room, because an entry takes its id, colour and direction from
// a placed deco and so cannot be tested from a bare silhouette.
class TrayEntries : public host::testing::UiTest {
protected:
    TrayEntries() { decos.world.AddRoom({}, 0, {10, 6, 1}); }
    testing::RoomPlayDecos decos;
};

// An entry's direction is drawn when its Info is built, so one object proves little. Many are
// built for the same deco and the distinct directions are collected; the other fields must be the
// same on every draw.
TEST_F(TrayEntries, ASilhouetteGivesItsDecosIdColourAndSpriteFacingItsWayOrMirrored) {
    QLXDeco* deco = decos.Place("table", testing::kTable, {3, 2, 0}, 0, 4);
    // The silhouette's own id and colour differ: the deco's info is what counts.
    QLXDecoShadow shadow(deco, 1, 1, &decos.shadow21, 0);
    // Index is a direction, value its mirror: 0 pairs with 1, and 2 with 3.
    const int mirrorOf[] = {1, 0, 3, 2};
    // A fixed seed makes the draws the same on every run.
    host::Random::InitState(7);
    for (int direct : {0, 1, 2, 3}) {
        deco->SetWorldDirect(direct);
        // The expected set starts from what the deco reports, not from the value just set.
        const int current = deco->WorldDirect();
        std::set<int> seen;
        for (int draw = 0; draw < 40; ++draw) {
            const UIDecoScrollItem::Info info(shadow);
            EXPECT_EQ(info.Id, testing::kTable);
            EXPECT_EQ(info.Color, 4);
            EXPECT_EQ(info.Spr.Get(), &decos.shadow21);
            EXPECT_FALSE(info.isFound);
            seen.insert(info.WorldDirect);
        }
        // Set equality demands both outcomes and no third one: a deco that reports 2 must yield
        // exactly {2, 3} over its 40 draws.
        EXPECT_EQ(seen, (std::set<int>{current, mirrorOf[current]})) << direct;
    }
}

TEST_F(TrayEntries, ADirectionOutsideTheFourMirrorsToZero) {
    QLXDeco* deco = decos.Place("table", testing::kTable, {3, 2, 0});
    // 7 has no partner among the four directions, so a draw gives either 7 itself or the fallback
    // 0.
    deco->SetWorldDirect(7);
    QLXDecoShadow shadow(deco, testing::kTable, 0, nullptr, 0);
    std::set<int> seen;
    // No seed is set here; the 40 draws carry the check, as both outcomes must turn up at least
    // once.
    for (int draw = 0; draw < 40; ++draw) seen.insert(UIDecoScrollItem::Info(shadow).WorldDirect);
    EXPECT_EQ(seen, (std::set<int>{7, 0}));
}

TEST_F(TrayEntries, ConversionKeepsTheOrderDrawsAnewAndAnswersNoneForNone) {
    // A null list gives an empty optional, which a caller can tell apart from a list without
    // entries.
    EXPECT_FALSE(UIDecoScroll::ConverQLXShadowToItemInfo(nullptr).has_value());
    QLXDeco* a = decos.Place("table", testing::kTable, {1, 1, 0});
    QLXDeco* b = decos.Place("box", testing::kBox, {6, 3, 0});
    QLXDecoShadow sa(a, testing::kTable, 0, nullptr, 0);
    QLXDecoShadow sb(b, testing::kBox, 0, nullptr, 0);
    // The box comes first although it was placed second, so the result has to follow this vector
    // and not the order of placing.
    const std::vector<QLXDecoShadow*> shadows{&sb, &sa};
    // Collects the box's direction over 30 conversions of the same silhouettes. Two distinct
    // values show that every conversion draws again instead of keeping an earlier result.
    std::set<int> directsOfB;
    for (int round = 0; round < 30; ++round) {
        const auto infos = UIDecoScroll::ConverQLXShadowToItemInfo(&shadows);
        ASSERT_TRUE(infos.has_value());
        ASSERT_EQ(infos->size(), 2u);
        EXPECT_EQ((*infos)[0]->Id, testing::kBox);
        EXPECT_EQ((*infos)[1]->Id, testing::kTable);
        directsOfB.insert((*infos)[0]->WorldDirect);
    }
    EXPECT_EQ(directsOfB.size(), 2u);  // an item dealt again can face the other way
}

// ---- the item view ----

TEST_F(TrayFixture, EveryIconFillsItsBoxKeepingItsAspectAndEveryCardIsOneWidth) {
    // Small and large, wide and tall sprites, one of no size and none at all.
    const host::Vector2 sprites[] = {{200, 100}, {100, 200}, {12, 10}, {249, 10}, {250, 10}, {10, 400}, {900, 640}};
    // One card is enough: the loop gives it each sprite in turn, so a size left over from the
    // sprite before would show up as well.
    tray->Setup(Entries(1));
    Frame();
    UIDecoScrollItem* item = tray->GetUIItemByItemIndex(0);
    ASSERT_NE(item, nullptr);
    const float box = UIDecoScrollItem::kIconSize;
    // Reads the size at each call, so the checks see the card as it is after the latest
    // ResizeIcon.
    const auto card = [&] { return item->Background()->sizeDelta(); };
    for (const host::Vector2& size : sprites) {
        SCOPED_TRACE(::testing::PrintToString(size.x) + "x" + ::testing::PrintToString(size.y));
        item->Icon()->SetSprite(Sprite("s", size));
        item->ResizeIcon();
        // The icon is drawn fitted into its rectangle, keeping the sprite's aspect.
        ASSERT_TRUE(item->Icon()->preserveAspect());
        const host::Vector2 rect = item->Icon()->rectTransform()->sizeDelta();
        // The tighter side decides how large the sprite is drawn. In a 200 x 200 rectangle a 200 x
        // 100 sprite has min(1, 2) = 1 and is drawn 200 x 100.
        const float scale = std::min(rect.x / size.x, rect.y / size.y);
        // The longer drawn side must reach at least 60 percent of the box, so the 12 x 10 sprite
        // has to be scaled up, while the next check keeps the 900 x 640 one from spilling over.
        EXPECT_GE(std::max(size.x, size.y) * scale, 0.6f * box);
        EXPECT_LE(std::max(rect.x, rect.y), box);
        EXPECT_EQ(card(), host::Vector2(270, 250));
    }
    // Without a size there is no aspect to fit, and the scale above would divide by zero. What
    // remains to hold is the card's fixed size and the icon's upper bound.
    for (const host::Ref<host::Sprite>& none : {Sprite("s", {0, 0}), host::Ref<host::Sprite>()}) {
        item->Icon()->SetSprite(none);
        item->ResizeIcon();
        EXPECT_EQ(card(), host::Vector2(270, 250));
        EXPECT_LE(item->Icon()->rectTransform()->sizeDelta().x, box);
    }
}

// The four entries carry the directions 0 to 3 in order, and two of them differ in one more
// respect, hinted or found. Each card is then checked for all three effects, so an effect on the
// wrong card fails too.
TEST_F(TrayFixture, SetupMirrorsDirectionsOneAndThreeTintsHintedItemsAndTicksFoundOnes) {
    auto entries = std::vector<UIDecoScroll::InfoPtr>{Entry(1, 0, 0), Entry(2, 0, 1), Entry(3, 2, 2), Entry(4, 0, 3)};
    entries[3]->isFound = true;
    // Matches the third entry in id, colour and direction.
    hint->hinted = {{3, 2, 2}};
    tray->Setup(entries);
    Frame();
    // Mirroring is a negative x scale on the icon, so directions 1 and 3 need no sprite of their
    // own.
    const float scales[] = {1, -1, 1, -1};
    for (int i = 0; i < 4; ++i) {
        UIDecoScrollItem* item = tray->GetUIItemByItemIndex(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->ItemInfo(), entries[static_cast<std::size_t>(i)]);
        EXPECT_EQ(item->Icon()->sprite(), entries[static_cast<std::size_t>(i)]->Spr.Get());
        EXPECT_EQ(item->Icon()->transform()->localScale().x, scales[i]) << i;
        EXPECT_EQ(item->ColorEffect()->IsShowing(), i == 2) << i;
        EXPECT_EQ(item->Tick()->gameObject()->activeSelf(), i == 3) << i;
    }
    // The hint goes away: the tint follows at the refresh.
    hint->hinted.clear();
    // The entries are not dealt again: this call alone makes the shown card ask for its hint state
    // once more.
    tray->OnHideHintEvent(nullptr);
    EXPECT_FALSE(tray->GetUIItemByItemIndex(2)->ColorEffect()->IsShowing());

    UIDecoScrollItem* item = tray->GetUIItemByItemIndex(0);
    // Setting up a card with no entry hides the card and drops the old entry, so a view waiting
    // for reuse does not answer with stale data.
    item->Setup(nullptr);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->ItemInfo(), nullptr);
}

TEST_F(TrayFixture, AFoundItemShowsItsTickAndLosesItsTint) {
    auto entry = Entry(5);
    // The hint stays in force for the whole test, so the tint that is gone at the end was lost to
    // the found state and not to a cleared hint.
    hint->hinted = {{5, 0, 0}};
    tray->Setup({entry});
    Frame();
    UIDecoScrollItem* item = tray->GetUIItemByItemID(5);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->Tick()->gameObject()->activeSelf());
    // Marks the entry through its card; the flag lands in the shared entry object and the card is
    // redrawn within the call, as no frame follows.
    tray->OnFoundItem(item);
    EXPECT_TRUE(entry->isFound);
    EXPECT_TRUE(item->Tick()->gameObject()->activeSelf());
    EXPECT_FALSE(item->ColorEffect()->IsShowing());
    // The lookup compares the found state along with id and colour, so the same card now answers
    // for true and no longer for false.
    EXPECT_EQ(tray->GetUIItemByIDColorStatus(5, 0, true), item);
    EXPECT_EQ(tray->GetUIItemByIDColorStatus(5, 0, false), nullptr);
}

TEST_F(TrayFixture, AnItemViewLetsItsTouchesReachTheGesturesAndATutorialViewShowsItsEntry) {
    host::GestureSet::Instance();  // the hub is there
    tray->Setup(Entries(2));
    Frame();
    auto& through = host::GestureSet::Instance().passThroughObjects();
    for (int i = 0; i < 2; ++i) {
        // Both cards must be registered, since a touch that starts on any shown card has to reach
        // the gestures as well.
        host::GameObject* go = tray->GetUIItemByItemIndex(i)->gameObject();
        EXPECT_NE(std::find(through.begin(), through.end(), host::Ref<host::GameObject>(go)), through.end());
    }
    // This card is instantiated directly under the canvas, so the list does not know it and Setup
    // on the tray does not fill it.
    host::GameObject* outside = host::testing::UiTest::engine->templates().Instantiate(
        UIDecoScrollItem::kTemplateName, canvas->transform());
    auto* tutorial = outside->GetComponent<UIDecoScrollItem>();
    auto entry = Entry(9, 0, 1);
    hint->hinted = {{9, 0, 1}};
    // Hands the card the hint, tray and entry that a listed card gets from its tray; the tint
    // shows at once, without a frame.
    tutorial->InitForTutorial(hint, tray, entry);
    EXPECT_EQ(tutorial->Tray(), tray);
    EXPECT_EQ(tutorial->ItemInfo(), entry);
    EXPECT_TRUE(tutorial->ColorEffect()->IsShowing());
}

// ---- the list ----

TEST_F(TrayFixture, ProvidesNothingOutsideTheEntriesAndLogsViewsItCannotUse) {
    tray->Setup(Entries(3));
    Frame();
    host::LoopListView* list = tray->ListView();
    EXPECT_EQ(list->itemCount(), 3);
    EXPECT_NE(tray->GetUIItemByItemIndex(2), nullptr);
    // Index 3 equals the count and is the first one past the end.
    EXPECT_EQ(tray->GetUIItemByItemIndex(3), nullptr);

    // A template without the item component: the view is still used.
    host::testing::UiTest::engine->templates().Register("Bare", [] {
        return host::DefaultControls::CreateUIObject("Bare");
    });
    // The changed count makes the list ask for its views again, now from the template without the
    // component. The tray logs that it cannot fill the view but still hands it over.
    tray->SetListView(list, "Bare");
    list->SetListItemCount(1);
    Frame();
    EXPECT_TRUE(log->Contains("Can't get Item !!!"));
    EXPECT_NE(list->GetShownItemByItemIndex(0), nullptr);

    // An unknown template yields no view at all, so unlike the case before there is nothing at
    // index 0.
    tray->SetListView(list, "NoSuchTemplate");
    list->SetListItemCount(2);
    Frame();
    EXPECT_TRUE(log->Contains("null list view item 0"));
    EXPECT_EQ(list->GetShownItemByItemIndex(0), nullptr);
}

TEST_F(TrayFixture, SetupOfTheSameCountKeepsTheScrollPositionAndAnotherGoesBackToTheStart) {
    tray->Setup(Entries(30));
    Frame();
    tray->JumpToIndex(10);
    Frame();
    const float offset = tray->ListView()->scrollOffset();
    EXPECT_GT(offset, 0);
    EXPECT_EQ(tray->ListView()->firstShownItemIndex(), 10);

    // The ids now start at 100, so index 10 holds 110. The count is still 30, so the offset stays
    // while the entries behind the cards are replaced.
    tray->Setup(Entries(30, 100));
    Frame();
    EXPECT_FLOAT_EQ(tray->ListView()->scrollOffset(), offset);
    EXPECT_EQ(tray->GetUIItemByItemIndex(10)->ItemInfo()->Id, 110);

    // 29 entries instead of 30 are enough to send the list back to its start.
    tray->Setup(Entries(29, 200));
    Frame();
    EXPECT_FLOAT_EQ(tray->ListView()->scrollOffset(), 0);
    EXPECT_EQ(tray->GetUIItemByItemIndex(0)->ItemInfo()->Id, 200);

    tray->Setup({});
    Frame();
    EXPECT_TRUE(tray->LstInfos.empty());
    EXPECT_EQ(tray->ListView()->builtItemCount(), 0);
}

TEST_F(TrayFixture, AMissedDropPutsTheItemBackWhereItWas) {
    tray->Setup(Entries(5));
    Frame();
    UIDecoScrollItem* third = tray->GetUIItemByItemIndex(2);
    const auto entry = third->ItemInfo();
    // Removal keeps the entry and its index as the selection. Index 2 of five is taken out, so id
    // 4 slides from index 3 to 2.
    tray->RemoveAnItem(third);
    Frame();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(tray->Selected().Info, entry);
    EXPECT_EQ(tray->Selected().IndexInList, 2);
    EXPECT_EQ(tray->ListView()->itemCount(), 4);
    EXPECT_EQ(tray->GetUIItemByItemIndex(2)->ItemInfo()->Id, 4);

    // Puts the same entry object back at the remembered index 2, not a copy at the end.
    tray->RestoreSelectedItem();
    Frame();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(tray->GetUIItemByItemIndex(2)->ItemInfo(), entry);
    EXPECT_EQ(tray->Selected().Info, entry);  // kept until the next removal

    // A second restore without a removal in between adds nothing.
    tray->RestoreSelectedItem();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The one message belongs to the second call. The selection still names its entry after a
    // restore, so that alone does not allow another one.
    EXPECT_EQ(log->Count("Do not select any item !!!"), 1u);
}

TEST_F(TrayFixture, RemovalsAndRestoresThatCannotBeDoneChangeNothing) {
    tray->RestoreSelectedItem();
    EXPECT_TRUE(log->Contains("Do not select any item !!!"));

    tray->Setup(Entries(4));
    Frame();
    UIDecoScrollItem* first = tray->GetUIItemByItemIndex(0);
    // The view's entry is no longer in the tray (re-dealt meanwhile).
    tray->Setup(Entries(4, 50));
    // Gives the old view an entry object that the tray does not hold, although the view itself
    // once came from this tray.
    first->Setup(Entry(1));
    log->Clear();
    tray->RemoveAnItem(first);
    tray->RemoveAnItem(nullptr);
    // Valid indices are 0 to 3, so 4 and -1 lie just outside on either side.
    tray->RemoveItemAt(4);
    tray->RemoveItemAt(-1);
    EXPECT_EQ(Ids(), (std::vector<int>{50, 51, 52, 53}));
    // Four refused removals, four lines in the log.
    EXPECT_EQ(log->lines().size(), 4u);
    // A refused removal selects nothing, so there is still nothing to restore.
    tray->RestoreSelectedItem();
    EXPECT_EQ(Ids(), (std::vector<int>{50, 51, 52, 53}));
}

TEST_F(TrayFixture, ARestorePastTheEndOfARedealtTrayGoesToTheEnd) {
    tray->Setup(Entries(5));
    // Remembers id 5 at index 4. The tray is then dealt two entries, where index 4 no longer
    // exists, so the restore falls back to the end, index 2. Entries and item count change within
    // the calls; no frame is needed.
    tray->RemoveItemAt(4);
    tray->Setup(Entries(2, 10));
    tray->RestoreSelectedItem();
    EXPECT_EQ(Ids(), (std::vector<int>{10, 11, 5}));
    EXPECT_EQ(tray->ListView()->itemCount(), 3);
}

TEST_F(TrayFixture, LockingStopsScrollingAndJumpsFindTheFirstFittingEntry) {
    EXPECT_FALSE(tray->IsLockScroll());
    tray->SetIsLockScroll(true);
    EXPECT_TRUE(tray->IsLockScroll());
    EXPECT_FALSE(tray->ListView()->scrollEnabled());
    tray->SetIsLockScroll(false);
    EXPECT_FALSE(tray->IsLockScroll());

    testing::RoomPlayDecos decos;
    decos.world.AddRoom({}, 0, {10, 6, 1});
    QLXDeco* table = decos.Place("table", testing::kTable, {3, 2, 0}, 0, 2);
    auto entries = Entries(40);
    // Entries 12 and 15 fit equally well, and the jump has to stop at the earlier one.
    entries[12]->Id = testing::kTable;
    entries[12]->Color = 2;
    entries[15]->Id = testing::kTable;
    entries[15]->Color = 2;
    tray->Setup(entries);
    Frame();
    const QLXDecoShadow shadow(table, testing::kTable, 2, nullptr, 0);
    tray->JumpToFirstFixItem(&shadow);
    Frame();
    EXPECT_EQ(tray->ListView()->firstShownItemIndex(), 12);
    EXPECT_EQ(tray->GetUIItemByItemID(testing::kTable)->ItemInfo(), entries[12]);

    const QLXDecoShadow none(table, testing::kTable, 3, nullptr, 0);
    tray->JumpToFirstFixItem(&none);
    // A null silhouette leaves the scroll position alone.
    tray->JumpToFirstFixItem(nullptr);
    Frame();
    EXPECT_EQ(tray->ListView()->firstShownItemIndex(), 12);

    // This jump takes an entry instead of a silhouette.
    tray->JumpToFirstFixItemFindout(entries[3]);
    Frame();
    EXPECT_EQ(tray->ListView()->firstShownItemIndex(), 3);
    EXPECT_EQ(tray->GetUIItemByItemIndex(39), nullptr);  // out of view
    // Both lookups search the built views, not the entries: ids start at 1, so id 39 sits at index
    // 38, far beyond what is in view from index 3.
    EXPECT_EQ(tray->GetUIItemByItemID(39), nullptr);
}

TEST_F(TrayFixture, TheEndCardsKeepAGapFromTheEdgesAndAFindoutBatchFitsAcrossAPhone) {
    host::GameObject* phone = host::DefaultControls::CreateUIObject("Phone", canvas->transform());
    // Anchors and pivot at the lower left corner make the size below the exact size of the
    // rectangle, whatever the canvas measures.
    auto* phoneRect = static_cast<host::RectTransform*>(phone->transform());
    phoneRect->SetAnchorMin({0, 0});
    phoneRect->SetAnchorMax({0, 0});
    phoneRect->SetPivot({0, 0});
    phoneRect->SetSizeDelta({540, 200});
    UIDecoScroll* narrow = UIDecoScroll::Create(phone->transform(), 140);
    narrow->Setup(Entries(4));
    Frame();
    const float left = phoneRect->GetWorldCorners()[0].x;
    // Left and right edge of a shown card, measured from the phone's left side. The view must
    // exist, as its pointer is used unchecked.
    const auto edges = [&](int index) {
        const auto corners = narrow->ListView()->GetShownItemByItemIndex(index)->rectTransform()->GetWorldCorners();
        return std::pair{corners[0].x - left, corners[2].x - left};
    };
    EXPECT_FLOAT_EQ(edges(0).first, UIDecoScroll::kEdgePadding);
    EXPECT_GT(edges(3).second, 540);  // a room's tray scrolls to its fourth card

    narrow->SetupScrollFindout(4);
    Frame();
    EXPECT_FLOAT_EQ(edges(0).first, UIDecoScroll::kEdgePadding);
    // The last card ends at 8 + 4 * 125 + 3 * 8 = 532, which is 540 less the edge gap of 8. The
    // tolerance allows for rounding in the sums.
    EXPECT_NEAR(edges(3).second, 540 - UIDecoScroll::kEdgePadding, 0.01f);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(narrow->ListView()->GetShownItemByItemIndex(i), nullptr);
        EXPECT_NEAR(edges(i).second - edges(i).first, 125, 0.01f);  // (540 - 2 * 8 - 3 * 8) / 4
    }
}

// Takes away one needed part at a time and reads from the log which one the layout reports.
TEST_F(TrayFixture, TheFindoutLayoutNamesTheFirstMissingPart) {
    tray->SetupScrollFindout();
    auto* content = tray->ListView()->scrollRect()->content();
    auto* group = content->gameObject()->GetComponent<host::HorizontalLayoutGroup>();
    EXPECT_TRUE(group->enabled());
    EXPECT_FLOAT_EQ(content->rect().width, 1000);
    EXPECT_TRUE(log->lines().empty());

    // Destroys the group at once, so the next call in this same frame no longer finds it.
    host::Object::DestroyImmediate(group);
    tray->SetupScrollFindout();
    EXPECT_TRUE(log->Contains("horitontal group null"));

    auto* bare = host::GameObject::Create("Bare Tray")->AddComponent<UIDecoScroll>();
    bare->SetupScrollFindout();
    EXPECT_TRUE(log->Contains("scroll rect null"));

    host::GameObject* go = host::DefaultControls::CreateUIObject("No Content", canvas->transform());
    go->AddComponent<host::ScrollRect>();
    auto* list = go->AddComponent<host::LoopListView>();
    auto* noContent = go->AddComponent<UIDecoScroll>();
    noContent->SetListView(list, UIDecoScrollItem::kTemplateName);
    // The comparison below is with the whole log, so earlier messages have to go. It shows that
    // the layout stops at the missing content and does not go on to report a missing group.
    log->Clear();
    noContent->SetupScrollFindout();
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"content null"}));
}

}  // namespace
}  // namespace velmo
