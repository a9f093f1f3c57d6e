/*
 * Plays jumps on an inactive "Coin" object and checks its position, its active flag and the count
 * of completions as simulated time passes. The fixture builds the object and sets a one-second
 * duration, and a test then sets further fields before calling Play or activating the object.
 * Frames(n, 0.1) moves the clock by n tenths of a second, so the frame counts are chosen to fall
 * clearly before or after the delay and the end of the jump. The camera tests add a world camera
 * and a UI camera with different scales, to show how an end point is carried from one to the
 * other.
 */
#include "kit/Utils/UI/TransformDoJump.h"

#include <gtest/gtest.h>

#include "host/core/GameObject.h"
#include "host/core/LogType.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {
namespace {

using host::GameObject;
using host::Vector3;
using Type = TransformDoJump::DoJumpType;

// The end of a jump is computed in floats, so it is compared to a thousandth of a unit. Points
// that a jump has not yet moved are compared exactly instead.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class TransformDoJumpTest : public host::testing::EngineTest {
protected:
    TransformDoJumpTest() {
        GameObject* go = GameObject::Create("Coin");
        jump = go->AddComponent<TransformDoJump>();
        // The tests start from an inactive object, so a true Active() after Play proves that Play
        // did the activation.
        go->SetActive(false);
        jump->Duration = 1.0f;
        jump->OnComplete += [this] { ++completed; };
    }
    Vector3 Where() const { return jump->transform()->position(); }
    bool Active() const { return jump->gameObject()->activeSelf(); }
    // Main camera: 100 px a unit about the origin; UI camera: 1 px a unit about (500, 500).
    void MakeCameras(bool withUiManager = true) {
        // 1000 pixels at 100 a unit make the main camera's view ten units high. The UI camera's
        // orthographic size is half its height, so 500 gives 1000 units over the same 1000 pixels.
        host::Screen::SetResolution(1000, 1000);
        auto* main = GameObject::Create("Main")->AddComponent<host::Camera>();
        main->SetMain(true);
        main->transform()->SetPosition({0, 0, -10});
        auto* ui = GameObject::Create("UICam")->AddComponent<host::Camera>();
        ui->SetOrthographicSize(500);
        ui->transform()->SetPosition({500, 500, -10});
        if (withUiManager) GameObject::Create("UI Root")->AddComponent<tarn::ui::UIManager>()->UICamera = ui;
    }

    TransformDoJump* jump = nullptr;
    int completed = 0;
};

TEST_F(TransformDoJumpTest, StartsWithItsDefaults) {
    TransformDoJump fresh;
    EXPECT_EQ(fresh.Type, Type::UIToUI);
    EXPECT_EQ(fresh.Offset, Vector3(0, 0, 0));
    EXPECT_EQ(fresh.Duration, 0.0f);
    EXPECT_EQ(fresh.Delay, 0.0f);
    EXPECT_EQ(fresh.jumpPower, 1.0f);
    EXPECT_EQ(fresh.jumpNumber, 1);
    EXPECT_EQ(fresh.jumpEase, host::Ease::Linear);
    EXPECT_FALSE(fresh.autoPlay);
    EXPECT_TRUE(fresh.inactiveAfterPlay);
}

// Four frames reach 0.4 s, still inside the 0.5 s delay. Thirteen more reach 1.7 s, past the 1.5 s
// that delay and duration take together. The offset is added to the end: (5, 1) + (0, 1) = (5, 2).
TEST_F(TransformDoJumpTest, JumpsAfterItsDelayToTheOffsetEndThenDeactivatesAndCompletes) {
    jump->Delay = 0.5f;
    jump->Offset = {0, 1, 0};
    jump->Play({1, 1, 0}, {5, 1, 0});
    EXPECT_TRUE(Active());
    EXPECT_EQ(Where(), Vector3(1, 1, 0));
    Frames(4, 0.1);
    EXPECT_EQ(Where(), Vector3(1, 1, 0)) << "still waiting";
    Frames(13, 0.1);
    ExpectNear(Where(), {5, 2, 0});
    EXPECT_FALSE(Active());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(jump->RunningJump().IsActive());
}

// With just one of the two transforms set, Play leaves the object inactive. Once both are set it
// runs, and clearing inactiveAfterPlay keeps the object active at the end.
TEST_F(TransformDoJumpTest, PlayWithoutBothTransformsDoesNothing) {
    jump->FromTrans = GameObject::Create("From")->transform();
    jump->Play();
    EXPECT_FALSE(Active());
    jump->ToTrans = GameObject::Create("To")->transform();
    jump->ToTrans->SetPosition({3, 0, 0});
    jump->inactiveAfterPlay = false;
    jump->Play();
    Frames(12, 0.1);
    EXPECT_TRUE(Active());
    ExpectNear(Where(), {3, 0, 0});
    EXPECT_EQ(completed, 1);
}

// The second Play comes 0.5 s into the first jump. After another 0.5 s the first would have ended,
// so a count of zero there shows it was dropped silently; the one completion belongs to the
// restart.
TEST_F(TransformDoJumpTest, ARestartRaisesNothingForTheStoppedJump) {
    jump->Play({0, 0, 0}, {4, 0, 0});
    Frames(5, 0.1);
    jump->Play({-2, 0, 0}, {4, 0, 0});
    EXPECT_EQ(Where(), Vector3(-2, 0, 0));
    Frames(5, 0.1);
    EXPECT_EQ(completed, 0);
    Frames(7, 0.1);
    EXPECT_EQ(completed, 1);
}

// The fifteen frames would be enough to finish the jump, so the exact equality shows that no late
// step still moves the object.
TEST_F(TransformDoJumpTest, DeactivationStopsTheJumpWithoutCompleting) {
    jump->Play({0, 0, 0}, {4, 0, 0});
    Frames(3, 0.1);
    jump->gameObject()->SetActive(false);
    const Vector3 stoppedAt = Where();
    Frames(15, 0.1);
    EXPECT_EQ(Where(), stoppedAt);
    EXPECT_EQ(completed, 0);
}

// Both transforms and autoPlay must be in place before the activation, because that is what starts
// the automatic jump.
TEST_F(TransformDoJumpTest, AutoPlayJumpsOnceOnActivation) {
    jump->autoPlay = true;
    jump->FromTrans = GameObject::Create("From")->transform();
    jump->ToTrans = GameObject::Create("To")->transform();
    jump->ToTrans->SetPosition({2, 0, 0});
    jump->gameObject()->SetActive(true);
    EXPECT_TRUE(jump->RunningJump().IsActive());
    Frames(12, 0.1);
    EXPECT_EQ(completed, 1);
    // Play of an inactive object activates it without a second, automatic jump.
    jump->Play({0, 0, 0}, {1, 0, 0});
    Frames(12, 0.1);
    EXPECT_EQ(completed, 2);
}

// Screen pixels are the common ground of the two cameras. World point (1, 2) lies at pixel (500 +
// 100, 500 + 200) = (600, 700), and the UI camera shows UI point (600, 700) at that same pixel.
// The conversion must therefore give (1, 2) one way and (600, 700) the other, while RealToReal
// leaves the end as it is.
TEST_F(TransformDoJumpTest, CarriesTheEndAcrossCamerasThroughTheScreen) {
    MakeCameras();
    jump->Type = Type::RealToUI;  // the end is a UI point
    jump->Play({0, 0, 0}, {600, 700, 0});
    Frames(12, 0.1);
    ExpectNear(Where(), {1, 2, 0});

    jump->Type = Type::UIToReal;  // the end is a world point
    jump->Play({0, 0, 0}, {1, 2, 0});
    Frames(12, 0.1);
    ExpectNear(Where(), {600, 700, 0});

    jump->Type = Type::RealToReal;
    jump->Play({0, 0, 0}, {1, 2, 0});
    Frames(12, 0.1);
    ExpectNear(Where(), {1, 2, 0});
}

// The UI camera object exists here, but no UIManager points to it. The error is read before the
// first frame, so it must come from Play itself, and the jump still runs to its raw end point.
TEST_F(TransformDoJumpTest, WithoutAUICameraItLogsAndJumpsUnconverted) {
    MakeCameras(false);
    jump->Type = Type::UIToReal;
    jump->Play({0, 0, 0}, {1, 2, 0});
    EXPECT_EQ(log->Texts(host::LogType::Error),
              std::vector<std::string>{
                  "TransformDoJump Coin: no UI camera; the jump ends at the unconverted point"});
    Frames(12, 0.1);
    ExpectNear(Where(), {1, 2, 0});
}

}  // namespace
}  // namespace velmo
