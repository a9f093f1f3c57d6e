// The tutorial as the start-up makes it, with a sample stage written in the step form over the login
// scene: its widgets on screen, and its end recorded by the player data hub.
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/TutorialManagerBuilder.h"
#include "game/Scripts/Tutorial/TutorialStepType.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/render/FrameRenderer.h"
#include "host/ui/Canvas.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"
#include "tests/game/Scripts/Tutorial/TutorialSampleStage.h"

namespace velmo {
namespace {

class TutorialStageTest : public testing::LoginFlow {
protected:
    void SetUp() override {
        // Must come before the base set-up, which makes the manager: the skip's label is taken
        // from the table in use at that moment.
        testing::TutorialSampleStage::UseTerms();
        LoginFlow::SetUp();
        manager = TutorialManager::Instance();
    }
    void TearDown() override {
        LoginFlow::TearDown();
        // The table is shared by the whole process and would reach the next test, so it is taken
        // back once the base has cleared up.
        LingoLocalizationManager::UseTable(nullptr);
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a
    // product just under a whole number loses none: 1.1 gives 66, 0.1 gives 6.
    void Seconds(double seconds) { Run(static_cast<int>(seconds * 60 + 0.5)); }
    // Whether the last frame drew something of that object.
    bool Drawn(const host::Object* source) {
        // Looks at the draw commands, not at the active flags, so an object that is active but
        // draws nothing does not count. The list is that of the last frame: after a change, run a
        // frame before asking.
        for (const host::DrawCommand& cmd : engine->Service<host::FrameRenderer>().drawList().commands)
            if (cmd.source.Get() == source) return true;
        return false;
    }
    bool DrawnText(const std::string& text) {
        // The piece must lie within a single text command. A panel's text can be split into lines,
        // so search for a few words from one line.
        for (const host::DrawCommand& cmd : engine->Service<host::FrameRenderer>().drawList().commands)
            if (cmd.kind == host::DrawCommand::Kind::Text && cmd.text.find(text) != std::string::npos) return true;
        return false;
    }

    TutorialManager* manager = nullptr;
};

TEST(TutorialStepType, AKeyIsTheValuesName) {
    EXPECT_EQ(QLXUtil::EnumName(TutorialStepType::SecondRoomEnergy), "SecondRoomEnergy");
    // The number is pinned beside the name, so a change in the enum's numbering fails here.
    EXPECT_EQ(static_cast<int>(TutorialStepType::SecondRoomEnergy), 50);
    EXPECT_EQ(QLXUtil::EnumName(TutorialStepType::FirstRoomTapReward), "FirstRoomTapReward");
    EXPECT_EQ(QLXUtil::EnumFromName<TutorialStepType>("FindoutRoomWaitComplete"),
              TutorialStepType::FindoutRoomWaitComplete);
    // The lookup minds upper and lower case, and an unknown name gives no value instead of a
    // default step.
    EXPECT_EQ(QLXUtil::EnumFromName<TutorialStepType>("firstroommovebed"), std::nullopt);
}

TEST_F(TutorialStageTest, TheStartUpKeepsOneManagerBetweenThePopupsAndTheLoadingOverlayWithItsWidgetsHidden) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, kept.tutorialManager);
    EXPECT_TRUE(manager->gameObject()->IsDontDestroyOnLoad());
    // A higher order is drawn on top, so the tutorial can cover an open popup, while the loading
    // overlay still covers the tutorial.
    const int order = manager->GetComponent<host::Canvas>()->sortingOrder();
    EXPECT_GT(order, 800);  // the popups' canvas
    EXPECT_LT(order, 900);  // the loading overlay's
    for (const host::Behaviour* widget : {static_cast<host::Behaviour*>(manager->Overlay.Get()),
                                          static_cast<host::Behaviour*>(manager->Hand.Get()),
                                          static_cast<host::Behaviour*>(manager->Skip.Get())}) {
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->gameObject()->activeSelf()) << widget->gameObject()->name();
    }
    EXPECT_EQ(manager->CurrentStep(), nullptr);
}

TEST_F(TutorialStageTest, TheSampleStepDrawsItsOverlayHandSkipAndTextPanelAndNoneOfThemOnceHidden) {
    OpenLogin();
    testing::TutorialSampleStage::UseTerms();  // the login scene loaded the game's texts
    testing::TutorialSampleStage tour = testing::TutorialSampleStage::Build(*manager, playButton()->transform());
    manager->ShowStep("TourLook");
    Seconds(2.5);  // the fade and the typing are done
    // The widgets are hidden at the end, not destroyed, so these pointers can be looked for in the
    // draw list again after the stage is over.
    const host::Object* overlay = manager->Overlay->_imgOverlay.Get();
    const host::Object* skip = manager->Skip->gameObject()->GetComponent<host::Image>();
    EXPECT_TRUE(Drawn(overlay));
    // The overlay's full strength, about 0.66. Checked sooner, the fade would still be on its way
    // there.
    EXPECT_NEAR(manager->Overlay->_imgOverlay->color().a, 168 / 255.0f, 0.01f);
    EXPECT_TRUE(manager->Hand->gameObject()->activeInHierarchy());
    EXPECT_TRUE(DrawnText("Skip"));
    EXPECT_TRUE(Drawn(skip));
    EXPECT_TRUE(DrawnText("This is where"));  // the panel's first line
    EXPECT_TRUE(DrawnText("Got it"));
    // The hand points at the middle of Play, below the text panel.
    const auto play = static_cast<host::RectTransform*>(playButton()->transform())->GetWorldCorners();
    const host::Vector3 fingertip = manager->Hand->transform()->position();
    // Corners 0 and 2 lie opposite each other, so their mean is the button's centre: x from 100 to
    // 300 gives 200.
    EXPECT_NEAR(fingertip.x, (play[0].x + play[2].x) / 2, 0.5f);
    EXPECT_NEAR(fingertip.y, (play[0].y + play[2].y) / 2, 0.5f);
    const auto panel = static_cast<host::RectTransform*>(tour.lookText->transform()->parent()->parent())->GetWorldCorners();
    // Y grows upwards, so the panel's bottom edge lying above the button's top edge means that the
    // text does not cover it.
    EXPECT_GT(panel[0].y, play[2].y);

    Tap(tour.gotIt->gameObject());
    EXPECT_EQ(manager->CurrentStep(), tour.wait);
    // The waiting step goes on after 1000 ms. 66 frames leave it six to spare.
    Seconds(1.1);
    EXPECT_EQ(manager->CurrentStep(), tour.end);
    Tap(tour.done->gameObject());
    Run(2);
    EXPECT_EQ(manager->CurrentStep(), nullptr);
    EXPECT_FALSE(Drawn(overlay));
    EXPECT_FALSE(Drawn(skip));
    EXPECT_FALSE(DrawnText("Skip"));
    EXPECT_FALSE(DrawnText("Tour"));
    EXPECT_FALSE(DrawnText("Done"));
    EXPECT_FALSE(manager->Hand->gameObject()->activeInHierarchy());
}

TEST_F(TutorialStageTest, TheDataHubRecordsTheSampleStagesEndThroughTheRealManager) {
    LoadPlayer("{}");  // the first scene is open: the hub has subscribed
    Seconds(1);        // and the loading overlay gone
    // No target is given, as this test looks at the record and not at where the hand points.
    testing::TutorialSampleStage tour = testing::TutorialSampleStage::Build(*manager, nullptr);
    manager->ShowStep("TourLook");
    Seconds(0.1);
    Tap(manager->Skip->gameObject());  // the skip goes on, as the step's behaviour says
    EXPECT_EQ(manager->CurrentStep(), tour.wait);
    EXPECT_FALSE(manager->Skip->gameObject()->activeSelf());
    Seconds(1.1);
    Tap(tour.done->gameObject());
    Run(3);
    // The key is the stage name given to AddStep. Done leads to "None", which ends the stage, and
    // the frames before this let the save be written.
    EXPECT_NE(SaveText("TutorialModel").find("\"Tour\":true"), std::string::npos) << SaveText("TutorialModel");
    // Ending the sample stage must not finish one of the game's own.
    EXPECT_FALSE(PlayerDatabase::Instance()->Tutorial().IsFinishBigStep(TutorialBigStepType::FirstRoom));
}

}  // namespace
}  // namespace velmo
