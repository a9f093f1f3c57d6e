/*
 * Checks the tap counter that opens the cheat popup: six taps leave it closed, the seventh shows
 * it and sets the count back to 0. The popup fixture records what the UI manager shows, and the
 * test counts those records.
 */
#include "game/Scripts/Cheat/CheatSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "tests/ui-framework/UI/UIPopup/UIPopupFixture.h"

namespace velmo {
namespace {

class CheatSettingTest : public tarn::ui::testing::UIPopupFixture {
protected:
    CheatSettingTest() {
        Register("Cheat");
        manager->gameObject()->AddComponent<tarn::ui::UIManager>();
    }

    // The comparison adds 1 or 0, and the event list keeps growing, so the result is a running
    // total since the test began.
    int CheatShows() const {
        int shows = 0;
        for (const std::string& e : events) shows += e == "show Cheat";
        return shows;
    }
    void Taps(CheatSetting& cheat, int n) {
        for (int i = 0; i < n; ++i) cheat.OnToggleTestModeClick();
    }
};

TEST_F(CheatSettingTest, SixTapsDoNothingTheSeventhOpensTheCheatPopupAndTheFourteenthAgain) {
    host::GameObject* test = host::GameObject::Create("Test");
    host::GameObject* target = host::GameObject::Create("Target");
    CheatSetting* cheat = target->AddComponent<CheatSetting>();
    // Assigned before the first Frame(), because the component hides this object when it starts.
    cheat->_objTest = host::Ref<host::GameObject>(test);
    Frame();
    EXPECT_FALSE(test->activeSelf()) << "hidden once the target starts";

    Taps(*cheat, 6);
    EXPECT_EQ(CheatShows(), 0);
    Taps(*cheat, 1);
    EXPECT_EQ(CheatShows(), 1);
    EXPECT_EQ(cheat->CurrentCount(), 0);
    // The popup is shown and then hidden before the next round, so the second show comes from the
    // later seven taps.
    RealSeconds(kShowSeconds + 0.1);
    Popup("Cheat")->Hide(true);
    RealSeconds(0.1);

    Taps(*cheat, 6);
    EXPECT_EQ(CheatShows(), 1);
    Taps(*cheat, 1);
    EXPECT_EQ(CheatShows(), 2);
    EXPECT_FALSE(CheatSetting::IsTestMode) << "nothing sets the test flag";
}

}  // namespace
}  // namespace velmo
