/*
 * Feeds presses, moves, hovers, scrolls and touches into the input services, runs frames, and
 * compares what the handlers heard with an exact expected sequence. Input is only queued by the
 * calls; the events come out when a frame runs, so a test decides by its Frame calls what shares a
 * frame. Small recorder components write into a journal owned by the test or its fixture, which
 * makes the order across objects visible. Later fixtures use a real button to check listeners,
 * interactability and visual states, and a tray to check that touches on the UI stay away from
 * world gestures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/input/GestureScript.h"
#include "host/input/GestureSet.h"
#include "host/input/Input.h"
#include "host/input/PanGestureRecognizer.h"
#include "host/input/TapGestureRecognizer.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/EventSystem.h"
#include "host/ui/PointerInput.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

using Journal = std::vector<std::string>;

// Writes "<object>.<event>" for each pointer event it handles.
class PointerRecorder : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    // The journal is borrowed, not owned. Several recorders may share one, and that is how a test
    // sees the order of events between objects.
    explicit PointerRecorder(Journal* journal) : journal_(journal) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

private:
    // The name is read when the event arrives, so the entry carries the object that handled the
    // event, which may be an ancestor of the one that was hit.
    void Note(const char* what) { journal_->push_back(gameObject()->name() + "." + what); }
    Journal* journal_;
};

// Leaves out the object's name, unlike the pointer recorder, so use one per journal if the source
// of a drag matters.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragRecorder(Journal* journal) : journal_(journal) {}
    void OnBeginDrag(PointerEventData&) override { journal_->push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        // Only the horizontal part is written, cut to a whole number: a delta of (15, 0) gives
        // "drag 15".
        journal_->push_back("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { journal_->push_back("end"); }

private:
    Journal* journal_;
};

// Adds up the vertical scroll it receives, so a scroll that went elsewhere shows as a missing
// amount.
class Scrolled : public Behaviour, public IScrollHandler {
public:
    explicit Scrolled(float* total) : total_(total) {}
    void OnScroll(PointerEventData& e) override { *total_ += e.scrollDelta.y; }

private:
    float* total_;
};

// Writes "<object> <clickCount>" for each click.
class ClickCounter : public Behaviour, public IPointerClickHandler {
public:
    explicit ClickCounter(Journal* journal) : journal_(journal) {}
    void OnPointerClick(PointerEventData& e) override {
        journal_->push_back(gameObject()->name() + " " + std::to_string(e.clickCount));
    }

private:
    Journal* journal_;
};

// A button inside a panel, both recording into one journal. The panel is there to show which
// events stop at the button and which reach its parent too.
class PointerEvents : public testing::UiTest {
public:
    PointerEvents() {
        canvas = MakeCanvas();
        panel = MakeImage(canvas, "panel", 100, 100, 400, 400);
        // The position is relative to the panel: 100 + 50 puts the button's lower left corner at
        // screen 150.
        button = MakeImage(panel, "button", 50, 50, 100, 100);
        panel->gameObject()->AddComponent<PointerRecorder>(&journal);
        button->gameObject()->AddComponent<PointerRecorder>(&journal);
        Frame();
    }
    // The recorders point into the journal, and members of this class are destroyed before those
    // of the base. Resetting the engine here takes the scene down while the journal still exists.
    ~PointerEvents() override { engine.reset(); }

    PointerInput& input() { return PointerInput::Instance(); }

    Journal journal;
    Canvas* canvas;
    Image* panel;
    Image* button;
    // The button covers screen (150, 150) to (250, 250); the panel (100, 100) to (500, 500).
    const Vector2 onButton{200, 200};
    // Inside the panel but beyond the button's edge at 250, so a hit here has the panel on top.
    const Vector2 onPanel{400, 400};
    const Vector2 outside{700, 700};
};

// The exits belong to the release: a lifted finger is no longer over anything, so the same frame
// that gives up and click also takes it off the button and then the panel.
TEST_F(PointerEvents, APressAndReleaseOnTheButtonClicksIt) {
    input().Press(0, onButton);
    Frame();
    input().Release(0, onButton);
    Frame();
    // The panel sees the enter and exit of its child; down, up and click go to the topmost handler only.
    EXPECT_EQ(journal, (Journal{"button.enter", "panel.enter", "button.down", "button.up", "button.click",
                                "button.exit", "panel.exit"}));
}

// Holding adds nothing to the three entries of the first frame, however many frames pass. The
// release adds four, up, click and two exits, which makes 7 and puts the click at index 4.
TEST_F(PointerEvents, AHeldPressGivesOneDownAndWaitsForTheRelease) {
    input().Press(0, onButton);
    Frames(90);  // a long press
    EXPECT_EQ(journal, (Journal{"button.enter", "panel.enter", "button.down"}));
    input().Release(0, onButton);
    Frame();
    EXPECT_EQ(journal.size(), 7u);
    EXPECT_EQ(journal[4], "button.click");
}

// Each finger keeps its own hover and press state. The panel is therefore entered twice, once
// through the button by finger 0 and once directly by finger 1, and lifting finger 1 gives only
// its own exit while finger 0 is still down.
TEST_F(PointerEvents, TwoFingersAreTwoPointers) {
    input().Press(0, onButton);
    input().Press(1, onPanel);
    Frame();
    input().Release(1, onPanel);
    Frame();
    input().Release(0, onButton);
    Frame();
    EXPECT_EQ(journal, (Journal{"button.enter", "panel.enter", "button.down", "panel.enter", "panel.down",
                                "panel.up", "panel.click", "panel.exit", "button.up", "button.click",
                                "button.exit", "panel.exit"}));
}

// The up goes to the object that took the press, even though the finger is over the panel by then.
// A click needs press and release on the same handler, so neither the button nor the panel gets
// one. The panel has no exit at the move, because it contains both points.
TEST_F(PointerEvents, AReleaseOffTheButtonGivesNoClick) {
    input().Press(0, onButton);
    Frame();
    input().Move(0, onPanel);
    Frame();
    input().Release(0, onPanel);
    Frame();
    EXPECT_EQ(journal, (Journal{"button.enter", "panel.enter", "button.down", "button.exit", "button.up",
                                "panel.exit"}));
}

// Both inputs are queued before the frame runs, so the frame must work through them in order. If
// it looked only at the final state of the finger, the tap would vanish.
TEST_F(PointerEvents, ATapWithinOneFrameStillClicks) {
    input().Press(3, onButton);
    input().Release(3, onButton);
    Frame();
    EXPECT_EQ(journal, (Journal{"button.enter", "panel.enter", "button.down", "button.up", "button.click",
                                "button.exit", "panel.exit"}));
}

TEST_F(PointerEvents, EventsBubbleToTheFirstAncestorThatHandlesThem) {
    // Covers the whole button, so the label is the topmost hit at the point pressed below.
    Image* label = MakeImage(button, "label", 0, 0, 100, 100);
    (void)label;
    input().Press(0, onButton);
    input().Release(0, onButton);
    Frame();
    // The label has no handler: down, up and click reach the button.
    EXPECT_EQ(journal, (Journal{"button.enter", "panel.enter", "button.down", "button.up", "button.click",
                                "button.exit", "panel.exit"}));
}

// Going from the panel to its child enters the button without leaving the panel. Moving off both
// gives two exits in one frame, the child's first.
TEST_F(PointerEvents, AMouseHoversBetweenPresses) {
    input().Hover(onPanel);
    Frame();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    input().Hover(onButton);
    Frame();
    input().Hover(outside);
    Frame();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
    EXPECT_EQ(journal, (Journal{"panel.enter", "button.enter", "button.exit", "panel.exit"}));
}

// The drag handler sits on the panel while the press lands on the button, so it is found by
// searching upwards. The finger ends at x = 230, still on the button, which shows that the drag
// and not the position cancels the click.
TEST_F(PointerEvents, ADragPastTheThresholdCancelsTheClick) {
    Journal drags;
    panel->gameObject()->AddComponent<DragRecorder>(&drags);
    input().Press(0, onButton);
    Frame();
    input().Move(0, onButton + Vector2(5, 0));  // under the 10 px threshold
    Frame();
    EXPECT_TRUE(drags.empty());
    // Now 20 px from the press, so the drag begins. The first delta is 15 and not 20, because the
    // earlier frame already used up the first 5 px: 20 - 5 = 15, and the next move gives 30 - 20 =
    // 10.
    input().Move(0, onButton + Vector2(20, 0));
    Frame();
    input().Move(0, onButton + Vector2(30, 0));
    Frame();
    input().Release(0, onButton + Vector2(30, 0));
    Frame();
    EXPECT_EQ(drags, (Journal{"begin", "drag 15", "drag 10", "end"}));
    // The button got its up when the drag began, and no click.
    EXPECT_EQ(journal, (Journal{"button.enter", "panel.enter", "button.down", "button.up", "button.exit",
                                "panel.exit"}));
}

// The first scroll hits the button, which has no scroll handler, and climbs to the panel. The
// second hits nothing and is dropped, so the total stays 3 and not 8.
TEST_F(PointerEvents, ScrollGoesToTheFirstScrollHandlerUpwards) {
    float total = 0;
    panel->gameObject()->AddComponent<Scrolled>(&total);
    input().Scroll(PointerState::kMousePointerId, onButton, {0, 3});
    Frame();
    input().Scroll(PointerState::kMousePointerId, outside, {0, 5});
    Frame();
    EXPECT_EQ(total, 3);
}

// The button that took the press is gone when the finger lifts, so its up, click and exit are
// dropped. The panel is now the top object under the finger but gets neither up nor click, since
// the press was not its own; it only gets the exit it was due.
TEST_F(PointerEvents, ADestroyedHandlerIsSkipped) {
    input().Press(0, onButton);
    Frame();
    Object::DestroyImmediate(button->gameObject());
    input().Release(0, onButton);
    Frame();
    EXPECT_EQ(journal, (Journal{"button.enter", "panel.enter", "button.down", "panel.exit"}));
}

// The count grows while the same finger clicks the same object again soon enough. A pause, another
// object or another finger starts again at 1.
TEST_F(PointerEvents, QuickTapsOfOneFingerOnOneObjectCountAsARun) {
    Journal clicks;
    button->gameObject()->AddComponent<ClickCounter>(&clicks);
    panel->gameObject()->AddComponent<ClickCounter>(&clicks);
    // One tap takes two frames, so three taps in a row stay well within the pause that ends a run.
    const auto tap = [&](int finger, Vector2 at) {
        input().Press(finger, at);
        Frame();
        input().Release(finger, at);
        Frame();
    };
    tap(0, onButton);
    tap(0, onButton);
    tap(0, onButton);
    Frames(30);  // half a second: the run is over
    tap(0, onButton);
    tap(0, onPanel);  // another object starts its own run
    tap(0, onPanel);
    tap(1, onPanel);  // and so does another finger
    input().Press(PointerState::kMousePointerId, onButton);  // the mouse, which stays, counts as before
    Frame();
    input().Release(PointerState::kMousePointerId, onButton);
    Frame();
    input().Press(PointerState::kMousePointerId, onButton);
    input().Release(PointerState::kMousePointerId, onButton);
    Frame();
    EXPECT_EQ(clicks, (Journal{"button 1", "button 2", "button 3", "button 1", "panel 1", "panel 2", "panel 1",
                               "button 1", "button 2"}));
    // The pointer's data is gone after a lift, yet finger 0 counted up to 3 above, so the run is
    // remembered beyond the life of that data.
    EXPECT_EQ(EventSystem::current().GetPointerData(0), nullptr) << "a lifted finger leaves no pointer behind";
}

// One real button covering screen (100, 100) to (260, 130). The tests tap at (150, 110), which
// lies inside it.
class ButtonClicks : public testing::UiTest {
public:
    ButtonClicks() {
        canvas = MakeCanvas();
        button = DefaultControls::CreateButton("Play", canvas->transform());
        Place(RT(button), 100, 100, 160, 30);
        Frame();
    }
    // Press and release fall in separate frames, so the click has been delivered by the time this
    // returns.
    void Tap(Vector2 at) {
        PointerInput::Instance().Press(0, at);
        Frame();
        PointerInput::Instance().Release(0, at);
        Frame();
    }
    Canvas* canvas;
    Button* button;
};

// The first listener hears one tap and the second two; after Clear the third tap reaches neither.
// The second subscription needs no id because Clear removes it.
TEST_F(ButtonClicks, ListenersAreAddedRemovedAndCleared) {
    int first = 0, second = 0;
    const auto id = button->onClick().Subscribe([&] { ++first; });
    button->onClick().Subscribe([&] { ++second; });
    Tap({150, 110});
    button->onClick().Unsubscribe(id);
    Tap({150, 110});
    button->onClick().Clear();
    Tap({150, 110});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

// Goes in through the touch service instead of the pointer queue. The touch's id serves as the
// pointer id, so the hover can be asked for by 4.
TEST_F(ButtonClicks, TouchesOfTheInputServiceReachTheButton) {
    int clicks = 0;
    button->onClick().Subscribe([&] { ++clicks; });
    Input::InjectTouch(4, {150, 110}, TouchPhase::Began);
    Frame();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(4));
    // A shift of (2, 2) is under 3 px and stays on the button, so the touch still counts as a
    // click.
    Input::InjectTouch(4, {152, 112}, TouchPhase::Moved);
    Frame();
    Input::InjectTouch(4, {152, 112}, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(4));
}

// The button's own switch and that of a group on an ancestor each block the click. The button is
// switched on again before the group goes off, so the second tap tests the group alone.
TEST_F(ButtonClicks, ANonInteractableButtonDoesNotClick) {
    int clicks = 0;
    button->onClick().Subscribe([&] { ++clicks; });
    button->SetInteractable(false);
    Tap({150, 110});
    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({150, 110});
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap({150, 110});
    EXPECT_EQ(clicks, 1);
}

// After the release the finger is gone, so the button returns to its normal colour. Disabling
// changes the tint at once, without a frame in between.
TEST_F(ButtonClicks, TheColourTintFollowsThePointer) {
    Graphic* target = button->targetGraphic();
    ASSERT_NE(target, nullptr);
    PointerInput::Instance().Press(0, {150, 110});
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(target->tint(), button->colors().pressedColor);
    PointerInput::Instance().Release(0, {150, 110});
    Frame();
    EXPECT_EQ(target->tint(), button->colors().normalColor);
    button->SetInteractable(false);
    EXPECT_EQ(target->tint(), button->colors().disabledColor);
}

TEST_F(ButtonClicks, SpriteSwapShowsThePressedSprite) {
    // The cast is unchecked and relies on the button's target graphic being an Image.
    auto* image = static_cast<Image*>(button->targetGraphic());
    image->SetSprite(Sprite("idle", {32, 32}));
    SpriteState states;
    states.pressedSprite = Sprite("pressed", {32, 32});
    button->SetSpriteState(states);
    button->SetTransition(Selectable::Transition::SpriteSwap);
    PointerInput::Instance().Press(0, {150, 110});
    Frame();
    // The sprite shown is asked for here, since the swap lies over the image's own sprite, which
    // comes back on release.
    EXPECT_EQ(image->activeSprite()->name(), "pressed");
    PointerInput::Instance().Release(0, {150, 110});
    Frame();
    EXPECT_EQ(image->activeSprite()->name(), "idle");
}

// A tray over the room: fingers that go down on the UI reach only the UI, not the world's gestures.
class UiBlocksGestures : public testing::UiTest, public ::testing::WithParamInterface<bool> {
public:
    // The base class has already created the engine when this runs, so the script can be bound to
    // it.
    UiBlocksGestures() : script(*engine) {}
    void SetUpTray() {
        // Either service may come first in the running game.
        if (GetParam()) {
            EventSystem::current();
            GestureSet::Instance();
        } else {
            GestureSet::Instance();
            EventSystem::current();
        }
        // Covers the lowest 200 px of the screen, so y = 100 is on the tray and y = 500 above it.
        tray = MakeImage(MakeCanvas(), "tray", 0, 0, 1000, 200);
        tap = std::make_shared<TapGestureRecognizer>();
        pan = std::make_shared<PanGestureRecognizer>();
        // A tap counts when it ends and a pan when it begins, so each gesture adds one, however
        // many updates it sends.
        tap->onStateUpdated.Subscribe([this](GestureRecognizer& g) {
            if (g.State() == GestureRecognizerState::Ended) ++taps;
        });
        pan->onStateUpdated.Subscribe([this](GestureRecognizer& g) {
            if (g.State() == GestureRecognizerState::Began) ++pans;
        });
        GestureSet::Instance().AddGesture(tap);
        GestureSet::Instance().AddGesture(pan);
        Frame();
    }
    GestureScript script;
    Image* tray = nullptr;
    std::shared_ptr<TapGestureRecognizer> tap;
    std::shared_ptr<PanGestureRecognizer> pan;
    int taps = 0;
    int pans = 0;
};

TEST_P(UiBlocksGestures, ATapOrDragThatStartsOnTheUiNeverReachesTheWorld) {
    SetUpTray();
    script.TapAt({500, 100});
    // Leaves the tray on the way up, at y = 200. Where the finger went down decides, so the world
    // sees none of it.
    script.PanFromTo({500, 100}, {500, 600}, 10);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(pans, 0);
    script.TapAt({500, 500});  // above the tray: the room
    script.PanFromTo({500, 700}, {100, 700}, 10);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(pans, 1);
}

TEST_P(UiBlocksGestures, PassThroughObjectsStillLetFingersThrough) {
    SetUpTray();
    // Listing the tray lifts the block for it: the same tap that gave 0 in the test above now
    // gives 1.
    GestureSet::Instance().passThroughObjects().emplace_back(tray->gameObject());
    script.TapAt({500, 100});
    EXPECT_EQ(taps, 1);
}

// Runs each test with false and true. The names end up in the test names, so they must be distinct
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EitherOrder, UiBlocksGestures, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "EventSystemFirst" : "GestureSetFirst"; });

}  // namespace
}  // namespace host
