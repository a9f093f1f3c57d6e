// Stage FirstRoom played as a new player does, headless over the shipped tables and bundles: from an
// empty data folder through the login and the first room to the menu, with only touches on what the
// steps show and drags from the tray.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/FirstRoom/TutorialFirstRoomBuilder.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "tests/game/Scripts/Tutorial/FirstRoom/FirstRoomFixture.h"
#include "tutorial-base/Tutorial/Basic/TutorialOverlay.h"

namespace velmo {
namespace {

class TutorialFirstRoomFlow : public testing::FirstRoomFixture {
protected:
    // The first three steps: the bed dragged, the room turned, the bookcase dragged, up to the scroll.
    void BedTurnAndBookcase() {
        ASSERT_EQ(step(), "FirstRoomMoveBed");
        DragOntoSilhouette(TutorialFirstRoomBuilder::kBedIndex);
        ASSERT_TRUE(WaitForStep("FirstRoomRotate"));
        TapStepButton("Rotate");
        ASSERT_TRUE(WaitForStep("FirstRoomMoveBookCase"));
        Run(40);
        DragOntoSilhouette(TutorialFirstRoomBuilder::kBookcaseIndex);
        ASSERT_TRUE(WaitForStep("FirstRoomScroll"));
    }
    // From the preview's step through the hint and the free play to the reward's button over the result
    // popup, whose own reward buttons are gone.
    void PreviewHintAndFinish() {
        ASSERT_TRUE(WaitForStep("FirstRoomPreview"));
        TapStepButton("Preview");
        ASSERT_TRUE(WaitForStep("FirstRoomClosePreview"));
        TapStepButton("Close Preview");
        ASSERT_TRUE(WaitForStep("FirstRoomHint"));
        const std::size_t beforeHint = game()->ListDecoShadows().size();
        TapStepButton("Hint");
        ASSERT_TRUE(WaitForStep("FirstRoomWaitComplete"));
        for (int i = 0; i < 120 && game()->ListDecoShadows().size() == beforeHint; ++i) Run(1);
        EXPECT_EQ(game()->ListDecoShadows().size(), beforeHint - 1) << "the hint placed one item";

        // Free play: one drag of the player's own, then the skip places the rest one by one.
        tray()->JumpToIndex(0);
        Run(5);
        if (!game()->IsWinGame()) DragOntoSilhouette(0);
        for (int i = 0; i < 40 && !game()->IsWinGame(); ++i) {
            host::GameObject* skip = StepButton("Skip", 60);
            ASSERT_TRUE(skip);
            Tap(skip);
            Run(60);
        }
        ASSERT_TRUE(game()->IsWinGame());
        ASSERT_TRUE(WaitForStep("FirstRoomTapContinue"));
        EXPECT_FALSE(PlayerDatabase::Instance()->Tutorial().IsFinishBigStep(TutorialBigStepType::FirstRoom))
            << "not before the claim";
        TapStepButton("Continue");
        ASSERT_TRUE(WaitForStep("FirstRoomTapReward"));
        popup = PopupNamed<UIRoomResultDlg>(UIRoomResultDlg::kPopupName);
        ASSERT_TRUE(popup);
        claim = StepButton("Claim", 600);
        ASSERT_TRUE(claim);
        EXPECT_EQ(popup->VisibilityState(), tarn::ui::VisibilityState::Shown);
        for (host::Button* own :
             {popup->GetButtonReward(), popup->GetButtonAdsReward(), popup->GetButtonVoucherReward()})
            EXPECT_EQ(own->transform()->localScale().x, 0.0f) << own->gameObject()->name();
    }

    UIRoomResultDlg* popup = nullptr;
    host::GameObject* claim = nullptr;
};

TEST_F(TutorialFirstRoomFlow, ANewPlayerIsTaughtTheFirstRoomAndClaimsItsRewardIntoTheMenu) {
    PlayFirstRoom();
    ASSERT_FALSE(HasFatalFailure());
    PlayerDatabase& hub = *PlayerDatabase::Instance();
    const int coinsBefore = hub.Properties().Coin();

    BedTurnAndBookcase();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 10 && step() == "FirstRoomScroll"; ++i) ScrollTrayOn();
    ASSERT_TRUE(WaitForStep("FirstRoomMovePicture"));
    Run(40);
    DragOntoSilhouette(TutorialFirstRoomBuilder::kPictureIndex);
    PreviewHintAndFinish();
    ASSERT_FALSE(HasFatalFailure());
    Tap(claim);
    // Recorded with the payment, before the menu opens.
    EXPECT_TRUE(hub.Tutorial().IsFinishBigStep(TutorialBigStepType::FirstRoom));
    Run(1);  // the save's write lands
    EXPECT_NE(SaveText("TutorialModel").find("\"FirstRoom\":true"), std::string::npos);
    const int paid = hub.Properties().Coin() - coinsBefore;
    EXPECT_GT(paid, 0);

    finished.clear();
    RunUntilFinished(1200);
    ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
    EXPECT_TRUE(ViewShown("Room"));
    EXPECT_EQ(hub.Tutorial().GetNotCompletedBigStep(), TutorialBigStepType::SecondRoom);
    EXPECT_EQ(step(), "SecondRoomEnergy") << "the next stage begins";
    Run(120);
    EXPECT_EQ(hub.Properties().Coin() - coinsBefore, paid) << "paid once";
}

// A first room whose map lost most of its items: five silhouettes, no picture at 9.
class TutorialFirstRoomFlowOnASmallMap : public TutorialFirstRoomFlow {
protected:
    void SetUp() override {
        TutorialFirstRoomFlow::SetUp();
        const std::filesystem::path map =
            folder.path() / "streaming-assets" / "Android" / "101000.bundle" / "texts" / "101000.json";
        ASSERT_TRUE(std::filesystem::exists(map));
        std::ofstream(map, std::ios::trunc) << R"({
 "0": [{"Info":"{\"Id\":0}","Size":{"X":30,"Y":30,"Z":1}}],
 "1": [
  {"Info":"{\"Id\":1161001}","Position":{"X":8,"Y":8,"Z":1}},
  {"Info":"{\"Id\":1011001}","Position":{"X":18,"Y":2,"Z":1}},
  {"Info":"{\"Id\":1751004}","Position":{"X":26,"Y":14,"Z":1}},
  {"Info":"{\"Id\":1041001}","Position":{"X":3,"Y":25,"Z":1},"WorldDirect":1},
  {"Info":"{\"Id\":1481001}","Position":{"X":26,"Y":11,"Z":1}}
 ]
})";
    }
};

TEST_F(TutorialFirstRoomFlowOnASmallMap, TheStepsThatFindTheirItemsRunAndTheRestLetThePlayerPlayOn) {
    PlayFirstRoom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(tray()->LstInfos.size(), 5u);
    EXPECT_EQ(LogCount("The first tutorial room has 5 items: only those it has face the steps' way"), 1);
    for (const auto& [index, direction] : {std::pair{0, 0}, {1, 0}, {2, 0}})
        EXPECT_EQ(tray()->LstInfos[static_cast<std::size_t>(index)]->WorldDirect, direction) << index;

    BedTurnAndBookcase();
    ASSERT_FALSE(HasFatalFailure());
    // No picture to scroll to: the skip moves on.
    for (int i = 0; i < 3 && step() == "FirstRoomScroll"; ++i) ScrollTrayOn();
    EXPECT_EQ(step(), "FirstRoomScroll");
    host::GameObject* skip = StepButton("Skip");
    ASSERT_TRUE(skip);
    Tap(skip);
    ASSERT_TRUE(WaitForStep("FirstRoomMovePicture"));
    // Nothing to point at: no copy, no hand; any placement ends the step.
    Run(60);
    EXPECT_EQ(LogCount("TutStepFirstRoomDragItem: no tray item shown at 7"), 1);
    EXPECT_FALSE(manager->Hand->gameObject()->activeSelf());
    tray()->JumpToIndex(0);
    Run(5);
    DragOntoSilhouette(0);
    PreviewHintAndFinish();
    ASSERT_FALSE(HasFatalFailure());

    Tap(claim);
    EXPECT_TRUE(PlayerDatabase::Instance()->Tutorial().IsFinishBigStep(TutorialBigStepType::FirstRoom));
    finished.clear();
    RunUntilFinished(1200);
    EXPECT_EQ(finished, std::vector<std::string>{"scene_menu"});
}

}  // namespace
}  // namespace velmo
