/*
 * Follows alerts from the call that asks for them, through the queue that spaces them half a
 * second apart, to the toast that rises, fades and goes back to a pool after two seconds. Time
 * moves only when a test steps it in frames of 1/16 s, so positions and counts can be stated for
 * exact moments. The tests look at what is active in the container, which is also how they tell a
 * pooled toast from a showing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Transform.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/ui-framework/UI/UIAlert/UIRootFixture.h"

namespace tarn::ui::testing {
namespace {

using Texts = std::vector<std::string>;
using Element = UIAlertManager::AlertElement;

// Building the root in the constructor gives each test its own manager, queue and pool, so toast
// counts start from nothing.
class UIAlertTest : public UIRootFixture {
public:
    UIAlertTest() { BuildRoot(); }
    static float Y(UIAlertItem* item) { return item->transform()->localPosition().y; }
};

// The alerts show at 0, 0.5 and 1 s and go at 2, 2.5 and 3 s. Each rises from y 20 to 170, so the
// first is at 95 after one second.
TEST_F(UIAlertTest, ThreeAlertsOfOneFrameShowHalfASecondApartAndEachReturnsTwoSecondsAfterShowing) {
    for (const char* text : {"one", "two", "three"}) UIManager::ShowAlertMessage(text, AlertType::Normal);
    ASSERT_EQ(ActiveToasts().size(), 1u) << "the first shows inside the call";
    EXPECT_FLOAT_EQ(Y(ActiveToasts()[0]), 20);
    Seconds(0.5);
    EXPECT_EQ(ActiveToasts().size(), 2u);
    Seconds(0.5);
    ASSERT_EQ(ActiveToasts().size(), 3u);
    // The list is kept because a later call to ActiveToasts() would leave out those that have
    // gone, and their state is checked below.
    const std::vector<UIAlertItem*> toasts = ActiveToasts();
    EXPECT_EQ(LinesOf(toasts[0]), Texts{"one"});
    EXPECT_EQ(LinesOf(toasts[2]), Texts{"three"});
    EXPECT_NEAR(Y(toasts[0]), 20 + 150 * 0.5f, 0.5f) << "linear: half way after 1 s";
    // Shown from the queue inside a frame, it already took that frame's step.
    EXPECT_NEAR(Y(toasts[1]), 20 + 150 * 0.25f, 150 * kFrame / 2 + 0.5f);

    Seconds(1);  // 2 s after the first showed
    EXPECT_FALSE(toasts[0]->gameObject()->activeSelf());
    EXPECT_TRUE(toasts[1]->gameObject()->activeSelf());
    EXPECT_NEAR(Y(toasts[0]), 170, 0.01f);
    Seconds(0.5);
    EXPECT_FALSE(toasts[1]->gameObject()->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(ActiveToasts().empty());
    EXPECT_FALSE(Alerts()->IsShowingAlert());
}

// The half-second wait runs on even when the queue is empty. An alert that comes 0.25 s into it
// must neither show at once nor start a new wait.
TEST_F(UIAlertTest, AnAlertQueuedDuringTheLastWaitShowsAtItsEnd) {
    UIManager::ShowAlertMessage("one", AlertType::Normal);
    Seconds(0.25);
    UIManager::ShowAlertMessage("two", AlertType::Normal);
    EXPECT_EQ(ActiveToasts().size(), 1u);
    Seconds(0.25);
    EXPECT_EQ(ActiveToasts().size(), 2u);
}

// The line is fetched once and its colour read again at each moment. By the second alert 2.25 s
// have passed, so the toast is back in the pool and the same line must get a new colour and its
// full alpha back.
TEST_F(UIAlertTest, LinesStayOpaqueForASecondThenFadeOutAndTakeTheTypesColour) {
    UIManager::ShowAlertMessage("Fire in the hole!", AlertType::Error);
    UIAlertItem* toast = ActiveToasts()[0];
    host::Text* line = toast->Container->gameObject()->GetComponentsInChildren<host::Text>(false)[0];
    const host::Color error = toast->AlertErrorColor;
    EXPECT_FLOAT_EQ(line->color().r, error.r);
    EXPECT_FLOAT_EQ(line->color().a, 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(line->color().a, 1);
    Seconds(0.25);
    EXPECT_LT(line->color().a, 0.3f) << "out-exponential: most of the fade is early";
    EXPECT_GT(line->color().a, 0.0f);
    Seconds(1);
    UIManager::ShowAlertMessage("fine", AlertType::Normal);
    EXPECT_FLOAT_EQ(line->color().r, toast->AlertNormalColor.r) << "the line is reused";
    EXPECT_FLOAT_EQ(line->color().a, 1);
}

// Children of the container are both text lines and icons, and their order in the hierarchy is the
// order on screen. Inactive ones are left out of the comparison because a toast may hold parts it
// doesn't use.
TEST_F(UIAlertTest, TextsAndIconsTakeTheirSiblingOrderAndAReusedToastHidesWhatItDoesNotNeed) {
    host::Ref<host::Sprite> coin = Sprite("coin", {40, 40});
    Alerts()->ShowAlertMessage(AlertType::Normal, {Element("Need"), Element(coin), Element("coins")});
    UIAlertItem* toast = ActiveToasts()[0];
    auto children = toast->Container->children();
    std::vector<std::string> order;
    for (host::Transform* child : children)
        if (child->gameObject()->activeSelf()) {
            auto* text = child->gameObject()->GetComponent<host::Text>();
            order.push_back(text ? text->text() : "icon");
        }
    EXPECT_EQ(order, (Texts{"Need", "icon", "coins"}));
    EXPECT_EQ(children[1]->gameObject()->GetComponent<host::Image>()->sprite(), coin.Get());

    // 2.5 s is past the toast's two seconds, so it is free for reuse. It keeps its two lines and
    // one icon, and hides the second line and the icon for a text-only alert.
    Seconds(2.5);
    Alerts()->ShowAlertMessage("Just text", AlertType::Normal);
    ASSERT_EQ(ActiveToasts().size(), 1u);
    EXPECT_EQ(ActiveToasts()[0], toast) << "taken from the pool";
    EXPECT_EQ(LinesOf(toast), Texts{"Just text"});
    EXPECT_EQ(toast->TextLineCount(), 2);
    EXPECT_EQ(toast->IconCount(), 1);
    EXPECT_TRUE(toast->Container->gameObject()->GetComponentsInChildren<host::Image>(false).empty());
}

// An empty text and an empty sprite each write one line, and the good element between them still
// shows. For the empty list, half a second is waited so that a wrongly queued alert would have had
// its turn while the first is still up.
TEST_F(UIAlertTest, WrongElementsAreReportedAndSkipped) {
    host::Ref<host::Sprite> dead;
    Alerts()->ShowAlertMessage(AlertType::Normal, {Element(""), Element("kept"), Element(dead)});
    EXPECT_EQ(log->Count("[Show Alert] Wrong data"), 2u);
    EXPECT_EQ(LinesOf(ActiveToasts()[0]), Texts{"kept"});
    Alerts()->ShowAlertMessage(AlertType::Normal, {});
    Seconds(0.5);
    EXPECT_EQ(ActiveToasts().size(), 1u) << "an empty list queues nothing";
}

// The first alert meets a missing template inside the call. The second waits in the queue, and by
// its turn the template is back but the container is gone, so both causes are covered.
// ActiveToasts() can't be used from then on, as it goes through the container.
TEST_F(UIAlertTest, WithoutATemplateOrContainerAlertsAreDroppedAndTheQueueGoesOn) {
    host::Ref<UIAlertItem> kept = Alerts()->alertItemTemplate;
    Alerts()->alertItemTemplate = {};
    log->Clear();
    UIManager::ShowAlertMessage("one", AlertType::Normal);
    UIManager::ShowAlertMessage("two", AlertType::Normal);
    Alerts()->alertItemTemplate = kept;
    Alerts()->alertContainer = {};
    Seconds(0.5);
    EXPECT_EQ(log->Count("UIAlertManager UI Root has no toast template or no container: alert dropped"), 2u);
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 2u);
    // A dropped alert still takes its half-second wait, so the manager is idle only after this
    // second step.
    Seconds(0.5);
    EXPECT_FALSE(Alerts()->IsShowingAlert());
    EXPECT_EQ(Alerts()->PendingCount(), 0);
}

// A new alert comes every 0.5 s and lives 2 s, so four overlap. The fifth is asked for just as the
// first returns; a toast given back a frame late would make the count 5.
TEST_F(UIAlertTest, ToastsAreMadeOnlyForTheBusiestMoment) {
    for (int i = 0; i < 20; ++i) {
        UIManager::ShowAlertMessage("alert " + std::to_string(i), AlertType::Normal);
        Seconds(0.5);
    }
    EXPECT_EQ(Toasts().size(), 4u);
}

}  // namespace
}  // namespace tarn::ui::testing
