// The problem report form over the menu: hidden until the screenshot is ready, the description's length
// counted in characters once trimmed, one report per showing, the road in through a 4-star rating.
#include "game/Scripts/UserReporting/UserReportingController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/Scripts/UI/RateUs/UIRateUsPopup.h"
#include "host/device/UserReportService.h"
#include "host/render/ScreenCapture.h"
#include "host/ui/Image.h"
#include "host/ui/scroll/InputField.h"
#include "tests/game/Scripts/UI/MainMenu/RateUsFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"

namespace velmo::testing {
namespace {

// Drives the report form through its handlers and checks what reaches the report service, the
// alerts and the analytics events. Asking for the form clears it and requests a screenshot, and
// the form appears some frames later, so tests go through Open before they submit. A submit is
// either refused with the alert text below, leaving the form up, or sent once, after which the
// form hides on a delay. The service's list of sent reports grows through a test, so checks
// compare it with an earlier count or with the exact total.
constexpr const char* kRefused = "Description report must be more than 10 characters";

class UserReportingTest : public RateUsFixture {
protected:
    UserReportingTest() {
        host::Transform* canvas = uiRoot->GetComponentInChildren<host::Canvas>()->transform();
        form = UserReportingController::Build(canvas);
        Frames(2);
    }
    // The image is static and would carry over into the next test; nullopt takes the replacement
    // away.
    ~UserReportingTest() override { host::ScreenCapture::SetHeadlessImage(std::nullopt); }

    host::UserReportService& service() { return host::UserReportService::Instance(); }
    // The form asked for and shown with its screenshot.
    void Open() {
        form->OnBugClick();
        Frames(2);
        // A failed assertion in a helper ends the helper only; the calling test goes on.
        ASSERT_TRUE(form->IsFormShown());
    }
    void Submit(const std::string& description) {
        form->_ipfDescription->SetText(description);
        form->OnSubmitClick();
    }
    // Counts exact matches, each comparison adding 0 or 1.
    int FeedbackEvents() const {
        int n = 0;
        for (const std::string& e : Events()) n += e == "rate_feedback";
        return n;
    }
    // Read as binary so that the bytes are compared as written. A missing file gives an empty
    // string.
    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    UserReportingController* form = nullptr;
};

TEST_F(UserReportingTest, HiddenFromTheStartThenShownWithTheScreenshotOnceTheServiceHasIt) {
    EXPECT_FALSE(form->IsFormShown());
    EXPECT_FALSE(form->_objOverlay->activeSelf());
    EXPECT_EQ(IUserReportingController::Instance(), form) << "the one report form the rate-us popup reaches";

    // Text from an earlier use, which the next request has to clear at once, before the form is
    // visible.
    form->_ipfDescription->SetText("left over");
    form->OnBugClick();
    EXPECT_EQ(form->_ipfDescription->text(), "");
    EXPECT_EQ(form->_imgPreview->sprite(), form->_sprDefault.Get());
    EXPECT_FALSE(form->IsFormShown()) << "not before the screenshot";
    Frames(2);
    ASSERT_TRUE(form->IsFormShown());
    EXPECT_TRUE(form->_objOverlay->activeSelf());
    const host::Sprite* shot = form->_imgPreview->sprite();
    ASSERT_TRUE(shot);
    // The default picture was in place until now, so a different sprite shows that the screenshot
    // replaced it.
    EXPECT_NE(shot, form->_sprDefault.Get());
    EXPECT_EQ(shot->rect().width, 540);
    EXPECT_EQ(shot->rect().height, 960);

    form->OnCloseClick();
    Frames(1);
    EXPECT_FALSE(form->IsFormShown());
    EXPECT_FALSE(form->_objOverlay->activeSelf());
    EXPECT_TRUE(service().sent().empty());
}

TEST_F(UserReportingTest, WithoutAScreenshotTheDefaultPictureStays) {
    // An empty image stands for a capture that gave nothing, unlike the nullopt in the destructor.
    host::ScreenCapture::SetHeadlessImage(host::PixelImage{});
    Open();
    EXPECT_EQ(form->_imgPreview->sprite(), form->_sprDefault.Get());
}

TEST_F(UserReportingTest, DescriptionsAreCountedInCharactersOnceTrimmed) {
    const struct {
        // Surrounding blanks do not count: the fourth text has 13 characters but 9 once trimmed,
        // and is refused. Ten are enough, in any script: the last text is 10 characters in 30
        // bytes.
        const char* text;
        bool sent;
    } cases[] = {
        {"", false},
        {"          abc", false},
        {"\t\r\n\v\f \x01", false},
        {"  123456789  ", false},
        {"四个汉字", false},  // 12 bytes, 4 characters
        {"0123456789", true},
        {"  这个房间的门打不开了  ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Open();
        // Reports from earlier cases are still in the list, so each case is measured by its own
        // growth.
        const std::size_t before = service().sent().size();
        Submit(c.text);
        EXPECT_EQ(service().sent().size(), before + (c.sent ? 1 : 0));
        // Checks both directions at once: a refused text gives exactly this one alert, and a sent
        // one must not give it.
        EXPECT_EQ(Alerts() == std::vector<std::string>{std::string("Error: ") + kRefused}, !c.sent);
        Frames(2);
        EXPECT_TRUE(form->IsFormShown()) << "refused: stays; sent: hides later";
        form->OnCloseClick();
        // Long enough for the delayed hide of a sent report to pass too, so that it does not fall
        // into the next case.
        Frames(120);  // the alert goes
    }
    ASSERT_EQ(service().sent().size(), 2u);
    EXPECT_EQ(service().sent()[0].description, "0123456789") << "no map from the menu";
    EXPECT_EQ(service().sent()[1].description, "这个房间的门打不开了");
}

TEST_F(UserReportingTest, SubmitSendsOnceAndTheFormHidesAfterItsDelay) {
    Open();
    Submit("The bed will not fit its shadow");
    // Pressed directly, without Submit, so the text is still the one already sent.
    form->OnSubmitClick();  // a second tap while it waits
    EXPECT_EQ(service().sent().size(), 1u);
    EXPECT_EQ(FeedbackEvents(), 1);
    Frames(60);  // 1 s
    EXPECT_TRUE(form->IsFormShown());
    // Together with the 60 frames above this makes 75, so the delay lies between 1 and 1.25 s.
    Frames(15);
    EXPECT_FALSE(form->IsFormShown());

    // A new showing takes a new report.
    Open();
    Submit("The lamp floats above the table");
    // The block on a second tap lasts for one showing and is lifted by the next.
    EXPECT_EQ(service().sent().size(), 2u);
    EXPECT_EQ(FeedbackEvents(), 2);
}

TEST_F(UserReportingTest, AFourStarRatingOpensTheFormAndSubmitWritesOneReportWithItsScreenshot) {
    UIRateUsPopup* rate = OpenRateUs();
    ASSERT_TRUE(rate);
    rate->OnStarClick(4);
    rate->OnRateClick();
    Run(2);
    ASSERT_TRUE(form->IsFormShown());

    Submit("Stars do not light up on the second try");
    ASSERT_EQ(service().sent().size(), 1u);
    // Each report has a folder of its own, named by its id, holding the text and the picture.
    const std::filesystem::path folder = service().folder() / service().sent()[0].id;
    EXPECT_EQ(FileText(folder / "description.txt"), "Stars do not light up on the second try");
    EXPECT_TRUE(std::filesystem::exists(folder / "screenshot.png"));
}

TEST_F(UserReportingTest, AReportThatCannotBeWrittenGivesOneLineAndTheFormStillHides) {
    const std::filesystem::path blocked = folder.path() / "not-a-folder";
    std::ofstream(blocked) << "a file where the reports would go";
    // A folder cannot be created below an ordinary file, so writing the report must fail.
    service().SetFolder(blocked / "user-reports");
    Open();
    const std::size_t errors = log->Texts(host::LogType::Error).size();
    Submit("The wardrobe door swings open");
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), errors + 1);
    // The feedback event is sent although nothing was written.
    EXPECT_EQ(FeedbackEvents(), 1);
    Frames(80);
    EXPECT_FALSE(form->IsFormShown());
}

TEST_F(UserReportingTest, TestAdsAsksForABonusTimeVideoWithoutACallback) {
    form->TestAds();
    Run(2);
    int shown = 0;
    // The call is matched by its start, whatever its arguments, and a second video would raise the
    // count.
    for (const std::string& call : fake->calls) shown += call.rfind("ShowReward(", 0) == 0;
    EXPECT_EQ(shown, 1);
    VEYSDKHandler* handler = VEYSDKHandler::Instance();
    EXPECT_EQ(handler->adsType, AdsType::Bonus_Time);
    EXPECT_FALSE(handler->onAdShowSuccess);
}

}  // namespace
}  // namespace velmo::testing
