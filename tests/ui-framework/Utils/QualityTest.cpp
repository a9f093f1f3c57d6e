/*
 * Exercises the choice of a graphics level, first by direct calls to the QualityManager singleton
 * and then by QualityAdaptive, a component that measures the frame rate and steps the level up or
 * down until it removes itself. The level itself is read back from the host's QualitySettings,
 * which the tests also use to set the starting point. Manager, settings and build flag are
 * process-wide, so the fixture restores what it touches. Time passes only through the fixture's
 * Frame and Frames calls, which makes each decision repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/BuildFlags.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/device/QualitySettings.h"
#include "host/device/SystemInfo.h"
#include "host/render/Screen.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Utils/Quality/QualityAdaptive.h"
#include "ui-framework/Utils/Quality/QualityManager.h"

namespace {

using host::QualitySettings;
using tarn::utils::QualityAdaptive;
using tarn::utils::QualityLevel;
using tarn::utils::QualityManager;

// The manager outlives each test, so it is reset both before and after; otherwise flags set by one
// test would leak into the next. The build flag is put back here too, because one test below turns
// it off and may stop early.
class QualityTest : public host::testing::EngineTest {
protected:
    QualityTest() { QualityManager::Instance().Reset(); }
    ~QualityTest() override {
        QualityManager::Instance().Reset();
        host::BuildFlags::SetDevelopmentBuild(true);
    }
    QualityManager& quality = QualityManager::Instance();
    int changes = 0;
    void CountChanges() {
        // The callback captures this fixture, so it must not be called once the test object is
        // gone.
        quality.OnQualityChanged = [this] { ++changes; };
    }
};

TEST_F(QualityTest, SetLevelSetsTheFlagsAndCallsBackOnlyOnARealChange) {
    CountChanges();
    // Starting at 2 makes the step to Low a real change; from 0 the callback would not be due.
    QualitySettings::SetQualityLevel(2);
    quality.SetLevel(QualityLevel::Low);
    EXPECT_FALSE(quality.EnableBeautify);
    EXPECT_FALSE(quality.EnableReflection);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(changes, 1);
    quality.SetLevel(QualityLevel::Medium);
    EXPECT_TRUE(quality.EnableBeautify);
    EXPECT_FALSE(quality.EnableReflection);
    EXPECT_EQ(changes, 2);

    // The current level: the flags still follow it, but nothing changed.
    quality.EnableBeautify = false;
    quality.SetLevel(QualityLevel::Medium);
    EXPECT_TRUE(quality.EnableBeautify);
    EXPECT_EQ(changes, 2);

    // Outside 0..2: the flags stay, the host clamps, and only a level that moved is a change.
    QualitySettings::SetQualityLevel(2);
    quality.SetLevel(7);
    EXPECT_TRUE(quality.EnableBeautify);
    EXPECT_FALSE(quality.EnableReflection);
    EXPECT_EQ(changes, 2);
    // -1 is clamped to 0. The level was 2, so this one moved and counts, whereas 7 was clamped to
    // the 2 already in force and did not.
    quality.SetLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(changes, 3);
}

TEST_F(QualityTest, IncreaseAndDecreaseStayInsideTheThreeLevels) {
    struct Case {
        int from;
        bool up;
        int to;
    };
    // The rows cover each level in both directions. The edge rows, 2 up and 0 down, must stay
    // where they are instead of wrapping round.
    for (const Case& c : std::vector<Case>{{0, true, 1}, {1, true, 2}, {2, true, 2}, {2, false, 1},
                                           {1, false, 0}, {0, false, 0}}) {
        QualitySettings::SetQualityLevel(c.from);
        c.up ? quality.IncreaseLevel() : quality.DecreaseLevel();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.to) << c.from << (c.up ? " up" : " down");
    }
    QualitySettings::SetQualityLevel(0);
    EXPECT_TRUE(quality.IsMinQuality());
    EXPECT_FALSE(quality.IsMaxQuality());
    QualitySettings::SetQualityLevel(2);
    EXPECT_TRUE(quality.IsMaxQuality());
}

TEST_F(QualityTest, ALevelListOfAnotherLengthIsReportedAndLeftAlone) {
    // Two names stand against the three levels of QualityLevel, so a level number could no longer
    // be trusted to mean the same thing.
    QualitySettings::SetNames({"Low", "High"});
    QualitySettings::SetQualityLevel(1);
    quality.SetLevel(QualityLevel::Low);
    quality.AutoDetectQualityLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    // SetLevel and AutoDetectQualityLevel each refuse and write the line once, hence two.
    EXPECT_EQ(log->Count("Please update eQualityLevel to the new quality levels."), 2u);
    // Low would have cleared this flag, so a set flag shows that SetLevel stopped before touching
    // it.
    EXPECT_TRUE(quality.EnableReflection);
}

TEST_F(QualityTest, AutoDetectScoresTheDeviceAgainstTheScreen) {
    struct Case {
        int vram;
        QualityLevel expected;
        const char* line;
    };
    host::Screen::SetResolution(1080, 1920);
    // Only the video memory differs between the cases. Doubling it from 256 to 512 doubles the
    // score from 6000 to 12000, while the need stays the same because the screen does; that lifts
    // the result from Medium to High.
    for (const Case& c : {Case{256, QualityLevel::Medium, "Auto detect quality: 1080x1920 need 65.808 has 6000 = Medium level"},
                          Case{512, QualityLevel::High, "Auto detect quality: 1080x1920 need 65.808 has 12000 = High level"}}) {
        host::DeviceProfile device;
        device.graphicsShaderLevel = 45;
        device.processorCount = 4;
        device.graphicsMemorySize = c.vram;
        host::SystemInfo::SetProfile(device);
        // Each case starts from level 0, which neither expects, so the result must come from the
        // detection.
        QualitySettings::SetQualityLevel(0);
        log->Clear();
        quality.AutoDetectQualityLevel();
        EXPECT_EQ(quality.GetQualityLevel(), c.expected);
        // The whole log is compared, so the order counts as well: first the device line, then the
        // verdict.
        EXPECT_EQ(log->Texts(), (std::vector<std::string>{
                                    "System Info: shaderLevel=45 vram=" + std::to_string(c.vram) + " cpus=4", c.line}));
    }
}

class QualityAdaptiveTest : public QualityTest {
protected:
    // Creates the component on its own object and keeps a Ref to it. The component destroys itself
    // when it is done, so tests must check ref before reading through it, and must not hold the
    // raw pointer across an interval that may end it.
    QualityAdaptive* Add() {
        auto* go = host::GameObject::Create("Adaptive");
        auto* adaptive = go->AddComponent<QualityAdaptive>();
        ref = adaptive;
        return adaptive;
    }
    // One decision interval at a steady rate.
    void Interval(double fps) { Frames(static_cast<int>(5.0 * fps) + 1, 1.0 / fps); }
    host::Ref<QualityAdaptive> ref;
};

TEST_F(QualityAdaptiveTest, DefaultsAreFiveSecondsAndTwentyFiveToForty) {
    QualityAdaptive& adaptive = *Add();
    EXPECT_EQ(adaptive.TimeIntervalToAdaptQualitySettings, 5.0f);
    EXPECT_EQ(adaptive.LowerFPSThreshold, 25.0f);
    EXPECT_EQ(adaptive.UpperFPSThreshold, 40.0f);
}

TEST_F(QualityAdaptiveTest, TheMeanRunsOverTheRatesOfTheInterval) {
    QualityAdaptive& adaptive = *Add();
    // Each call adds one rate and returns the mean so far: 30, then (30 + 60) / 2 = 45, then (30 +
    // 60 + 15) / 3 = 35.
    EXPECT_FLOAT_EQ(adaptive.UpdateCumulativeAverageFPS(30), 30);
    EXPECT_FLOAT_EQ(adaptive.UpdateCumulativeAverageFPS(60), 45);
    EXPECT_FLOAT_EQ(adaptive.UpdateCumulativeAverageFPS(15), 35);
    EXPECT_EQ(adaptive.numberOfDataPoints(), 3);
}

TEST_F(QualityAdaptiveTest, ASteadyRateBetweenTheThresholdsRemovesItAfterFourDecisions) {
    QualitySettings::SetQualityLevel(1);
    Add();
    // Interval(32) runs 5 * 32 + 1 = 161 frames of 1/32 s, about 5.03 s; the extra frame carries
    // it past the five-second mark. 32 lies between 25 and 40, so each decision leaves the level
    // alone and adds one to the stability.
    for (int decision = 1; decision <= 3; ++decision) {
        Interval(32);
        ASSERT_TRUE(ref) << decision;
        EXPECT_EQ(ref->stability(), decision);
    }
    Interval(32);
    EXPECT_FALSE(ref);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(log->Contains("Framerate is stable now, removing automatic adaptation."));
    EXPECT_TRUE(log->Contains("Current Average Framerate is: 32 stability=3"));
}

TEST_F(QualityAdaptiveTest, DownUpDownEndsAtTheThirdDecision) {
    QualitySettings::SetQualityLevel(2);
    Add();
    // 16 is below the lower threshold of 25 and steps down from 2 to 1. 64 is above 40 and steps
    // back up to 2. The third change of direction ends the adaptation at the lower level, so the
    // game does not swing for ever.
    Interval(16);
    ASSERT_TRUE(ref);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(ref->flickering(), 1);  // a first step down counts
    EXPECT_TRUE(log->Contains("Reducing Quality Level, now Medium"));
    Interval(64);
    ASSERT_TRUE(ref);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(ref->flickering(), 2);
    EXPECT_TRUE(log->Contains("Increasing Quality Level, now High"));
    Interval(16);
    EXPECT_FALSE(ref);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(log->Contains("Flickering detected, staying at Medium to stabilise."));
}

TEST_F(QualityAdaptiveTest, ASlowRateAtLowCountsTowardsStability) {
    QualitySettings::SetQualityLevel(0);
    Add();
    // 8 is far below 25, but level 0 has nothing beneath it. The decision therefore counts as a
    // stable one, which lets the component finish on slow devices too.
    Interval(8);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->stability(), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

TEST_F(QualityAdaptiveTest, FramesOfNoTimeAreNotCounted) {
    QualitySettings::SetQualityLevel(1);
    Add();
    // A frame of zero length has no finite rate, and one infinite value would spoil the mean. It
    // is skipped, leaving three points of 1 / 0.0625 = 16.
    Frame(0.0);
    Frames(3, 0.0625);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->numberOfDataPoints(), 3);
    EXPECT_NEAR(ref->currentAverageFps(), 16.0f, 0.01f);
}

TEST_F(QualityAdaptiveTest, ThePlayBuildWritesNoDecisionLines) {
    // Only the log lines depend on this flag. The level must still drop from 2 to 1, as in a
    // development build.
    host::BuildFlags::SetDevelopmentBuild(false);
    QualitySettings::SetQualityLevel(2);
    Add();
    Interval(16);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(log->Texts().empty());
}

}  // namespace
