/*
 * Runs a table of pointer scripts against a fresh button and checks which behaviours ran and in
 * what order. Each script is run at time scale 1 and at time scale 0 with the same expected list,
 * so the long click, double click and lock-out intervals have to follow real time. The set-up
 * function changes the button after the defaults are written and before the first frame; the steps
 * then drive the fixture, and both of its logs must match the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/core/Time.h"
#include "tests/ui-framework/UI/UIButton/UIButtonFixture.h"

namespace tarn::ui {
namespace {

using Strings = std::vector<std::string>;
using testing::UIButtonFixture;

// One pointer script: a set-up of the button, the finger's steps, and the behaviours that must run.
struct Script {
    std::string name;
    std::function<void(UIButton&)> setUp;
    std::function<void(UIButtonFixture&)> steps;
    // Order counts, and so does absence: a behaviour that runs without being listed fails the
    // test.
    Strings expected;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would print the
// struct as raw bytes.
void PrintTo(const Script& script, std::ostream* out) {
    *out << script.name;
}

// Takes two frames, about 0.033 s, so taps in a row fall well inside the 0.2 s double click
// window.
void Tap(UIButtonFixture& f) {
    f.Press(UIButtonFixture::kOn);
    f.Release(UIButtonFixture::kOn);
}
void Nothing(UIButton&) {}

const std::vector<Script> kScripts = {
    {"Tap",
     Nothing,
     [](UIButtonFixture& f) {
         Tap(f);
         f.Wait(0.5f);
     },
     {"enter", "down", "up", "click", "exit"}},
    // The second enter and exit fall in the first ones' 0.4 s lock-out.
    {"DoubleTap",
     Nothing,
     [](UIButtonFixture& f) {
         Tap(f);
         Tap(f);
         f.Wait(0.5f);
     },
     {"enter", "down", "up", "click", "exit", "down", "up", "click", "double"}},
    {"ThirdTapStartsANewDetection",
     Nothing,
     [](UIButtonFixture& f) {
         Tap(f);
         Tap(f);
         // This click comes within 0.2 s of the second one, yet gives no second "double": a pair
         // uses up both of its clicks.
         Tap(f);
         f.Wait(0.5f);
     },
     {"enter", "down", "up", "click", "exit", "down", "up", "click", "double", "down", "up", "click"}},
    {"LongPressSwallowsItsClick",
     Nothing,
     [](UIButtonFixture& f) {
         f.Press(UIButtonFixture::kOn);
         // 72 frames, past the 1 s long click interval while the finger is still down.
         f.Wait(1.2f);
         f.Release(UIButtonFixture::kOn);
         f.Wait(0.5f);
     },
     {"enter", "down", "long", "up", "exit"}},
    // No click clears the long click's flag here; the next press must still count.
    {"LongPressReleasedOffThenTap",
     Nothing,
     [](UIButtonFixture& f) {
         f.Press(UIButtonFixture::kOn);
         f.Wait(1.2f);
         f.Move(UIButtonFixture::kOff);
         f.Release(UIButtonFixture::kOff);
         f.Wait(0.5f);
         Tap(f);
         f.Wait(0.5f);
     },
     {"enter", "down", "long", "exit", "up", "enter", "down", "up", "click", "exit"}},
    {"PressReleasedOffGivesNoClick",
     Nothing,
     [](UIButtonFixture& f) {
         f.Press(UIButtonFixture::kOn);
         f.Move(UIButtonFixture::kOff);
         f.Release(UIButtonFixture::kOff);
         f.Wait(0.5f);
     },
     {"enter", "down", "exit", "up"}},
    // The lock-out lasts 0.1 s: the exit just after the click and the next tap do nothing, a tap 0.2 s
    // later counts.
    {"TapsDuringALockOut",
     [](UIButton& b) { b.AllowMultipleClicks = false; },
     [](UIButtonFixture& f) {
         Tap(f);
         Tap(f);
         // Ends the 0.1 s lock-out but not the 0.4 s one of the first enter, at about 0.27 s,
         // which is why the last tap has no "enter". Its exit falls in the new lock-out after the
         // click.
         f.Wait(0.2f);
         Tap(f);
         f.Wait(0.5f);
     },
     {"enter", "down", "up", "click", "down", "up", "click"}},
    {"EntersWithinTheDisableInterval",
     Nothing,
     [](UIButtonFixture& f) {
         auto& input = host::PointerInput::Instance();
         for (host::Vector2 at : {UIButtonFixture::kOn, UIButtonFixture::kOff, UIButtonFixture::kOn}) {
             input.Hover(at);
             f.Frame();
         }
         // The first pass gives "enter" and "exit" and loses the second enter, two frames after
         // the first. Waiting past 0.4 s makes both ready again, so the second pass gives "exit"
         // and then "enter".
         f.Wait(0.5f);
         for (host::Vector2 at : {UIButtonFixture::kOff, UIButtonFixture::kOn}) {
             input.Hover(at);
             f.Frame();
         }
     },
     {"enter", "exit", "exit", "enter"}},
    {"NotInteractable",
     [](UIButton& b) { b.DisableButton(); },
     [](UIButtonFixture& f) {
         // Covers the short and the long press, since each could raise behaviours of its own.
         Tap(f);
         f.Press(UIButtonFixture::kOn);
         f.Wait(1.2f);
         f.Release(UIButtonFixture::kOn);
     },
     {}},
    {"LongClickIntervalZeroFiresAtTheDown",
     [](UIButton& b) { b.LongClickRegisterInterval = 0; },
     [](UIButtonFixture& f) {
         Tap(f);
         f.Wait(0.5f);
     },
     {"enter", "long", "down", "up", "exit"}},
    {"DoubleClickWindowZeroGivesNoDoubleClicks",
     [](UIButton& b) { b.DoubleClickRegisterInterval = 0; },
     [](UIButtonFixture& f) {
         Tap(f);
         Tap(f);
         f.Wait(0.5f);
     },
     {"enter", "down", "up", "click", "exit", "down", "up", "click"}},
};

class UIButtonPointerScripts : public UIButtonFixture,
                               public ::testing::WithParamInterface<std::tuple<Script, float>> {};

TEST_P(UIButtonPointerScripts, RunTheirBehavioursAndTellTheSystem) {
    const auto& [script, timeScale] = GetParam();
    host::Time::SetTimeScale(timeScale);
    UIButton* button = MakeButton();
    // Has to follow MakeButton, whose Reset would overwrite intervals set earlier.
    script.setUp(*button);
    Frame();
    script.steps(*this);
    EXPECT_EQ(ran, script.expected);
    // The process-wide notices must agree with the button's own callbacks in content and order.
    EXPECT_EQ(notices, script.expected);
}

INSTANTIATE_TEST_SUITE_P(UIButton, UIButtonPointerScripts,
                         ::testing::Combine(::testing::ValuesIn(kScripts), ::testing::Values(1.0f, 0.0f)),
                         [](const auto& info) {
                             // The suffix keeps the two runs of one script apart, as test names
                             // must be unique within a suite.
                             return std::get<0>(info.param).name +
                                    (std::get<1>(info.param) == 0 ? "_AtTimeScale0" : "_AtTimeScale1");
                         });

}  // namespace
}  // namespace tarn::ui
