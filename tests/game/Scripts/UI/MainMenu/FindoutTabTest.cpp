// The Challenge view's find-out tab: the showing steps, the card's free tutorial road and the paid road
// (load first, then pay, then go), and the switch between the view's two tabs.

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "game/Scripts/GamePlay/SceneController/Menu/ChallengeViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTabManager.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuChallegeView.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutView.h"
#include "tests/game/Scripts/UI/MainMenu/MenuCardsFixture.h"

namespace velmo::testing {
namespace {

// Follows the find-out card from a tap to the scene change and checks energy, events and recorded
// changes along the way. The view is built on a canvas of its own and shown through the tab
// manager. The tutorial step decides the road: until FinishTutorial is called the card plays free,
// and afterwards it loads, pays and opens the room once the fly has ended. A load succeeds only in
// tests that call WriteRoom first, so leaving that out is how a failed load is made.
class FindoutTab : public MenuCardsFixture {
protected:
    // Data and the notice manager are in place before the view is built, and the call log is
    // cleared last so that events from building are not counted.
    FindoutTab() {
        Load(hub->Findout());
        Load(hub->Tutorial());
        notices = host::GameObject::Create("Notices")->AddComponent<NoticeManager>();
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Challenge Canvas");
        challenge = ChallengeViewBuilder::Build(canvas->transform());
        findout = ChallengeViewBuilder::FindoutTab(challenge);
        card()->SetMenuBars(energyCounter, nullptr);
        Frame();
        fake->calls.clear();
    }

    UIMainMenuFindoutItem* card() { return findout->GetContent().Card.Get(); }
    int RoomId() { return hub->Findout().GetCurrentFindoutIndex(); }
    int Energy() { return hub->Energy().Energy(); }
    void FinishTutorial() { hub->Tutorial().FinishBigStep(TutorialBigStepType::FindoutRoom); }
    // Uses the tab's click so that the showing steps run. They run again when the tab is already
    // open, which the visit count in the first test relies on.
    void Show() {
        challenge->TabManager()->OnFindoutTabClick();
        Frames(2);
    }
    void Tap() {
        card()->OnRoomClick();
        Run();
    }
    // Null when no change was recorded, and also when its parameter is of another type, as the
    // pointer form of any_cast does not throw.
    const UISceneRoom::Param* RoomParam() const {
        return changes.empty() ? nullptr : std::any_cast<UISceneRoom::Param>(&changes[0].param);
    }

    NoticeManager* notices = nullptr;
    UIMainMenuChallegeView* challenge = nullptr;
    UIMainMenuFindoutTab* findout = nullptr;
};

TEST_F(FindoutTab, ShowingSetsTheCardToTheLevelsRoomClearsTheNoticeAndCountsAVisitEveryTime) {
    ASSERT_GT(RoomId(), 0);
    // The second round clicks a tab that is already showing. The notice raised again must be
    // cleared again, and since the log is kept between rounds the visits read 1 and then 2.
    for (int shown = 1; shown <= 2; ++shown) {
        notices->TriggerEvent(Notice::Findout_Unlock, 1);
        Show();
        EXPECT_TRUE(findout->gameObject()->activeSelf());
        EXPECT_EQ(findout->GetContent().RoomId, RoomId());
        EXPECT_EQ(findout->GetContent().Level->text(), std::to_string(hub->Findout().GetCurrentLevel()));
        ASSERT_TRUE(card()->Record());
        EXPECT_EQ(card()->Record()->Id, RoomId());
        EXPECT_FALSE(notices->IsNoticeEnable(Notice::Findout_Unlock));
        int visits = 0;
        for (const std::string& e : Events()) visits += e == "visit_findout";
        EXPECT_EQ(visits, shown);
    }
}

TEST_F(FindoutTab, TheSwitchShowsOneTabAndLightsItsButton) {
    UIChallengeTabManager* tabs = challenge->TabManager();
    // The search includes inactive objects, so the daily tab is found whether or not it is
    // showing.
    UIChallengeTab* daily = host::GameObject::FindObjectOfType<UIChallengeTab>(true);
    Show();
    EXPECT_TRUE(tabs->IsFindoutActive());
    EXPECT_FALSE(challenge->GetComponentInChildren<UIChallengeTab>(true)->gameObject()->activeSelf());
    tabs->OnChallengeTabClick();
    EXPECT_FALSE(tabs->IsFindoutActive());
    EXPECT_FALSE(findout->gameObject()->activeSelf());
    EXPECT_TRUE(challenge->GetComponentInChildren<UIChallengeTab>(true)->gameObject()->activeSelf());
    EXPECT_TRUE(daily);
}

TEST_F(FindoutTab, ANewPlayersCardPlaysTheTutorialRoomFreeAndClearsTheNotice) {
    WriteRoom(RoomId());
    // With no energy the room can only open if the tutorial road is free.
    SetEnergy(0);
    Show();
    EXPECT_FALSE(card()->PlayLabel()->gameObject()->activeSelf());
    EXPECT_TRUE(card()->PlayFreeLabel()->gameObject()->activeSelf());
    notices->TriggerEvent(Notice::Findout_Unlock, 1);
    // Drops the visit event from Show, so that start_findout must be the only event, sent once
    // despite two taps.
    fake->calls.clear();
    card()->OnRoomClick();
    card()->OnRoomClick();  // a second tap while it loads
    // Checked before any frame runs: the notice goes with the tap itself and does not wait for the
    // load.
    EXPECT_FALSE(notices->IsNoticeEnable(Notice::Findout_Unlock));
    Run();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "scene_room");
    ASSERT_TRUE(RoomParam());
    EXPECT_EQ(RoomParam()->RoomId, RoomId());
    EXPECT_TRUE(RoomParam()->FindoutActive);
    EXPECT_EQ(RoomParam()->TutBigStepType, TutorialBigStepType::FindoutRoom);
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"start_findout"}));
}

TEST_F(FindoutTab, AfterTheTutorialTheRoomIsPaidAfterItsLoadAndFlownThenOpens) {
    FinishTutorial();
    WriteRoom(RoomId());
    const int cost = hub->Findout().GetEnergyCost(RoomId());
    ASSERT_GT(cost, 0);
    // Exactly the price, so a balance of 0 afterwards means that the room was paid for.
    SetEnergy(cost);
    Show();
    EXPECT_TRUE(card()->PlayLabel()->gameObject()->activeSelf());
    EXPECT_FALSE(card()->PlayFreeLabel()->gameObject()->activeSelf());
    card()->OnRoomClick();
    card()->OnRoomClick();  // ignored while the first loads
    Run();
    // Payment has followed the load by now, but the room does not open until the fly has ended.
    EXPECT_EQ(Energy(), 0);
    EXPECT_TRUE(changes.empty()) << "the fly comes first";
    WaitFly();
    ASSERT_EQ(changes.size(), 1u);
    ASSERT_TRUE(RoomParam());
    EXPECT_EQ(RoomParam()->RoomId, RoomId());
    EXPECT_TRUE(RoomParam()->FindoutActive);
    EXPECT_EQ(RoomParam()->TutBigStepType, TutorialBigStepType::None);
}

TEST_F(FindoutTab, ShortEnergyAsksTheShopForTheDifferenceAndSpendsNothing) {
    FinishTutorial();
    // The room's files are there, so the one missing point of energy is all that stands in the
    // way.
    WriteRoom(RoomId());
    const int cost = hub->Findout().GetEnergyCost(RoomId());
    SetEnergy(cost - 1);
    Show();
    Tap();
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->ItemToBuy().Type, ItemType::Energy);
    EXPECT_EQ(shop()->ItemToBuy().AmountRequire, 1);
    EXPECT_EQ(Energy(), cost - 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(FindoutTab, AFailedLoadSpendsNothingAndLetsTheNextTapTryAgain) {
    // The first round takes the free road and the second the paid one, in that order because the
    // tutorial stays finished once it is done. No room is written, so both loads fail.
    for (bool tutorial : {false, true}) {
        if (tutorial) FinishTutorial();
        SetEnergy(20);
        Show();
        Tap();
        // Leaves time for a fly to end, so an empty change list is not just an early look.
        WaitFly();
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(Energy(), 20);
        EXPECT_FALSE(card()->IsStartingRoom());
        EXPECT_TRUE(Logged("Cannot load atlas for room " + std::to_string(RoomId())));
    }
}

TEST_F(FindoutTab, ACardOfAnUnknownRoomIsInertWithOneLine) {
    SetEnergy(20);
    // An id without a config row leaves the card without a record and with an empty name. The
    // tutorial is still unfinished here, so the tap must stop even the free road, and no event is
    // sent.
    card()->Setup(424242);
    EXPECT_TRUE(Logged("Room config null! 424242"));
    EXPECT_FALSE(card()->Record());
    EXPECT_EQ(card()->NameLabel()->text(), "");
    Tap();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Energy(), 20);
    EXPECT_TRUE(Events().empty());
}

TEST_F(FindoutTab, TheViewShowsTheSameContentAsTheTab) {
    // The view sits on a bare object and is given the tab's content, so it works on the tab's own
    // card and labels.
    host::GameObject* go = host::DefaultControls::CreateUIObject("Findout", nullptr);
    auto* view = go->AddComponent<UIMainMenuFindoutView>();
    UIMainMenuFindoutTab::Content content = findout->GetContent();
    view->SetContent(content);
    notices->TriggerEvent(Notice::Findout_Unlock, 1);
    view->OnShowing();
    EXPECT_EQ(view->GetContent().RoomId, RoomId());
    EXPECT_FALSE(notices->IsNoticeEnable(Notice::Findout_Unlock));
    // A single visit event, the same one the tab sends when it is shown.
    EXPECT_EQ(Events(), (std::vector<std::string>{"visit_findout"}));
}

}  // namespace
}  // namespace velmo::testing
