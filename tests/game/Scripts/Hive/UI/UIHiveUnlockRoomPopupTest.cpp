// The unlock popup: the next room's price from the home room table, the missing wood, a paid unlock with
// its analytics event and close, the table's end, and the next home pack offered after a purchase.
#include "game/Scripts/Hive/UI/UIHiveUnlockRoomPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXDefine.h"
#include "tests/game/Scripts/Hive/HiveWorldFixture.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;

// Prepares homes of a chosen size, price table and wood, opens the popup by tapping an empty
// plot's shadow, and checks the wood, the rooms, the events and the offers afterwards.
class UIHiveUnlockRoomPopupTest : public testing::HiveWorldFixture {
protected:
    // A home of three rooms (the first and two around it), open, its world built, the fourth priced 500.
    void ThreeRooms(int wood) {
        // The first room has no price, so the entries belong to the second, third and fourth
        // rooms. With three rooms owned the next one costs the third entry, 500.
        PriceRooms({10, 20, 500});
        StartHub();
        // The two saved rooms join the home room, which makes three. They are added before the
        // world is built so that it contains them.
        AddSavedRooms({{19, -11}, {-11, 19}});
        OpenHive();
        SetWood(wood);
        BuildWorld();
    }
    UIHiveUnlockRoomPopup* OpenOn(host::Vector2 at) {
        Tap(world->Shadow(at));
        Frames(2);
        // Null when the tap opened no unlock popup.
        return unlockPopup();
    }
    // Compares pointers only, and a null popup counts as not shown, so it also serves after the
    // popup has closed.
    bool Shown(const UIHiveUnlockRoomPopup* popup) { return popup && TopPopup() == popup; }
    std::vector<std::string> UnlockEvents() const {
        std::vector<std::string> found;
        for (const std::string& event : Events())
            if (event.find("unlock_hive_room") != std::string::npos) found.push_back(event);
        return found;
    }
};

TEST_F(UIHiveUnlockRoomPopupTest, ThePopupPricesTheNextRoomByTheRoomsOwned) {
    ThreeRooms(320);
    UIHiveUnlockRoomPopup* popup = OpenOn({0, -60});
    ASSERT_TRUE(Shown(popup));
    // The price follows the number of rooms owned, not the plot that was tapped.
    EXPECT_EQ(popup->GlyPriceWood()->text(), "500");
    EXPECT_EQ(popup->TxtDescript()->text(), "Build a new room for your home?");
    EXPECT_TRUE(popup->AvailableShown());
    EXPECT_FALSE(popup->UnavailableShown());
}

TEST_F(UIHiveUnlockRoomPopupTest, TooLittleWoodSaysHowMuchIsMissingAndLeavesEverythingAsItWas) {
    ThreeRooms(320);
    UIHiveUnlockRoomPopup* popup = OpenOn({0, -60});
    popup->OnUnlockWoodClick();
    // 500 minus the 320 owned leaves 180 missing. The popup stays open and nothing is taken.
    EXPECT_EQ(Alerts(), Strings{"Error: You need 180 more wood."});
    EXPECT_TRUE(Shown(popup));
    EXPECT_EQ(hub->Properties().Wood(), 320);
    EXPECT_EQ(hive().RoomCount(), 3);
    EXPECT_TRUE(UnlockEvents().empty());
}

TEST_F(UIHiveUnlockRoomPopupTest, PayingTakesTheWoodClosesBuildsTheRoomAndLogsItsIndex) {
    ThreeRooms(700);
    UIHiveUnlockRoomPopup* popup = OpenOn({0, -60});
    popup->OnUnlockWoodClick();
    Frames(30);
    EXPECT_FALSE(Shown(popup));
    // The popup closes before the room is ready, so the unlock has to finish before the rooms are
    // counted.
    FinishUnlock();
    // 700 minus the price of 500.
    EXPECT_EQ(hub->Properties().Wood(), 200);
    EXPECT_EQ(hive().RoomCount(), 4);
    EXPECT_EQ(area->ListRooms().size(), 4u);
    EXPECT_TRUE(world->Shadow({0, -60})->Info()->Room);
    const Strings events = UnlockEvents();
    // Fatal on purpose, since events[0] below needs an entry. The id 3 in the event is the
    // zero-based index of the fourth room.
    ASSERT_EQ(events.size(), 1u);
    // The id, and the time since boot as a date of 1970.
    EXPECT_TRUE(std::regex_match(events[0], std::regex(R"re(UmCustomEvent\(unlock_hive_room,\{"id":"3","context":"01/01/1970 0:\d\d"\}\))re")))
        << events[0];
}

TEST_F(UIHiveUnlockRoomPopupTest, AtTheTablesEndItSaysSoAndPaysNothing) {
    // The single entry priced the second room, which is already owned, so no price is left for a
    // third.
    PriceRooms({10});
    StartHub();
    AddSavedRooms({{19, -11}});
    OpenHive();
    SetWood(1000);
    BuildWorld();
    UIHiveUnlockRoomPopup* popup = OpenOn({0, -60});
    ASSERT_TRUE(Shown(popup));
    EXPECT_EQ(popup->TxtDescript()->text(), "Your home has every room it can hold.");
    EXPECT_TRUE(popup->UnavailableShown());
    EXPECT_FALSE(popup->AvailableShown());
    popup->OnUnlockWoodClick();
    // Both ways of paying are tried, and 1000 wood is plenty, so it is the end of the table that
    // refuses and not a lack of wood.
    popup->OnUnlockCoinClick();
    Frames(5);
    EXPECT_TRUE(Shown(popup));
    EXPECT_EQ(hub->Properties().Wood(), 1000);
    EXPECT_EQ(hive().RoomCount(), 2);
}

TEST_F(UIHiveUnlockRoomPopupTest, APopupOfAnotherParameterIsLoggedAndPaysNothing) {
    ThreeRooms(700);
    // Opens the popup directly with a plain parameter that carries no room to unlock.
    tarn::ui::UIManager::ShowPopup("HiveUnlockRoom", std::make_shared<tarn::ui::UIParam>());
    Frames(2);
    ASSERT_TRUE(unlockPopup());
    EXPECT_TRUE(Logged("HiveUnlockRoom: the parameter is not an unlock room parameter"));
    // 700 wood would cover the price of 500, so the unchanged amount shows that the click was
    // ignored.
    unlockPopup()->OnUnlockWoodClick();
    Frames(5);
    EXPECT_EQ(hub->Properties().Wood(), 700);
}

TEST_F(UIHiveUnlockRoomPopupTest, TheNextHomePackIsOfferedOnAnOddHomeWithAPackLeft) {
    StartHub();
    // Three rooms make the home odd, and with the first pack bought the second is the next one to
    // offer.
    AddSavedRooms({{19, -11}, {-11, 19}});
    BuyProduct("velmo.pack.hive1");
    clock->SetUtcNowMs(1'800'000'000'000);
    UIHiveUnlockRoomPopup::ShowSpecialHivePackage();
    Frames(2);
    EXPECT_EQ(OffersShown(), Strings{"SpecialHivePack HivePack2"});
    // The start is stored in seconds as text, while the clock was set in milliseconds.
    EXPECT_EQ(host::PlayerPrefs::GetString(QLXDefine::KeyHiveOffer), "1800000000");

    // Clears the recorded popups and the stored start, so whatever is found below can only come
    // from the second call.
    testing::RecordingPopup::Log().clear();
    host::PlayerPrefs::DeleteKey(QLXDefine::KeyHiveOffer);
    AddSavedRooms({{0, -60}});  // four rooms
    UIHiveUnlockRoomPopup::ShowSpecialHivePackage();
    Frames(2);
    // Four rooms are even: no pack is offered and no start time is written.
    EXPECT_TRUE(OffersShown().empty());
    EXPECT_FALSE(host::PlayerPrefs::HasKey(QLXDefine::KeyHiveOffer));
}

TEST_F(UIHiveUnlockRoomPopupTest, ABoughtRoomThatMakesTheHomeOddOffersTheNextPack) {
    PriceRooms({10, 20});
    StartHub();
    OpenHive();
    // 100 wood pays for both rooms, 10 and then 20.
    SetWood(100);
    BuildWorld();
    OpenOn({0, -60})->OnUnlockWoodClick();
    // The room count only changes once the unlock has finished, and the offer depends on that
    // count.
    FinishUnlock();
    Frames(2);
    EXPECT_TRUE(OffersShown().empty()) << "two rooms: nothing";
    OpenOn({19, -11})->OnUnlockWoodClick();
    FinishUnlock();
    Frames(2);
    // The third room makes the home odd. No pack has been bought, so the first is offered.
    EXPECT_EQ(OffersShown(), Strings{"SpecialHivePack HivePack1"});
}

}  // namespace
}  // namespace velmo
