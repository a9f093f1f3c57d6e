// The road from a room card into a room: load first, then pay, then go; a completed room replays free
// through the result popup; lacking energy asks the shop for exactly what is missing.

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "tests/game/Scripts/UI/MainMenu/MenuCardsFixture.h"

namespace velmo::testing {
namespace {

class RoomTabRoad : public MenuCardsFixture {
protected:
    // Room 100000 completed, 100001 the open one, whose bundle holds `map` (none without a bundle).
    void Start(bool bundle = true, const std::string& map = R"({"0":[]})") {
        // Room 100001 is left out here so that a test can withhold its bundle or change its map.
        // The others stay loadable.
        for (int id : {100000, 100002, 100003}) WriteRoom(id);
        if (bundle) WriteRoom(100001, map);
        // Completing 100000 is what opens 100001. It must come before the tab is shown.
        CompleteRooms({100000});
        ShowRoomTab();
    }

    void Tap(int roomId) {
        UIMainMenuRoomItem* card = OpenRoomCard(roomId);
        // A fatal assertion leaves only this helper. The test that called Tap goes on, with the
        // failure recorded.
        ASSERT_TRUE(card) << roomId;
        card->OnClick();
    }
    const UISceneRoom::Param* RoomParam(std::size_t i = 0) const {
        // Gives null both for a change that did not happen and for a param of another type, so
        // callers assert on the pointer first.
        return i < changes.size() ? std::any_cast<UISceneRoom::Param>(&changes[i].param) : nullptr;
    }
    int Energy() { return hub->Energy().Energy(); }
};

TEST_F(RoomTabRoad, ExactEnergyIsPaidAfterTheLoadAndFlownThenTheRoomSceneOpensWithItsMap) {
    Start();
    const int cost = room().GetEnergyCost(100001);
    // Exactly the cost, the smallest amount that must be enough.
    SetEnergy(cost);
    Tap(100001);
    // Checked before Run: the tap itself sets the flag, which is what keeps a second tap out
    // during the load.
    EXPECT_TRUE(tab()->IsStartingRoom());
    Run();
    EXPECT_EQ(Energy(), 0);
    EXPECT_TRUE(changes.empty()) << "the fly comes first";
    // The energy is gone but the scene has not changed yet, so input is blocked until the fly is
    // over.
    EXPECT_TRUE(UIInputBlockingPanel::Instance()->IsBlocking());
    WaitFly();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "scene_room");
    ASSERT_TRUE(RoomParam());
    EXPECT_EQ(RoomParam()->RoomId, 100001);
    EXPECT_EQ(RoomParam()->Json, R"({"0":[]})");
    EXPECT_EQ(Events(), (std::vector<std::string>{"level_start"}));
}

TEST_F(RoomTabRoad, ShortByKAsksTheShopForKAndSpendsNothing) {
    Start();
    const int cost = room().GetEnergyCost(100001);
    // The two ends of the range: one unit short, and nothing at all, since k equal to the cost
    // sets the energy to 0.
    for (int k : {1, cost}) {
        SetEnergy(cost - k);
        Tap(100001);
        Run();
        UIShopDlg* shop = this->shop();
        ASSERT_TRUE(shop);
        const UIShopDlg::ItemTypeToBuy& asked = shop->ItemToBuy();
        EXPECT_EQ(asked.Type, ItemType::Energy);
        EXPECT_EQ(asked.AmountRequire, k);
        EXPECT_TRUE(asked.isLacked);
        EXPECT_FALSE(asked.isShowPopupPrevious);
        EXPECT_EQ(asked.TypeShowAgain, ItemType::None);
        EXPECT_EQ(Energy(), cost - k);
        EXPECT_FALSE(tab()->IsStartingRoom());
        // Closed before the next round, so that the shop found then was opened by that round's tap
        // and carries its own amount.
        shop->Hide(true);
        Run(2);
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(RoomTabRoad, ACompletedRoomOffersAFreeReplayThatLoadsAndGoes) {
    Start();
    // With no energy at all, any charge for the replay would stop it.
    SetEnergy(0);
    Tap(100000);
    Run(2);
    ASSERT_TRUE(ResultStandIn::last);
    const UIRoomResultDlg::Param& offer = *ResultStandIn::last;
    EXPECT_EQ(offer.Mode, UIRoomResultDlg::ShowMode::ReadyToPlay);
    EXPECT_EQ(offer.RoomId, 100000);
    EXPECT_EQ(offer.CompletedTime, room().GetCompletedTime(100000));
    ASSERT_TRUE(offer.LoadFirst);
    // The test plays the popup's part: the load runs first and has to report true before the
    // confirm action is called. No scene change may depend on the offer alone.
    const host::Task<bool> check = offer.LoadFirst();
    Run();
    EXPECT_TRUE(check.IsCompleted() && check.Result());
    ASSERT_TRUE(offer.ActionConfirmPlay);
    offer.ActionConfirmPlay();
    Run();
    ASSERT_EQ(changes.size(), 1u);
    ASSERT_TRUE(RoomParam());
    EXPECT_EQ(RoomParam()->RoomId, 100000);
    EXPECT_EQ(Energy(), 0);
    EXPECT_TRUE(Events().empty()) << "a replay is no level start";
}

struct FailedLoadCase {
    const char* name;
    // When false, no file is written and the map below goes unused.
    bool bundle;     // the room's bundle exists
    const char* map;  // its map text
    const char* line;
};

class RoomTabFailedLoad : public RoomTabRoad, public ::testing::WithParamInterface<FailedLoadCase> {};

TEST_P(RoomTabFailedLoad, KeepsThePlayerInTheMenuWithTheEnergyAndOneLine) {
    const FailedLoadCase& c = GetParam();
    Start(c.bundle, c.map);
    SetEnergy(20);
    Tap(100001);
    Run();
    // No fly is expected, but waiting as long as one takes would reveal a scene change that comes
    // late.
    WaitFly();
    EXPECT_TRUE(changes.empty());
    // The full 20 shows that nothing is charged before the load has succeeded.
    EXPECT_EQ(Energy(), 20);
    EXPECT_FALSE(tab()->IsStartingRoom()) << "the next tap may try again";
    EXPECT_FALSE(UIInputBlockingPanel::Instance()->IsBlocking());
    EXPECT_TRUE(Logged(c.line));
    EXPECT_TRUE(Events().empty());
}

INSTANTIATE_TEST_SUITE_P(RoomTabRoad, RoomTabFailedLoad,
                         ::testing::Values(FailedLoadCase{"NoAtlas", false, "", "Cannot load atlas for room 100001"},
                                           FailedLoadCase{"EmptyMap", true, "", "Room 100001 has no map"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Energy that is there when asked and then refused when taken.
class RefusingEnergy : public PlayerEnergy {
public:
    // Says yes to any amount so that the start gets past the check and reaches the charge, which
    // is then refused.
    bool IsEnoughEnergy(int) const override { return true; }
    bool SubtractEnergy(int, const std::string&, bool) override { return false; }
};

TEST_F(RoomTabRoad, ARefusedChargeStartsNothing) {
    // Only the component is destroyed, so its object can carry the new database. The swap comes
    // before Start, which records the completed room in whatever database is there, and the new
    // properties and rooms need loading first.
    host::GameObject* go = hub->gameObject();
    host::Object::DestroyImmediate(hub);
    PlayerDatabase::Parts parts;
    parts.Energy = std::make_unique<RefusingEnergy>();
    hub = go->AddComponent<PlayerDatabase>(std::move(parts));
    Load(hub->Properties());
    Load(hub->Room());
    Start();
    Tap(100001);
    Run();
    WaitFly();
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Logged("The energy for room 100001 was not taken"));
    EXPECT_FALSE(tab()->IsStartingRoom());
    EXPECT_FALSE(UIInputBlockingPanel::Instance()->IsBlocking());
}

TEST_F(RoomTabRoad, ASecondTapWhileARoomStartsIsIgnored) {
    Start();
    const int cost = room().GetEnergyCost(100001);
    // Enough for all three taps, so a lack of energy cannot be why two of them did nothing. One
    // payment leaves 2 * cost.
    SetEnergy(3 * cost);
    Tap(100001);
    Tap(100001);
    Run();
    Tap(100001);  // during the fly
    WaitFly();
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(Energy(), 2 * cost);
}

TEST_F(RoomTabRoad, NoSceneManagerMeansNoPaymentAndNoLoad) {
    Start();
    SetEnergy(20);
    // Removed only after Start, so the tab is already up and it is the tap that meets the missing
    // manager.
    host::Object::DestroyImmediate(scenes->gameObject());
    Tap(100001);
    Run();
    EXPECT_TRUE(Logged("Scene manager not instance !!!"));
    EXPECT_EQ(Energy(), 20);
    // The early way out must clear the flag too, or the tab would take no further taps.
    EXPECT_FALSE(tab()->IsStartingRoom());
}

}  // namespace
}  // namespace velmo::testing
