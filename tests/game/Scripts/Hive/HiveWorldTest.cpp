// The home world built from saved homes: the shadow rooms around every room, the buy badges, visibility
// over the other menu views, the three roads of a tap on a shadow, and building once.
#include "game/Scripts/Hive/HiveManager.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "game/Scripts/Hive/HiveUtils.h"
#include "host/physics/PolygonCollider2D.h"
#include "host/render/SpriteRenderer.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/game/Scripts/Hive/HiveWorldFixture.h"

namespace velmo {
namespace {

using PlaceSet = std::set<std::pair<float, float>>;

// The first room and the six places around it.
const PlaceSet kFirstRing = {{19, -11}, {-11, 19}, {-79, -49}, {-49, -79}, {0, -60}, {-60, 0}};

class HiveWorldTest : public testing::HiveWorldFixture {
protected:
    std::vector<bool> Badges(bool buyable) const {
        std::vector<bool> shown;
        for (HiveRoomShadow* shadow : world->Shadows())
            shown.push_back((buyable ? shadow->ObjPlusBuyable() : shadow->ObjPlusNotEnoughPrice())->activeSelf());
        return shown;
    }
    // An empty world gives false, so a check cannot pass just because there was no shadow to look
    // at. The two badges are read separately: a shadow with both switched on, as the template has
    // them, fails here.
    bool AllBuyable() const {
        for (HiveRoomShadow* shadow : world->Shadows())
            if (!shadow->ObjPlusBuyable()->activeSelf() || shadow->ObjPlusNotEnoughPrice()->activeSelf()) return false;
        return !world->Shadows().empty();
    }
    // This is not the opposite of AllBuyable: one shadow that differs from the rest, or one with
    // both badges on or both off, makes both methods false.
    bool NoneBuyable() const {
        for (HiveRoomShadow* shadow : world->Shadows())
            if (shadow->ObjPlusBuyable()->activeSelf() || !shadow->ObjPlusNotEnoughPrice()->activeSelf()) return false;
        return !world->Shadows().empty();
    }
};

TEST(HiveUtils, GridKeysAreThePlainNumbers) {
    EXPECT_EQ(HiveUtils::GridKey({0, 0}), "0_0");
    EXPECT_EQ(HiveUtils::GridKey({-30, -30}), "-30_-30");
    EXPECT_EQ(HiveUtils::GridKey({19, 49}), "19_49");
    // Negative zero must give the key of plain zero. A key of "-0_12.5" would make a second place
    // out of the same position.
    EXPECT_EQ(HiveUtils::GridKey({-0.0f, 12.5f}), "0_12.5");
}

TEST_F(HiveWorldTest, AShadowDrawsItsFloorUnderTheRoomsAndTakesTapsOnItsFloorOnly) {
    StartHub();
    BuildWorld();
    HiveRoomShadow* shadow = world->Shadow({19, -11});
    ASSERT_TRUE(shadow);
    auto* floor = shadow->GetComponent<host::SpriteRenderer>();
    ASSERT_TRUE(floor->sprite());
    EXPECT_EQ(floor->sprite()->name(), "shadow_room");
    EXPECT_EQ(floor->sortingLayerName(), "Default") << "below every room's Tile floor";
    EXPECT_EQ(shadow->ObjPlusBuyable()->GetComponent<host::SpriteRenderer>()->sprite()->name(), "plus_buyable");
    EXPECT_EQ(shadow->ObjPlusNotEnoughPrice()->GetComponent<host::SpriteRenderer>()->sprite()->name(), "plus_not_enough");
    const auto* collider = shadow->GetComponent<host::PolygonCollider2D>();
    // A place is named by one corner, and the point 15 further along both axes serves as its
    // middle: {19, -11} gives (34, 4) before the change to world coordinates. Testing middles
    // keeps the checks away from the edges that neighbouring floors share.
    const auto middleOf = [](host::Vector2 at) { return IsoWorld::IsoToWorld({at.x + 15, at.y + 15, 0}); };
    EXPECT_TRUE(collider->OverlapPoint(middleOf({19, -11})));
    EXPECT_FALSE(collider->OverlapPoint(middleOf({-30, -30}))) << "the next room's middle is the next room's";
    EXPECT_FALSE(collider->OverlapPoint(middleOf({0, -60})));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(HiveWorldTest, AHomeWithoutRoomsShowsOneShadowAtTheOriginAndNothingMore) {
    // The home part not loaded: no room at all.
    BuildWorld();
    ASSERT_EQ(world->Shadows().size(), 1u);
    HiveRoomShadow* shadow = world->Shadow({0, 0});
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->Position(), host::Vector3(0, 0, 0));
    EXPECT_FALSE(shadow->Info()->Room);
    EXPECT_TRUE(area->ListRooms().empty());
    // No badge refresh: the template's look stays (both made active).
    EXPECT_TRUE(shadow->ObjPlusBuyable()->activeSelf());
    EXPECT_TRUE(shadow->ObjPlusNotEnoughPrice()->activeSelf());
}

TEST_F(HiveWorldTest, TheFirstRoomAtMinus30HasItsOwnShadowAndSixAroundIt) {
    StartHub();
    // The line looked for below is written while the world is built, so the filter has to be set
    // before BuildWorld.
    host::Debug::SetFilter(host::LogType::Log);
    BuildWorld();
    EXPECT_TRUE(log->Contains("Hive Manager Init 1"));
    ASSERT_EQ(area->ListRooms().size(), 1u);
    DecoRoot* room = area->ListRooms().front();
    EXPECT_EQ(room->Position(), host::Vector3(-30, -30, 0));
    EXPECT_EQ(PlacesOf(true), (PlaceSet{{-30, -30}}));
    EXPECT_EQ(PlacesOf(false), kFirstRing);
    // The owned shadow holds the very room object that the area lists, not a second one made for
    // the same place.
    EXPECT_EQ(world->Shadow({-30, -30})->Info()->Room.Get(), room);
    EXPECT_EQ(world->Shadow({19, -11})->Position(), host::Vector3(19, -11, 0));
}

// The two added rooms stand on places of the first room's ring, and the first room stands on a
// place of theirs. Each ring therefore runs over places that already have an owner, and filling it
// must leave that owner in the shadow's info.
TEST_F(HiveWorldTest, OverlappingRingsShareTheirShadowsAndNeverResetAnOwnedOne) {
    StartHub();
    AddSavedRooms({{19, -11}, {-11, 19}});
    BuildWorld();
    EXPECT_EQ(area->ListRooms().size(), 3u);
    EXPECT_EQ(PlacesOf(true), (PlaceSet{{-30, -30}, {19, -11}, {-11, 19}}));
    // One shadow per place: the rings' union, each place once, the owned ones still owned.
    std::set<std::string> keys;
    for (HiveRoomShadow* shadow : world->Shadows())
        EXPECT_TRUE(keys.insert(HiveUtils::GridKey(shadow->Info()->IsoPos)).second);
    // The expected places are the union of three rings. With the offsets that kFirstRing implies,
    // such as (49, 19) from {-30, -30} to {19, -11}, {19, -11} adds (68, 8), (38, 38) and (49,
    // -41), and {-11, 19} adds (8, 68) and (-41, 49). With the first room that makes 12 places, 3
    // owned and 9 free.
    PlaceSet expected = kFirstRing;
    for (const auto& centre : PlaceSet{{19, -11}, {-11, 19}})
        for (const host::Vector2 offset : HiveManager::kFloodFillOffsets)
            expected.insert({centre.first + offset.x, centre.second + offset.y});
    expected.insert({-30, -30});
    // This comparison has to come before the owned places are erased from the set. A place
    // reported both as owned and as free would make the sum too large.
    EXPECT_EQ(PlacesOf(true).size() + PlacesOf(false).size(), expected.size());
    for (const auto& owned : PlacesOf(true)) expected.erase(owned);
    EXPECT_EQ(PlacesOf(false), expected);
}

TEST_F(HiveWorldTest, OnlyWoodDecidesTheBadgesAndTheLastPricedRoomMakesEveryBadgeNotEnough) {
    StartHub();
    // One room is owned at the start, so the first price, 10, is the one to pay. Wood of 9 is one
    // short and 10 is exactly enough, which pins the comparison as inclusive.
    PriceRooms({10, 20});
    SetWood(9);
    BuildWorld();
    EXPECT_TRUE(NoneBuyable());
    SetWood(10);
    world->CheckStatusButtonPlus();
    EXPECT_TRUE(AllBuyable()) << "the owned room's shadow too";
    AddSavedRooms({{19, -11}, {-11, 19}});  // every priced room bought
    // The world is not built again here. The saved homes now count three rooms, both prices are
    // used up, and no amount of wood can turn a badge back to buyable.
    SetWood(100000);
    world->CheckStatusButtonPlus();
    EXPECT_TRUE(NoneBuyable());
}

TEST_F(HiveWorldTest, InitTwiceBuildsOnce) {
    StartHub();
    const host::Task<> first = world->Init();
    const host::Task<> second = world->Init();
    // The second call returns a finished task instead of joining the first, so its completion must
    // not be taken as a sign that the rooms are there. Only the first task is awaited for that.
    EXPECT_TRUE(second.IsCompleted());
    AwaitDone(first);
    AwaitDone(world->Init());
    EXPECT_EQ(area->ListRooms().size(), 1u);
    // Seven is the shadow under the only room plus the six around it. A second build would show up
    // here or in the room count.
    EXPECT_EQ(world->Shadows().size(), 7u);
}

TEST_F(HiveWorldTest, ARoomTheDataCannotGiveIsSkippedAndTheOthersAreBuilt) {
    StartHub();
    AddSavedRooms({{19, -11}, {-11, 19}});
    RestartGame();
    // The entry is broken after the restart and before StartHub, so the new run meets it in that
    // state. Index 1 is the second saved room, {19, -11}, as the places at the end show.
    PutBrokenEntry(PlayerHive::GetHiveRoomModelId(1));
    StartHub();
    // The player's data still counts three rooms. The gap appears only in the built world, where
    // two rooms stand and {19, -11} is no longer an owned place.
    ASSERT_EQ(hive().RoomCount(), 3);
    BuildWorld();
    EXPECT_EQ(area->ListRooms().size(), 2u);
    EXPECT_EQ(PlacesOf(true), (PlaceSet{{-30, -30}, {-11, 19}}));
}

TEST_F(HiveWorldTest, AHiddenWorldStaysHiddenWhileItIsStillBeingBuilt) {
    StartHub();
    AddSavedRooms({{19, -11}});
    // The task is kept and not awaited yet, because the visibility has to change between the start
    // of the build and its end. Rooms and shadows made after that change must take it over.
    const host::Task<> init = world->Init();
    world->SetVisible(false);  // another view opened while the rooms still load
    AwaitDone(init);
    ASSERT_EQ(area->ListRooms().size(), 2u);
    for (DecoRoot* room : area->ListRooms()) EXPECT_FALSE(room->gameObject()->activeSelf());
    for (HiveRoomShadow* shadow : world->Shadows()) EXPECT_FALSE(shadow->gameObject()->activeSelf());
    world->SetVisible(true);
    for (DecoRoot* room : area->ListRooms()) EXPECT_TRUE(room->gameObject()->activeSelf());
    for (HiveRoomShadow* shadow : world->Shadows()) EXPECT_TRUE(shadow->gameObject()->activeSelf());
    // This switch works on the shadows alone, while SetVisible works on rooms and shadows
    // together.
    world->ShowShadowRooms(false);
    for (HiveRoomShadow* shadow : world->Shadows()) EXPECT_FALSE(shadow->gameObject()->activeSelf());
    for (DecoRoot* room : area->ListRooms()) EXPECT_TRUE(room->gameObject()->activeSelf());
}

TEST_F(HiveWorldTest, BeforeRoom101001EveryShadowLeadsToTheMessageAndThenTheRoomTab) {
    StartHub();
    BuildWorld();
    // The first place is owned and the second is free, so both kinds of shadow are shown to take
    // the same road while the home is closed.
    for (const host::Vector2 at : {host::Vector2{-30, -30}, host::Vector2{19, -11}}) {
        Tap(world->Shadow(at));
        Frames(30);
        auto* box = dynamic_cast<tarn::ui::UIMessageBox*>(TopPopup());
        ASSERT_TRUE(box);
        const auto param = box->MessageBoxParameter();
        EXPECT_EQ(param->MessageTitle, "");
        EXPECT_EQ(param->MessageBody, "Finish the second room to open your home.");
        EXPECT_EQ(param->MessageBoxType, tarn::ui::UIMessageBox::MessageBoxType::OK);
        box->OnOKClick();
        Frames(30);
        // Only the address is compared, because the box has been closed and must not be read any
        // more.
        EXPECT_NE(TopPopup(), box) << "the answer closes the box";
        EXPECT_TRUE(Shows("Room"));
        EXPECT_FALSE(Shows(UIHiveEditView::kViewName));
        // The popup may not exist at all or may exist without being shown, and both count as not
        // open.
        EXPECT_FALSE(unlockPopup() && unlockPopup()->gameObject()->activeInHierarchy());
    }
}

TEST_F(HiveWorldTest, AfterRoom101001AnOwnedShadowOpensItsEditViewAndAnotherTheUnlockPopup) {
    StartHub();
    OpenHive();
    BuildWorld();
    Tap(world->Shadow({-30, -30}));
    Frames(2);
    ASSERT_TRUE(Shows(UIHiveEditView::kViewName));
    const auto edited = editView->ParameterAs<UIHiveEditView::Param>();
    ASSERT_TRUE(edited);
    // The edit view must receive the room standing on the tapped place, which is the only one in
    // the area.
    EXPECT_EQ(edited->Room.Get(), area->ListRooms().front());

    Tap(world->Shadow({0, -60}));
    Frames(2);
    ASSERT_TRUE(unlockPopup());
    EXPECT_EQ(TopPopup(), unlockPopup());
    const auto param = unlockPopup()->ParameterAs<UIHiveUnlockRoomPopup::Param>();
    EXPECT_EQ(param->IsoPos, host::Vector2(0, -60));
    EXPECT_EQ(param->Manager.Get(), world);
}

TEST_F(HiveWorldTest, OnlyAnEndedTapOnAShadowWithInfoActs) {
    StartHub();
    OpenHive();
    BuildWorld();
    // The place {0, -60} opens the unlock popup on a completed tap in the test above, so the
    // absence of a popup here comes from the gesture state alone.
    Tap(world->Shadow({0, -60}), host::GestureRecognizerState::Began);
    Frames(2);
    EXPECT_FALSE(TopPopup());
    // A shadow made by hand and never set up: a log line, nothing opens.
    host::GameObject* bare = host::Object::Instantiate(HiveObjectTemplates::kRoomShadow);
    auto* shadow = bare->GetComponent<HiveRoomShadow>();
    // Setup without a value leaves Info empty, so the tap has to check it before reading a place
    // or a room from it.
    shadow->Setup(std::nullopt);
    EXPECT_FALSE(shadow->Info());
    Tap(shadow);
    Frames(2);
    EXPECT_FALSE(TopPopup());
    EXPECT_TRUE(Logged("was tapped without its info"));
}

}  // namespace
}  // namespace velmo
