// The rate-us popup: its stars, where five stars and fewer lead, and the rating it keeps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/UI/RateUs/UIRateUsPopup.h"
#include "game/Scripts/Utils/IUserReportingController.h"
#include "host/device/Application.h"
#include "host/device/StorePage.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/game/Scripts/UI/MainMenu/RateUsFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo::testing {
namespace {

// Counts the calls instead of opening a report, so a test can tell from `opened` going from 0 to 1
// that the low-rating road was taken.
class FakeBugReport : public IUserReportingController {
public:
    int opened = 0;
    void OnBugClick() override { ++opened; }
};

class RateUs : public RateUsFixture {
protected:
    // The identifier is set before a popup opens because the five-star test expects it as the id
    // in the store address. The bug reporter sits on its own object in the scene and is not handed
    // to the popup here.
    RateUs() {
        host::Application::SetIdentifier("com.velmo.rooms");
        bugs = host::GameObject::Create("Bugs")->AddComponent<FakeBugReport>();
    }
    UIRateUsPopup* Open() { return OpenRateUs(); }
    // Which stars show the lit sprite.
    std::vector<bool> Lit(UIRateUsPopup* popup) {
        // Compares sprite pointers, not names, with whatever _starUnlock holds at the moment of
        // the call. Swapping that field without a new OnStarClick would make every star read as
        // unlit.
        std::vector<bool> lit;
        for (int i = 0; i < 5; ++i) lit.push_back(popup->StarImage(i)->sprite() == popup->_starUnlock.Get());
        return lit;
    }
    bool Shown(UIRateUsPopup* popup) {
        const auto state = popup->VisibilityState();
        // Showing counts as shown, so a popup still on its way in is not mistaken for a closed
        // one.
        return state == tarn::ui::VisibilityState::Showing || state == tarn::ui::VisibilityState::Shown;
    }

    FakeBugReport* bugs = nullptr;
    // Lit compares addresses, so two distinct objects are enough. The fixture owns them and the
    // popup gets them through host::Ref.
    std::unique_ptr<host::Sprite> unlit = std::make_unique<host::Sprite>("unlit", nullptr, host::Sprite::Settings{});
    std::unique_ptr<host::Sprite> lit = std::make_unique<host::Sprite>("lit", nullptr, host::Sprite::Settings{});
};

TEST_F(RateUs, StarsUpToTheTappedOneAreLit) {
    UIRateUsPopup* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Events(), std::vector<std::string>{"rate_display"});
    EXPECT_EQ(popup->Star(), 5);
    // Both sprites are swapped before the first tap, so the ones OnStarClick hands out are the
    // ones Lit looks for.
    popup->_starClock = host::Ref<host::Sprite>(unlit.get());
    popup->_starUnlock = host::Ref<host::Sprite>(lit.get());
    popup->OnStarClick(3);
    EXPECT_EQ(Lit(popup), (std::vector<bool>{true, true, true, false, false}));
    // Tapping lower than before must also put out stars 2 and 3, not just light the first.
    popup->OnStarClick(1);
    EXPECT_EQ(Lit(popup), (std::vector<bool>{true, false, false, false, false}));
    popup->OnStarClick(5);
    EXPECT_EQ(Lit(popup), (std::vector<bool>(5, true)));
}

TEST_F(RateUs, TheStarsWearTheSkinsStarSpritesAllLitAtFirst) {
    UIRateUsPopup* popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->_starUnlock && popup->_starClock);
    EXPECT_EQ(popup->_starUnlock->name(), "star_on");
    EXPECT_EQ(popup->_starClock->name(), "star_off");
    EXPECT_EQ(Lit(popup), (std::vector<bool>(5, true)));
    popup->OnStarClick(2);
    // StarImage counts from 0 while OnStarClick takes 1 to 5, so index 4 is the fifth star, unlit
    // after a tap on the second.
    EXPECT_EQ(popup->StarImage(4)->sprite(), popup->_starClock.Get());
}

TEST_F(RateUs, FiveStarsOpenTheStorePageAndAreRemembered) {
    UIRateUsPopup* popup = Open();
    // No star is tapped first: the choice already stands at 5 when the popup opens.
    popup->OnRateClick();
    Run(2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"rate_display", "rate_submit"}));
    ASSERT_EQ(host::StorePage::Instance().requests().size(), 1u);
    EXPECT_EQ(host::StorePage::Instance().requests()[0].url,
              "https://play.google.com/store/apps/details?id=com.velmo.rooms");
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyRateUs), 1);
    EXPECT_EQ(bugs->opened, 0);
    EXPECT_FALSE(Shown(popup));
}

TEST_F(RateUs, FewerStarsOpenTheBugReportAndLeaveTheRatingUnremembered) {
    UIRateUsPopup* popup = Open();
    // Four is the highest rating that must not lead to the store, so it tests the edge of the
    // rule.
    popup->OnStarClick(4);
    popup->OnRateClick();
    Run(2);
    EXPECT_EQ(bugs->opened, 1);
    EXPECT_TRUE(host::StorePage::Instance().requests().empty());
    // HasKey rather than GetInt, so that even a stored 0 would fail.
    EXPECT_FALSE(host::PlayerPrefs::HasKey(QLXDefine::KeyRateUs));
    EXPECT_FALSE(Shown(popup));

    // Made once: the next showing keeps the rating.
    EXPECT_EQ(Open(), popup);
    // The same instance comes back, so Star() is still 4 and not the 5 of a first opening.
    EXPECT_EQ(popup->Star(), 4);
}

TEST_F(RateUs, LaterClosesWithItsEvent) {
    UIRateUsPopup* popup = Open();
    // The choice still stands at 5 here, yet leaving without OnRateClick writes no key.
    popup->OnExitClick();
    Run(2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"rate_display", "rate_later"}));
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(bugs->opened, 0);
    EXPECT_FALSE(host::PlayerPrefs::HasKey(QLXDefine::KeyRateUs));
}

}  // namespace
}  // namespace velmo::testing
