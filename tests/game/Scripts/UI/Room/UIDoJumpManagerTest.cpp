/*
 * Checks the flight of an item from one place on screen to another, and the panel that blocks
 * input meanwhile. Play takes a pooled group of jumps, holds the blocker, and after duration plus
 * delay runs the grant and then gives its hold back. The wait is timed apart from the group and
 * the scene, so the grant arrives even when both are gone. Time is stepped by hand in 10 ms
 * frames, so the checks sit just before and just after a due moment.
 */
#include "game/Scripts/UI/Room/UIDoJumpManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/UI/Room/UIDoJump.h"
#include "game/Scripts/UI/Room/UIDoJumpGroup.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/Utils/ObjectPool/VelmoObjectPool.h"
#include "tests/host/ui/UiTest.h"

namespace velmo {
namespace {

// The room's fly-in and blocker on a 1000 x 800 screen, seen by a camera of its own.
class FlyIn : public host::testing::UiTest {
protected:
    // The canvas comes first because the manager, the blocker and both end points are built
    // beneath it. Creating the manager and the blocker also makes them the ones that Instance()
    // returns.
    FlyIn() : canvas(MakeCanvas()) {
        camera = host::GameObject::Create("Camera")->AddComponent<host::Camera>();
        jumps = UIDoJumpManager::Create(canvas->transform());
        blocker = UIInputBlockingPanel::Create(canvas->transform());
        from = MakeImage(canvas, "From", 100, 100, 50, 50)->rectTransform();
        to = MakeImage(canvas, "To", 800, 600, 50, 50)->rectTransform();
        Frame();
    }
    UIDoJumpManager::PathSetting Path(ItemType type = ItemType::Coin) {
        return {QLXItem(type, "1", 50), from, to, camera};
    }
    // Steps real time in frames of 10 ms.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 100 + 0.5), 0.01); }
    // Tells the two types apart by their jumps: more than one counts as Multiply, anything else as
    // Single. The first match wins, so with several flights of one type under way the result is
    // not tied to a certain one. Null if none matches.
    UIDoJumpGroup* ActiveGroup(UIDoJumpManager::Type type) const {
        for (auto* group : host::GameObject::FindObjectsOfType<UIDoJumpGroup>()) {
            const bool multi = group->Jumps().size() > 1;
            if (multi == (type == UIDoJumpManager::Type::Multiply)) return group;
        }
        return nullptr;
    }

    host::Canvas* canvas;
    host::Camera* camera;
    UIDoJumpManager* jumps;
    UIInputBlockingPanel* blocker;
    host::RectTransform* from;
    host::RectTransform* to;
};

TEST_F(FlyIn, TheSettingsAndThePanelHaveTheirDefaults) {
    const UIDoJumpManager::JumpSetting setting;
    EXPECT_FLOAT_EQ(setting.Duration, 0.8f);
    EXPECT_FLOAT_EQ(setting.Delay, 0);
    EXPECT_FLOAT_EQ(setting.Power, 1);
    EXPECT_EQ(setting.Number, 1);
    EXPECT_EQ(setting.Ease, host::Ease::Linear);
    EXPECT_FLOAT_EQ(jumps->defaultDuration, 0.8f);
    EXPECT_FLOAT_EQ(blocker->autoHideTime, 7);
    EXPECT_FALSE(blocker->IsBlocking());
    EXPECT_EQ(UIInputBlockingPanel::Instance(), blocker);
    EXPECT_EQ(UIDoJumpManager::Instance(), jumps);
}

TEST_F(FlyIn, WithoutSettingsTheGrantRunsAfterPointEightSecondsAndThenInputIsFree) {
    // Records the blocker's state at each grant, so a single vector shows how often the grant ran
    // and that input was still blocked then.
    std::vector<bool> blockedAtGrant;
    jumps->Play(UIDoJumpManager::Type::Single, Path(), [&] { blockedAtGrant.push_back(blocker->IsBlocking()); });
    EXPECT_TRUE(blocker->IsBlocking());
    // 78 frames reach 780 ms and four more reach 820 ms, which brackets the default 800 ms.
    Seconds(0.78);
    EXPECT_TRUE(blockedAtGrant.empty());
    Seconds(0.04);
    EXPECT_EQ(blockedAtGrant, std::vector<bool>{true});  // the grant comes before the unblock
    EXPECT_FALSE(blocker->IsBlocking());
}

TEST_F(FlyIn, TheWaitIsDurationPlusDelayInWholeMillisecondsNotTheTweensEnd) {
    int grants = 0;
    UIDoJumpManager::JumpSetting setting;
    setting.Duration = 0.5f;
    setting.Delay = 0.2505f;  // 750 ms
    setting.Number = 2;
    setting.Power = 40;
    jumps->Play(UIDoJumpManager::Type::Multiply, Path(), [&] { ++grants; }, setting);
    // Fetched right after Play, while the group is still out of its pool.
    UIDoJumpGroup* group = ActiveGroup(UIDoJumpManager::Type::Multiply);
    ASSERT_NE(group, nullptr);
    // Every jump of the group must get the settings, not just the first.
    for (const auto& jump : group->Jumps()) {
        EXPECT_FLOAT_EQ(jump->duration, 0.5f);
        EXPECT_EQ(jump->number, 2);
        EXPECT_FLOAT_EQ(jump->power, 40);
    }
    // 0.5 s plus 0.2505 s is 750.5 ms, of which 750 whole milliseconds count. 74 frames stop at
    // 740 ms, two more at 760 ms.
    Seconds(0.74);
    EXPECT_EQ(grants, 0);
    Seconds(0.02);
    EXPECT_EQ(grants, 1);
}

TEST_F(FlyIn, AJumpShowsTheItemFliesFromStartToEndAndReturnsItsGroupToThePool) {
    jumps->Play(UIDoJumpManager::Type::Single, Path(ItemType::Energy), nullptr);
    UIDoJumpGroup* group = ActiveGroup(UIDoJumpManager::Type::Single);
    ASSERT_NE(group, nullptr);
    // The pointer stays usable after the landing because the group goes back to its pool and is
    // not destroyed.
    UIDoJump* jump = group->Jumps()[0].Get();
    EXPECT_TRUE(jump->gameObject()->activeSelf());
    EXPECT_EQ(jump->Item()->ItemInfo()->Type, ItemType::Energy);
    EXPECT_TRUE(jump->ItemText()->activeSelf());

    const auto screenOf = [&](host::RectTransform* r) {
        const host::Vector3 p = camera->WorldToScreenPoint(r->position());
        return host::Vector2(p.x, p.y);
    };
    host::Vector2 start, end;
    // Both ends go through the jump's own conversion, so the test compares positions in the same
    // canvas space that the flight uses.
    ASSERT_TRUE(jump->ScreenToCanvas(screenOf(from), start));
    ASSERT_TRUE(jump->ScreenToCanvas(screenOf(to), end));
    auto* rect = static_cast<host::RectTransform*>(jump->transform());
    // No frame has run since Play, so the item must already stand at its start.
    EXPECT_NEAR(rect->anchoredPosition().x, start.x, 0.5f);
    // 50 ms more than the default duration, enough for the flight to end and the group to be
    // returned.
    Seconds(0.85);
    EXPECT_NEAR(rect->anchoredPosition().x, end.x, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition().y, end.y, 0.5f);
    EXPECT_FALSE(jump->gameObject()->activeSelf());
    EXPECT_FALSE(group->gameObject()->activeSelf());  // back in its pool

    // A coin hides the energy text; the pooled group is used again.
    jumps->Play(UIDoJumpManager::Type::Single, Path(ItemType::Coin), nullptr);
    // The same pointer as before proves the reuse; the energy text shown by the first flight must
    // not carry over to the coin.
    EXPECT_EQ(ActiveGroup(UIDoJumpManager::Type::Single), group);
    EXPECT_TRUE(group->gameObject()->activeSelf());
    EXPECT_FALSE(jump->ItemText()->activeSelf());
}

TEST_F(FlyIn, APaymentFliesAsMinusItsAmountBesideTheBareIconAndAGainKeepsItsPlus) {
    struct Case {
        const char* name;
        int count;
        const char* sign;
        const char* quantity;
    };
    // A payment shows the true minus sign U+2212 with the amount and leaves the quantity empty,
    // while a gain shows a plus and has the amount in the quantity, x5.
    for (const Case& c : {Case{"a payment of five energy", -5, "\u22125", ""}, Case{"a gain of five", 5, "+", "x5"}}) {
        SCOPED_TRACE(c.name);
        jumps->Play(UIDoJumpManager::Type::Single, {QLXItem(ItemType::Energy, "3", c.count), from, to, camera}, nullptr);
        UIDoJump* jump = ActiveGroup(UIDoJumpManager::Type::Single)->Jumps()[0].Get();
        ASSERT_TRUE(jump->ItemText()->activeSelf());
        EXPECT_EQ(jump->ItemText()->GetComponent<host::Text>()->text(), c.sign);
        EXPECT_EQ(jump->Item()->QuantityText()->text(), c.quantity) << "never \"x-5\"";
        // Lets this flight land, so that the next case finds one active group and starts from a
        // reused one.
        Seconds(0.85);
    }
}

TEST_F(FlyIn, ScreenPointsBecomeCanvasPositionsByTheCanvasToScreenRatio) {
    jumps->Play(UIDoJumpManager::Type::Single, Path(), nullptr);
    UIDoJump* jump = ActiveGroup(UIDoJumpManager::Type::Single)->Jumps()[0].Get();
    auto* rect = static_cast<host::RectTransform*>(jump->transform());
    // On the 1000 x 800 canvas this anchor lies at (500, 200), so the screen point (200, 400)
    // becomes (-300, 200). Different fractions per axis would expose swapped axes.
    rect->SetAnchorMin({0.5f, 0.25f});
    host::Vector2 anchored;
    // The canvas is the screen's size here: W / w = H / h = 1.
    ASSERT_TRUE(jump->ScreenToCanvas({200, 400}, anchored));
    EXPECT_EQ(anchored, host::Vector2(200 - 1000 * 0.5f, 400 - 800 * 0.25f));
}

TEST_F(FlyIn, AScreenWithoutSizeLandsTheItemAtItsEndAndLogsOnce) {
    // With a width and height of zero the canvas to screen ratio has no value, so no flight path
    // can be worked out. The grants must come all the same.
    host::Screen::SetResolution(0, 0);
    int grants = 0;
    for (int i = 0; i < 2; ++i) jumps->Play(UIDoJumpManager::Type::Single, Path(), [&] { ++grants; });
    Seconds(0.9);
    EXPECT_EQ(grants, 2);
    int landed = 0;
    // rfind with position 0 tests for a prefix. Two plays may leave just one such line.
    for (const std::string& line : log->Texts()) landed += line.rfind("UIDoJump:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(blocker->IsBlocking());
}

TEST_F(FlyIn, AnOverlappingFlyInDoesNotLiftAHeldBlock) {
    blocker->Show(false);  // the lose sequence holds input
    int grants = 0;
    jumps->Play(UIDoJumpManager::Type::Single, Path(), [&] { ++grants; });
    // One second lies past the grant at 0.8 s and well short of the automatic release at 7 s, so
    // what still blocks is the hold taken by hand.
    Seconds(1);
    EXPECT_EQ(grants, 1);
    EXPECT_TRUE(blocker->IsBlocking());
    blocker->Hide();
    EXPECT_FALSE(blocker->IsBlocking());
}

TEST_F(FlyIn, TheGrantArrivesAfterItsSceneIsGone) {
    int grants = 0;
    jumps->Play(UIDoJumpManager::Type::Single, Path(), [&] { ++grants; });
    // Manager, blocker and end points all lie under this canvas and go with it in the next frame.
    // The pointers to them must not be used after that, hence the static check.
    host::Object::Destroy(canvas->gameObject());
    Frame();
    EXPECT_FALSE(UIInputBlockingPanel::IsInstanceValid());
    Seconds(1);
    EXPECT_EQ(grants, 1);
}

// ---- the blocker ----

TEST_F(FlyIn, TheBlockerShowsItsIconOnlyWhenAskedAndHidesBoth) {
    // Relies on the order of the children: the blocking image first, the icon second.
    host::GameObject* image = blocker->transform()->GetChild(0)->gameObject();
    host::GameObject* icon = blocker->transform()->GetChild(1)->gameObject();
    EXPECT_FALSE(image->activeSelf());
    EXPECT_FALSE(icon->activeSelf());
    blocker->Show(false);
    EXPECT_TRUE(image->activeSelf());
    EXPECT_FALSE(icon->activeSelf());
    blocker->Hide();
    blocker->Show(true);
    EXPECT_TRUE(image->activeSelf());
    EXPECT_TRUE(icon->activeSelf());
    blocker->Hide();
    EXPECT_FALSE(image->activeSelf());
    EXPECT_FALSE(icon->activeSelf());
    blocker->Hide();  // nothing held: nothing to give back
    // An extra Hide must not push the count below zero, or the next Show would fail to block.
    EXPECT_EQ(blocker->Holds(), 0);
}

// Holds are timed one by one. The first Show is due at 7 s and the second, made at 5 s, at 12 s.
// At 7.05 s one hold is left, at 12.05 s none.
TEST_F(FlyIn, EachShowReleasesItselfAfterSevenSecondsAndNotALaterOne) {
    blocker->Show(false);
    Seconds(5);
    blocker->Show(false);
    Seconds(2.05);
    EXPECT_EQ(blocker->Holds(), 1);  // the first one's release
    EXPECT_TRUE(blocker->IsBlocking());
    Seconds(5);
    EXPECT_FALSE(blocker->IsBlocking());
}

TEST_F(FlyIn, ASecondBlockerOfTheSceneDestroysItself) {
    UIInputBlockingPanel* second = UIInputBlockingPanel::Create(canvas->transform());
    // The reference turns false once its object is destroyed, which the raw pointer could not
    // tell.
    host::Ref<UIInputBlockingPanel> ref(second);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(UIInputBlockingPanel::Instance(), blocker);
}

}  // namespace
}  // namespace velmo
