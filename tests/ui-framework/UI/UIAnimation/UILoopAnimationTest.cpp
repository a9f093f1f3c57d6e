/*
 * Plays a looping scale animation between 1 and 0.5 and stops it twice, once through the component
 * and once through its game object, checking that the scale goes back to 1 and that the loop can
 * start again.
 */
#include "ui-framework/UI/Scripts/UIAnimation/UILoopAnimation.h"

#include <gtest/gtest.h>

#include "tests/ui-framework/UI/UIAnimation/UIAnimationFixture.h"

namespace tarn::ui {
namespace {

using testing::ExpectNear;
using UILoopAnimationTest = testing::UIAnimationFixture;

TEST_F(UILoopAnimationTest, ALoopAnimationPlaysWhileOnAndReturnsToItsStartWhenSwitchedOff) {
    host::RectTransform* element = MakeElement(false, "Hand");
    element->gameObject()->SetActive(false);  // set up before it comes alive
    auto* loop = element->gameObject()->AddComponent<UILoopAnimation>();
    loop->Animation.Scale.Enabled = true;
    loop->Animation.Scale.UseCustomFromAndTo = true;
    loop->Animation.Scale.From = {1, 1, 1};
    loop->Animation.Scale.To = {0.5f, 0.5f, 1};
    loop->Animation.Scale.Duration = 1;
    element->gameObject()->SetActive(true);
    RealSeconds(1);  // on real time: the game's clock stands still
    // A loose bound: it shows that the scale has left 1 without pinning the point reached on the
    // way to 0.5.
    EXPECT_LT(element->localScale().x, 0.9f);

    loop->SetEnabled(false);
    // Read before any time passes, so the return must be immediate; the second look after 0.5 s
    // shows that nothing goes on writing the scale.
    ExpectNear(element->localScale(), {1, 1, 1});
    RealSeconds(0.5);
    ExpectNear(element->localScale(), {1, 1, 1});

    loop->SetEnabled(true);
    element->gameObject()->SetActive(false);  // its object off stops it too
    RealSeconds(0.5);
    ExpectNear(element->localScale(), {1, 1, 1});
    element->gameObject()->SetActive(true);
    RealSeconds(1);
    EXPECT_LT(element->localScale().x, 0.9f);
}

}  // namespace
}  // namespace tarn::ui
