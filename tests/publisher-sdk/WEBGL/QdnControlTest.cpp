/*
 * Drives the ad controller with fake slots, a fake SDK, a test clock and a captured log. A JSON
 * configuration goes in through analysisQdnControlData, which has the factory make the slots and
 * starts their first loads. Show and hide calls then leave entries in the factory's journal, while
 * slot events travel back through the SDK delegates and are flattened into the heard list. The
 * controller is shared by the whole process, so the fixture resets it on both sides of a test, and
 * the factory must be set before a configuration is applied.
 */
#include "publisher-sdk/WEBGL/QdnControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "host/core/Random.h"
#include "publisher-sdk/VeySDKManager/AdParams.h"
#include "tests/publisher-sdk/support/FakeQdnSlots.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

using Strings = std::vector<std::string>;

// Every switch on, both id lists of the interstitials and the videos, and the caps given by the test.
std::string Config(const std::string& extra = "") {
    // The extra text is pasted behind the last member, so it must begin with a comma. It may
    // repeat a name given here: tests pass a second adIncentiveVideoControl and rely on the later
    // one being used.
    return R"({"advertSwitch":true,"adSwitch":{"bannerSwitch":true,"intersSwitch":true,"splashSwitch":true,)"
           R"("videoSwitch":true,"nativeBannerSwitch":true,"nativeIntersSwitch":true,"nativeBigSwitch":true,)"
           R"("intersVideoSwitch":true,"floatSwitch":true,"nativeLucencyAdvertSwitch":true,)"
           R"("nativeSplashSwitch":true,"customSwitch":true},)"
           R"("adIncentiveVideoControl":{"enableSwitch":true},)"
           R"("advertIdMini":{"bannerAdvertId":"b1","intersAdvertId":"i1","incentiveVideoAdvertId":"v1;v2",)"
           R"("nativeBannerAdvertId":"nb1","nativeIntersAdvertId":"ni1","nativeBigPictureAdvertId":"big1",)"
           R"("floatIconAdvertId":"f1"})" +
           extra + "}";
}

class AdControl : public SdkTest {
public:
    // The delegates capture this fixture, so they must not be called once it is gone. The filter
    // is set to Log because many tests look for ordinary log lines, not just errors.
    AdControl() : sdk(FacadeOnFake()), factory(std::make_shared<FakeQdnFactory>()) {
        host::Debug::SetFilter(host::LogType::Log);
        QdnControl::ResetForTests();
        QdnControl::Instance().setQdnManageAdInterface(factory);
        fake->OnIntersResult = [this](const AdParams& ad) { Heard("inters", ad); };
        fake->OnBannerResult = [this](const AdParams& ad) { Heard("banner", ad); };
        fake->OnVideoResult = [this](const AdParams& ad) { Heard("video", ad); };
        fake->OnSplashResult = [this](const AdParams& ad) { Heard("splash", ad); };
        fake->OnNativeResult = [this](const AdParams& ad) { Heard("native", ad); };
        fake->OnFloatIconResult = [this](const AdParams& ad) { Heard("float", ad); };
        fake->OnNativeLucencyResult = [this](const AdParams& ad) { Heard("lucency", ad); };
        fake->OnRewardVideo = [this](const std::string& code) { heard.push_back("reward " + code); };
    }
    ~AdControl() override { QdnControl::ResetForTests(); }

    // Flattens a report into one line: delegate, kind, status, unit id, slot type number, platform
    // and game data, parted by single spaces. A loaded interstitial thus begins "inters 3 501 i1".
    // Tests compare these lines whole, so a changed field order breaks them.
    void Heard(const std::string& delegate, const AdParams& ad) {
        heard.push_back(delegate + " " + std::to_string(ad.adType) + " " + std::to_string(ad.adStatus) + " " +
                        ad.adCode + " " + ad.adSource + " " + ad.platform + " " + ad.gamedata);
    }
    QdnControl& control() { return QdnControl::Instance(); }
    FakeQdnSlot& Slot(QdnAdType type) { return factory->Slot(type); }
    void Apply(const std::string& extra = "") { control().analysisQdnControlData(Config(extra)); }

    VeySDKManager* sdk;
    std::shared_ptr<FakeQdnFactory> factory;
    Strings heard;
};

TEST_F(AdControl, StartsWithItsDefaults) {
    EXPECT_EQ(control().refreshRate, 30);
    EXPECT_EQ(control().interstFalg, "inters");
    EXPECT_FALSE(control().isAdSwitch);
    // One sum covers four counters: as counts do not go below zero, a total of 0 means that each
    // is 0.
    EXPECT_EQ(control().InStartNum + control().VdStartNum + control().VdCount + control().bannerCloseNum, 0);
    // The number matters outside the enum, because reports carry it as adSource.
    EXPECT_EQ(static_cast<int>(QdnAdType::InterstVideo), 11);
}

TEST_F(AdControl, AConfigurationMakesAndLoadsTheSlotsInTheirOrder) {
    // The two video ids are shuffled when the configuration is read, so the expected journal takes
    // them back from the controller. Reward starts with the first and HiddenVideo with the second,
    // which keeps the two slots from asking for the same unit at the start.
    Apply();
    EXPECT_TRUE(control().isAdSwitch);
    EXPECT_TRUE(control().customSwitch);
    EXPECT_TRUE(log->Contains("VEYSDK-Mini-Qdn:InitAD--------->True"));
    // Slots with ids load their first one at once; the others load without a unit id.
    EXPECT_EQ(factory->journal,
              (Strings{"Banner.load(b1)", "NativeBanner.load(nb1)", "Interst.load(i1)",
                       "NativeInterst.load(ni1)", "Reward.load(" + control().incentiveVideoAdvertId[0] + ")",
                       "HiddenVideo.load(" + control().incentiveVideoAdvertId[1] + ")",
                       "NativeBig.load(big1)", "FloatIcon.load(f1)"}));
    // No splash id is configured, yet the first load is counted, even though it leaves no journal
    // entry.
    EXPECT_EQ(Slot(QdnAdType::Splash).nextnum, 1);
    EXPECT_EQ(Slot(QdnAdType::NativeLucency).adtype, 7);
}

TEST_F(AdControl, SlotsReloadEveryFiveSecondsRotatingTheirIdsUntilLoaded) {
    Apply();
    auto& reward = Slot(QdnAdType::Reward);
    const Strings ids = control().incentiveVideoAdvertId;
    factory->journal.clear();
    // Five whole seconds and a short extra frame carry the time past the reload interval. Reward
    // began with ids[0], so the rotation must now ask for ids[1].
    for (int i = 0; i < 5; ++i) Frame(1.0);
    Frame(0.01);
    EXPECT_NE(std::find(factory->journal.begin(), factory->journal.end(), "Reward.load(" + ids[1] + ")"),
              factory->journal.end());
    // Once a slot is loaded the timer leaves it alone: ten more seconds, enough for two reloads,
    // must bring no request for either id.
    reward.OnLoad(true, "");
    factory->journal.clear();
    for (int i = 0; i < 10; ++i) Frame(1.0);
    EXPECT_EQ(std::count(factory->journal.begin(), factory->journal.end(), "Reward.load(" + ids[0] + ")") +
                  std::count(factory->journal.begin(), factory->journal.end(), "Reward.load(" + ids[1] + ")"),
              0);
}

TEST_F(AdControl, TenFailuresInARowStopLoadingUntilAClose) {
    Apply();
    auto& banner = Slot(QdnAdType::Banner);
    for (int i = 0; i < 10; ++i) banner.OnLoad(false, "no fill");
    EXPECT_EQ(banner.failnum, 10);
    // nextnum grows with each load that really starts, so it tells a refused load from a started
    // one. At ten failures loadAD leaves it as it is; the close sets failnum back to 0 and loads
    // again, which adds exactly one.
    const int before = banner.nextnum;
    banner.loadAD(QdnAdType::Banner);
    EXPECT_EQ(banner.nextnum, before);
    banner.OnClose();
    EXPECT_EQ(banner.failnum, 0);
    EXPECT_EQ(banner.nextnum, before + 1);
}

TEST_F(AdControl, SlotResultsReachTheDelegateOfTheirKindAndTheirStatus) {
    Apply();
    struct Case {
        QdnAdType type;
        std::string delegate;
        int kind;
    };
    // Native variants report to the same delegate and under the same kind number as their plain
    // counterparts; only adSource tells them apart. NativeBanner, for example, arrives as banner
    // with kind 2.
    const std::vector<Case> cases = {
        {QdnAdType::Splash, "splash", 1},       {QdnAdType::NativeSplash, "splash", 1},
        {QdnAdType::Banner, "banner", 2},       {QdnAdType::NativeBanner, "banner", 2},
        {QdnAdType::Interst, "inters", 3},      {QdnAdType::NativeInterst, "inters", 3},
        {QdnAdType::InterstVideo, "inters", 3}, {QdnAdType::Reward, "video", 4},
        {QdnAdType::HiddenVideo, "video", 4},   {QdnAdType::NativeBig, "native", 5},
        {QdnAdType::FloatIcon, "float", 6},     {QdnAdType::NativeLucency, "lucency", 7},
    };
    for (const Case& c : cases) {
        auto& slot = Slot(c.type);
        slot.setGameData("d");
        heard.clear();
        // Must be read before the events below, since the close moves the slot on to its next unit
        // id.
        const std::string loaded = slot.adid;
        // The six events map in this order to the statuses 501 loaded, 504 shown, 505 show failed,
        // 506 clicked, 502 load failed and 507 closed. Only the last one carries the unit id that
        // is current after the close.
        slot.OnLoad(true, "");
        slot.OnShow(true, "");
        slot.OnShow(false, "");
        slot.OnClick();
        slot.OnLoad(false, "");
        slot.OnClose();
        // A close loads the next unit at once, before it reports.
        const std::string source = " " + std::to_string(static_cast<int>(c.type)) + " default d";
        const std::string tail = " " + loaded + source, afterClose = " " + slot.adid + source;
        const std::string head = c.delegate + " " + std::to_string(c.kind) + " ";
        EXPECT_EQ(heard, (Strings{head + "501" + tail, head + "504" + tail, head + "505" + tail,
                                  head + "506" + tail, head + "502" + tail, head + "507" + afterClose}))
            << FakeQdnFactory::Name(c.type);
    }
    EXPECT_EQ(control().bannerCloseNum, 2);  // the closes of the two banner kinds
}

TEST_F(AdControl, AFailingDelegateIsOneLine) {
    Apply();
    // The exception has to be caught on the way back to the slot; if it left OnClick, it would end
    // this test. Only its text is logged, once.
    fake->OnIntersResult = [](const AdParams&) { throw std::runtime_error("boom"); };
    Slot(QdnAdType::Interst).OnClick();
    EXPECT_EQ(log->Count("VEYSDK-Mini-SDK  AdCallback:boom"), 1u);
}

TEST_F(AdControl, TheChannelNamesThePlatform) {
    Setting(GameSetting::ChannelType::WeiXin);
    Apply();
    Slot(QdnAdType::Interst).OnClick();
    ASSERT_EQ(heard.size(), 1u);
    // The spaces on both sides make this match a whole field of the flattened report. Without a
    // channel setting that field reads "default".
    EXPECT_NE(heard[0].find(" weixin "), std::string::npos);
}

TEST_F(AdControl, InterstitialKindWalksTheWeights) {
    // The drawn value is held against the running sums 50, 80 and 100. The value 60 is past the
    // first kind's 50 but within 80, so it gives nativeInters; 99 is past 80 and falls to the last
    // kind.
    const std::vector<std::pair<std::string, int>> weights = {
        {"inters", 50}, {"nativeInters", 30}, {"intersVideo", 20}};
    EXPECT_EQ(QdnControl::InterstKindAt(weights, 10), "inters");
    EXPECT_EQ(QdnControl::InterstKindAt(weights, 50), "inters");  // the first kind's extra value
    EXPECT_EQ(QdnControl::InterstKindAt(weights, 60), "nativeInters");
    EXPECT_EQ(QdnControl::InterstKindAt(weights, 99), "intersVideo");
}

TEST_F(AdControl, InterstitialKindIsIntersWhenOffOrUnweighted) {
    // The first text gives a ratio but is switched off, the second is switched on without any
    // ratio. Both go to the same controller, so the ratio of 10 from the first must not show up in
    // the second.
    const std::vector<std::string> cases = {
        R"(,"adCombineControl":{"enableSwitch":false,"nativeIntersRatio":10})",
        R"(,"adCombineControl":{"enableSwitch":true})",
    };
    for (const std::string& extra : cases) {
        Apply(extra);
        EXPECT_EQ(control().getInterstControl(), "inters") << extra;
    }
    // With a single weighted kind every draw ends at it, so the result needs no fixed random seed.
    Apply(R"(,"adCombineControl":{"enableSwitch":true,"splashAdvertRatio":5})");
    EXPECT_EQ(control().getInterstControl(), "splashAdvert");
    EXPECT_TRUE(control().getIntersFlag());
    EXPECT_TRUE(log->Contains("VEYSDK-Mini-Qdn:getInterstControl--------->True==splashAdvert"));
}

TEST_F(AdControl, InterstitialsWaitForTheStartNumberAndTheInterval) {
    Apply(R"(,"adIntersControl":{"startNum":2,"intervalNum":3,"intervalTime":0})");
    Slot(QdnAdType::Interst).OnLoad(true, "");
    std::vector<int> shown;
    for (int request = 0; request < 10; ++request) {
        ASSERT_TRUE(control().getIntersFlag());
        // Emptied in each round, so that an entry can only be the show of this request. No frame
        // passes in the loop, hence no timed reload can add one.
        factory->journal.clear();
        control().showInterst("r" + std::to_string(request));
        // The time gap has to be exceeded, not just reached, so the clock must move between
        // requests even with intervalTime 0.
        clock->SetUtcNowMs(clock->UtcNowMs() + 1000);
        if (!factory->journal.empty()) shown.push_back(request);
    }
    // The first show is request 3, and the later ones follow at a distance of intervalNum, 3.
    // Refused requests count too, which is why ten requests leave InStartNum at 10.
    EXPECT_EQ(shown, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(control().InStartNum, 10);
}

TEST_F(AdControl, InterstitialsKeepTheirTimeGap) {
    Apply(R"(,"adIntersControl":{"intervalTime":30})");
    control().getIntersFlag();
    control().showInterst("a");
    // intervalTime is in seconds and the clock in milliseconds. Exactly 30000 ms after "a" the
    // request is still refused, and one millisecond later "c" is shown. This also proves that the
    // refused "b" did not start the gap anew.
    clock->SetUtcNowMs(clock->UtcNowMs() + 30000);
    control().showInterst("b");
    clock->SetUtcNowMs(clock->UtcNowMs() + 1);
    control().showInterst("c");
    EXPECT_EQ(factory->journal.back(), "Interst.show(c)");
    EXPECT_EQ(std::count_if(factory->journal.begin(), factory->journal.end(),
                            [](const std::string& s) { return s.rfind("Interst.show", 0) == 0; }),
              2);
    EXPECT_TRUE(heard.empty());  // a refused interstitial answers nothing
}

TEST_F(AdControl, DelayedInterstitialsShowAfterTheDrawnDelay) {
    // The two times are milliseconds, while delayedtime is in seconds: 2000 and 3000 give a delay
    // from 2.0 up to, but not including, 3.0. Four frames of one second therefore outlast the
    // longest delay.
    Apply(R"(,"adCombineDelayed":{"delayedSwitch":true,"ejectionTime":2000,"ejectionEndTime":3000})");
    control().getIntersFlag();
    factory->journal.clear();
    control().showInterst("late");
    EXPECT_GE(control().delayedtime, 2.0f);
    EXPECT_LT(control().delayedtime, 3.0f);
    EXPECT_TRUE(factory->journal.empty());
    for (int i = 0; i < 4; ++i) Frame(1.0);
    // Counted rather than compared with the whole journal, because the delayed show must happen
    // once and must not repeat in the frames after it.
    EXPECT_EQ(std::count(factory->journal.begin(), factory->journal.end(), "Interst.show(late)"), 1);
}

TEST_F(AdControl, ForcedVideosAreCappedAndARefusalAnswersZero) {
    Apply(R"(,"adIncentiveVideoControl":{"enableSwitch":true,"limitNum":2})");
    for (int i = 0; i < 3; ++i) {
        control().showHiddenVideo("v" + std::to_string(i));
        clock->SetUtcNowMs(clock->UtcNowMs() + 1000);
    }
    EXPECT_EQ(std::count(factory->journal.begin(), factory->journal.end(), "HiddenVideo.show(v0)"), 1);
    EXPECT_EQ(std::count(factory->journal.begin(), factory->journal.end(), "HiddenVideo.show(v1)"), 1);
    // The fake slot gives no reward by itself, so the single "reward 0" is the refusal of the
    // third video. VdCount holds the two that were shown, VdStartNum all three requests.
    EXPECT_EQ(heard, (Strings{"reward 0"}));
    EXPECT_EQ(control().VdCount, 2);
    EXPECT_EQ(control().VdStartNum, 3);
}

TEST_F(AdControl, ForcedVideosWaitForTheirStartNumberAndSwitch) {
    // With startNum 1 the first request is used up and answered with 0, and the second one gets
    // through.
    Apply(R"(,"adIncentiveVideoControl":{"enableSwitch":true,"startNum":1})");
    control().showHiddenVideo("first");
    control().showHiddenVideo("second");
    EXPECT_EQ(heard, (Strings{"reward 0"}));
    EXPECT_EQ(factory->journal.back(), "HiddenVideo.show(second)");

    heard.clear();
    // A switched-off video still answers 0, so the game hears about its request instead of waiting
    // for a result.
    Apply(R"(,"adIncentiveVideoControl":{"enableSwitch":false})");
    control().showHiddenVideo("off");
    EXPECT_EQ(heard, (Strings{"reward 0"}));
}

TEST_F(AdControl, BannersPreferTheirKindAndStopAfterTheCloses) {
    // Each hide counts as a close, and banners stop when the count is greater than maxCloseNum.
    // With a limit of 1 the second banner still shows, as the count is then 1; after its hide the
    // count is 2 and both calls of the third round are ended, which the logged "2==1" records as
    // count and limit.
    Apply(R"(,"adBannerControl":{"priority":"nativeBanner","maxCloseNum":1})");
    factory->journal.clear();
    control().showBnner("bottom", "g");
    control().hideBnner();
    control().showBnner("bottom", "g");
    control().hideBnner();
    control().showBnner("bottom", "g");
    control().hideBnner();
    EXPECT_EQ(factory->journal, (Strings{"NativeBanner.show(bottom,g)", "NativeBanner.hide",
                                         "NativeBanner.show(bottom,g)", "NativeBanner.hide"}));
    EXPECT_TRUE(log->Contains("VEYSDK-Mini-Qdn:showBnner--------->End:2==1"));
    EXPECT_TRUE(log->Contains("VEYSDK-Mini-Qdn:hideBnner--------->End:2==1"));

    // The higher limit lets banners show again on the same controller, and the new priority picks
    // the other kind.
    Apply(R"(,"adBannerControl":{"priority":"banner","maxCloseNum":5})");
    factory->journal.clear();
    control().showBnner("top", "h");
    EXPECT_EQ(factory->journal, (Strings{"Banner.show(top,h)"}));
}

TEST_F(AdControl, FlagsAndShowsUseTheSlotOfTheirKind) {
    Apply();
    EXPECT_FALSE(control().getBigNativeFlag());
    Slot(QdnAdType::NativeBig).OnLoad(true, "");
    EXPECT_TRUE(control().getBigNativeFlag());
    EXPECT_TRUE(log->Contains("VEYSDK-Mini-Qdn:getBigNativeFlag--------->True"));
    factory->journal.clear();
    control().showReward("r");
    control().showFloatIcon("f", 1, 2);
    control().showNativeLucency("l", 3, 4);
    control().hideFloatIcon();
    // The splash call and the check after it add nothing to the journal, so the hide of the float
    // icon stays its last entry.
    control().showSplash("s");
    control().checkBigNative();
    EXPECT_EQ(factory->journal, (Strings{"Reward.show(r)", "FloatIcon.show(1,2,f)",
                                         "NativeLucency.show(3,4,l)", "FloatIcon.hide"}));
    // A reward takes its own delegate, which gets just the code and not an ad report.
    Slot(QdnAdType::Reward).RewardCallBack("1");
    EXPECT_EQ(heard.back(), "reward 1");
}

TEST_F(AdControl, AMissingSlotIsFalseAndShowsNothing) {
    // Must be set before the configuration is applied, since that is when the slots are made. The
    // show and hide calls below pass by returning quietly.
    factory->refused = {QdnAdType::NativeBig};
    Apply();
    EXPECT_FALSE(control().getBigNativeFlag());
    control().showBigNative("x");
    control().hideBigNative();
}

TEST_F(AdControl, IdTextsAreShuffledAndAnEmptyOneKeepsTheList) {
    // A fixed seed makes the 40 shuffles the same in every run. Both orders of "v1;v2" have to
    // turn up, and the two ids must stay different, so that shuffling neither loses nor doubles
    // one.
    host::Random::InitState(7);
    bool sawEach[2] = {false, false};
    for (int i = 0; i < 40; ++i) {
        Apply();
        const Strings ids = control().incentiveVideoAdvertId;
        ASSERT_EQ(ids.size(), 2u);
        sawEach[ids[0] == "v1" ? 0 : 1] = true;
        EXPECT_NE(ids[0], ids[1]);
    }
    EXPECT_TRUE(sawEach[0] && sawEach[1]);
    const Strings kept = control().bannerAdvertId;
    // An empty adSwitch object is enough for the configuration to be accepted, so the banner list
    // survives because of its empty text and not because the whole configuration was refused.
    control().analysisQdnControlData(
        R"({"advertSwitch":true,"adSwitch":{},"advertIdMini":{"bannerAdvertId":""}})");
    EXPECT_EQ(control().bannerAdvertId, kept);
}

TEST_F(AdControl, ASwitchedOffConfigurationKeepsTheEarlierSettings) {
    Apply(R"(,"adBannerControl":{"refreshRate":12})");
    // The 99 comes with the main switch off and must not replace the 12. Of the three calls, two
    // write the "No" line.
    control().analysisQdnControlData(R"({"advertSwitch":false,"adBannerControl":{"refreshRate":99}})");
    control().analysisQdnControlData("null");
    control().analysisQdnControlData("");
    EXPECT_EQ(control().refreshRate, 12);
    EXPECT_EQ(log->Count("VEYSDK-Mini-Qdn:Adall--------No"), 2u);
}

TEST_F(AdControl, BadConfigurationsChangeNothingAndWriteOneLine) {
    // A configuration is taken whole or not at all: a valid refreshRate of 5 must not get through
    // beside an unusable adSwitch. The value 4294967296 is 2 to the power of 32, which would
    // become 0 if it were merely cut to 32 bits, so the range has to be checked.
    const std::vector<std::string> cases = {
        "not json",
        "[1,2]",
        R"({"advertSwitch":true,"adBannerControl":{"refreshRate":5}})",                   // no adSwitch
        R"({"advertSwitch":true,"adSwitch":[],"adBannerControl":{"refreshRate":5}})",     // not an object
        R"({"advertSwitch":true,"adSwitch":{},"adBannerControl":{"priority":7}})",        // number for text
        R"({"advertSwitch":true,"adSwitch":{},"adBannerControl":{"refreshRate":1e12}})",  // beyond int
        R"({"advertSwitch":true,"adSwitch":{},"adBannerControl":{"refreshRate":4294967296}})",
        R"({"advertSwitch":"yes","adSwitch":{}})",
    };
    for (const std::string& text : cases) {
        log->Clear();
        control().analysisQdnControlData(text);
        EXPECT_FALSE(control().isAdSwitch) << text;
        EXPECT_EQ(control().refreshRate, 30) << text;
        const Strings lines = log->Texts();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) {
                                    return l.rfind("VEYSDK-Mini-Qdn:Exception-analysisQdnControlData:", 0) ==
                                           0;
                                }),
                  1)
            << text;
    }
    // Checked once after all the texts: none of them got as far as loading a slot.
    EXPECT_TRUE(factory->journal.empty());
}

TEST_F(AdControl, WithoutAFactoryNothingIsApplied) {
    // The missing factory is logged in the same way as an unreadable configuration and does not
    // throw at the caller.
    control().setQdnManageAdInterface(nullptr);
    Apply();
    EXPECT_FALSE(control().isAdSwitch);
    EXPECT_TRUE(log->Contains("VEYSDK-Mini-Qdn:Exception-analysisQdnControlData:no ad slot factory"));
}

// Uses no fixture, so no test clock is set up and reading the time fails. The request is still
// counted, with 0 as its time and one error line. The log capture and both resets are done by hand
// here for the same reason.
TEST(AdControlWithoutClock, AFailedClockCountsAsZero) {
    host::ScopedLogCapture log;
    host::Debug::SetFilter(host::LogType::Log);
    QdnControl::ResetForTests();
    QdnControl::Instance().showInterst("x");
    EXPECT_EQ(QdnControl::Instance().Inlasttime, 0);
    EXPECT_EQ(QdnControl::Instance().InStartNum, 1);
    const Strings lines = log->Texts();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("getTimeLong Error = ", 0) == 0; }),
              1);
    QdnControl::ResetForTests();
}

}  // namespace
}  // namespace VeySDK::testing
