// The puzzle's effects on the room scene's own objects: the puff sized to the filled deco, the pools of
// crosses and penalty texts reused as their lifetimes end, and the fireworks' order as the camera
// records it, frame by frame.
#include "game/Scripts/GamePlay/SceneController/Room/Effects/FillShadowGameEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/Scripts/Effect/CompleteGameFireworks.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/RoomEffectsBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/UIPopupTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "host/ui/Text.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo {
namespace {

using host::Vector3;

// Opens a room scene on a small map of three decos and plays its effects, either by filling a
// silhouette or by calling the effect methods directly. A pool keeps its items in one list: an
// item in use is active, one given back is inactive but still listed, so the active count and the
// list size together tell reuse from creation. Time passes only through stepped frames, 60 to the
// second, and each lifetime is checked shortly before and after its end. Deco() writes the Info
// field as JSON text inside a JSON string, hence the doubled escapes.
std::string Deco(int id, const std::string& position) {
    return "{\"Info\": \"{\\\"Id\\\":" + std::to_string(id) + "}\", \"Position\": " + position + "}";
}
// Table and rug on the floor of a 6 x 6 room, the vase on the table.
const std::string kMap = "{\"0\": [{\"Size\": {\"X\": 6, \"Y\": 6, \"Z\": 1}}], \"1\": [" +
                         Deco(7101, R"({"X": 1, "Y": 1})") + ", " + Deco(7103, R"({"X": 3, "Y": 3})") +
                         "], \"2\": [" + Deco(7102, R"({"X": 1, "Y": 1, "Z": 1})") + "]}";

class FillShadowGameEffectTest : public testing::RoomSceneFixture {
protected:
    FillShadowGameEffectTest() {
        host::Screen::SetResolution(540, 960);
        LoadDecoTables();
        WriteDecoBundles();
        // The map flag and the build callback must be set before OpenRoom, because the scene is
        // built during the change that follows.
        loadMap = true;
        // The callback picks up the effect objects as the scene is built; the tests rely on
        // RunChange having finished so that these references are filled.
        onBuild = [this](const RoomSceneBuilder::Objects& o) {
            effects = o.effects;
            fireworks = o.fireworks;
            bound = o.screenBound;
        };
        OpenRoom(UISceneRoom::Param(101, kMap));
        RunChange();
    }
    // Rounds to the nearest frame, so a float just below a whole number does not lose one: 1.1 s
    // is 66 frames.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
    // Counts items by their own active switch, whatever the state of their parents. Empty entries
    // count as zero.
    static int Active(const FillShadowGameEffect::Pool& pool) {
        int active = 0;
        for (const auto& item : pool.allObjs()) active += item && item->gameObject()->activeSelf();
        return active;
    }
    // Returns a reference into the loaded list, not a copy. An unknown id throws, so the test
    // stops with that id in the message.
    const QLXDecoShadow& Loaded(int id) const {
        for (const QLXDecoShadow& s : *loaded)
            if (s.Id == id) return s;
        throw std::runtime_error("no silhouette " + std::to_string(id));
    }

    host::Ref<FillShadowGameEffect> effects;
    host::Ref<CompleteGameFireworks> fireworks;
    host::Ref<FillShadowGameScreenBound> bound;
};

TEST(PuffScale, GrowsByAFifthForEachUnitOfAverageSideAboveTwo) {
    // A floor deco uses its two ground sides: 4 x 4 averages 4 and gives 1 + 0.2 * (4 - 2) = 1.4,
    // and 3 x 2 averages 2.5 and gives 1.1. An average below two does not shrink the puff, so 1 x
    // 1 stays at 1. On a wall the sides 2 and 4 average 3 and give 1.2, while the same deco on the
    // floor averages 1.5 and stays at 1.
    const struct {
        Vector3 size;
        bool wall;
        float scale;
    } cases[] = {
        {{1, 1, 1}, false, 1.0f},  {{2, 2, 1}, false, 1.0f}, {{4, 4, 1}, false, 1.4f},
        {{3, 2, 1}, false, 1.1f},  {{1, 2, 4}, true, 1.2f},  {{1, 2, 4}, false, 1.0f},  // a wall deco: its height
    };
    for (const auto& c : cases)
        EXPECT_NEAR(FillShadowGameEffect::PuffScale(c.size, c.wall), c.scale, 1e-5f)
            << c.size.x << "x" << c.size.y << "x" << c.size.z << (c.wall ? " on a wall" : "");
}

TEST_F(FillShadowGameEffectTest, AFillPuffsAtTheDecosCentreBottomForItsLifetime) {
    ASSERT_TRUE(effects);
    const FillShadowGameEffect::Pool* smoke = effects->SmokePool();
    ASSERT_TRUE(smoke);
    EXPECT_EQ(smoke->allObjs().size(), 2u) << "two made in advance";
    EXPECT_EQ(Active(*smoke), 0);

    const QLXDecoShadow& table = Loaded(7101);
    game->FillDecoShadow(&table);
    // Exactly one active item is required here, so the loop below is sure to find the puff.
    ASSERT_EQ(Active(*smoke), 1);
    host::Transform* puff = nullptr;
    for (const auto& item : smoke->allObjs())
        if (item->gameObject()->activeSelf()) puff = item.Get();
    // The deco knows its centre bottom in isometric coordinates; the puff lies in world space, so
    // the point is converted before the two are compared.
    const host::Vector2 at = IsoWorld::IsoToWorld(Loaded(7101).Deco()->CenterBottomIsoPosition());
    EXPECT_NEAR(puff->position().x, at.x, 1e-4f);
    EXPECT_NEAR(puff->position().y, at.y, 1e-4f);
    EXPECT_EQ(puff->position().z, 0.0f);
    EXPECT_EQ(puff->localScale(), Vector3(1, 1, 1)) << "a 2 x 1 table";
    // The lifetime of 1.2 s is 72 frames: the puff is still there after 66 and gone after 78.
    Seconds(1.1f);
    EXPECT_EQ(Active(*smoke), 1);
    Seconds(0.2f);
    EXPECT_EQ(Active(*smoke), 0) << "given back after 1.2 s";
    EXPECT_EQ(smoke->allObjs().size(), 2u);
}

TEST_F(FillShadowGameEffectTest, APuffForADecoWithoutItsRowLogsAndShowsNothing) {
    // A copy of a real silhouette with only the id changed: its deco stays usable, the table
    // lookup alone fails, and the loaded list is untouched.
    QLXDecoShadow unknown = Loaded(7103);
    unknown.Id = 99;
    effects->ShowEffectFitShadow(unknown);
    EXPECT_TRUE(log->Contains("null deco record 99"));
    EXPECT_EQ(Active(*effects->SmokePool()), 0);
}

TEST_F(FillShadowGameEffectTest, ThreeCrossesWithinTheirLifetimeUseThePreloadedOneAndTwoNewThenAreReused) {
    const FillShadowGameEffect::Pool* crosses = effects->WrongTapPool();
    ASSERT_TRUE(crosses);
    ASSERT_EQ(crosses->allObjs().size(), 1u);
    // Remembered so that the first call can be shown to take this very cross and not a new one.
    const host::Transform* preloaded = crosses->allObjs()[0].Get();
    effects->ShowWrongTapMarkPenalty({1, 2, 0});
    EXPECT_TRUE(preloaded->gameObject()->activeSelf()) << "the preloaded cross first";
    EXPECT_EQ(preloaded->position(), Vector3(1, 2, 0));
    EXPECT_EQ(preloaded->localScale(), Vector3(0.7f, 0.7f, 0.7f));
    Seconds(1.0f);
    effects->ShowWrongTapMarkPenalty({2, 2, 0});
    effects->ShowWrongTapMarkPenalty({3, 2, 0});
    // The preloaded cross is still in use, so each of the two later calls had to create its own: 1
    // + 2 = 3.
    EXPECT_EQ(crosses->allObjs().size(), 3u);
    EXPECT_EQ(Active(*crosses), 3);
    // The first cross is now 3.6 s old and past its 3.5 s, while the other two are only 2.6 s old.
    // One more second brings those to 3.6 s as well.
    Seconds(2.6f);
    EXPECT_EQ(Active(*crosses), 2) << "the first is back 3.5 s after it came";
    Seconds(1.0f);
    EXPECT_EQ(Active(*crosses), 0);
    // Three at once need every item of the pool, so an unchanged size of three shows that all were
    // reused.
    for (int i = 0; i < 3; ++i) effects->ShowWrongTapMarkPenalty({0, 0, 0});
    EXPECT_EQ(crosses->allObjs().size(), 3u) << "reused";
}

TEST_F(FillShadowGameEffectTest, APenaltyTextShowsItsCostAndLivesUntilItsRiseIsOver) {
    effects->SetupTimePopupEffect(5);
    const FillShadowGameEffect::Pool* texts = effects->TimePopupPool();
    ASSERT_TRUE(texts);
    ASSERT_EQ(texts->allObjs().size(), 3u);
    for (const auto& item : texts->allObjs()) EXPECT_EQ(item->gameObject()->GetComponent<UIPopupTimer>()->Cost(), 5);
    // The cost passed with the call replaces the 5 from the setup on the text that is shown.
    effects->ShowTimePopup({1, 1, 0}, 7);
    host::Transform* shown = nullptr;
    for (const auto& item : texts->allObjs())
        if (item->gameObject()->activeSelf()) shown = item.Get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->gameObject()->GetComponent<UIPopupTimer>()->Cost(), 7);
    EXPECT_EQ(shown->localScale(), Vector3(0.7f, 0.7f, 0.7f));
    EXPECT_EQ(shown->position(), Vector3(1, 1, 0));
    const host::Text* text = shown->gameObject()->GetComponentInChildren<host::Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "-7s");
    Seconds(UIPopupTimer::kRiseSeconds + 0.05f);
    EXPECT_TRUE(shown->gameObject()->activeSelf()) << "still there when its rise is over";
    EXPECT_GT(text->transform()->position().y, 1.0f) << "risen";
    // Together with the wait above this comes to the full lifetime plus 0.05 s, just past the
    // moment when the text is given back.
    Seconds(RoomEffectsBuilder::kTimePopupSeconds - UIPopupTimer::kRiseSeconds);
    EXPECT_FALSE(shown->gameObject()->activeSelf());
}

TEST_F(FillShadowGameEffectTest, AnEndOfRoomOfNoTypeShowsNothingAndNeverCallsBack) {
    int called = 0;
    effects->ShowEffectCompleteARoom(CompleteGameEffectType::None, [&] { ++called; });
    // Twice the one second after which the fireworks call back, so a callback that was merely late
    // would show up too.
    Seconds(2.0f);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(fireworks->gameObject()->activeSelf()) << "off since the effects were made";
}

TEST_F(FillShadowGameEffectTest, TheFireworksTurnTheRoomBackZoomOutBurstRiseAndCallBackInThatOrder) {
    ASSERT_TRUE(fireworks && bound && panZoom && areaManager);
    // The room is turned away and zoomed to half the fit, so that turning back and zooming out are
    // real changes the effect has to make.
    areaManager->SetWorldDirect(1);
    bound->Rotate();
    panZoom->SetZoom(bound->FitCameraSize() * 0.5f);
    const float fit = bound->FitCameraSize();
    int called = 0;
    effects->ShowEffectCompleteARoom(CompleteGameEffectType::Fireworks, [&] { ++called; });
    EXPECT_TRUE(fireworks->gameObject()->activeSelf());
    EXPECT_FALSE(fireworks->Fireworks()->activeSelf()) << "the bursts wait";
    EXPECT_EQ(areaManager->WorldDirect(), 0) << "back to the first side";
    // Read after the effect has turned the room back, so it is the centre of the first side, the
    // one the fireworks are placed on.
    const host::Vector2 centre = bound->WorldCenterPosition();
    EXPECT_EQ(fireworks->transform()->position(), Vector3(centre.x, centre.y, 0));

    // The first frame of each step: the zoom at the fit, the bursts with the camera locked, the camera
    // above the centre, the callback.
    int zoomed = 0, burst = 0, risen = 0, back = 0;
    // Frames count from 1, which leaves 0 to mean "not seen yet"; a step that never happens stays
    // at 0 and fails its range below. Each step keeps only its first frame.
    for (int frame = 1; frame <= 90; ++frame) {
        Frame();
        const Vector3 at = panZoom->transform()->position();
        if (!zoomed && std::fabs(panZoom->Zoom() - fit) < 1e-3f) zoomed = frame;
        if (!burst && fireworks->Fireworks()->activeSelf()) {
            burst = frame;
            EXPECT_FALSE(panZoom->EnableMoveArea);
            EXPECT_TRUE(panZoom->IsLockedPan);
        }
        // The camera's flight ends one unit above the room's centre, with x unchanged from the
        // centre.
        if (!risen && std::fabs(at.x - centre.x) < 1e-3f && std::fabs(at.y - (centre.y + 1)) < 1e-3f) risen = frame;
        if (!back && called) back = frame;
    }
    EXPECT_NEAR(zoomed, 30, 2) << "zoomed out in 0.5 s";
    EXPECT_NEAR(burst, 30, 2) << "the bursts after 500 ms";
    // Both ranges run from 28 to 32, so they alone would let the bursts come before the zoom has
    // ended.
    EXPECT_GE(burst, zoomed);
    EXPECT_NEAR(risen, 60, 2) << "a 0.5 s flight";
    EXPECT_NEAR(back, 60, 2) << "the callback 500 ms later";
    // The ranges alone would accept a burst at 32 and a callback at 58, only 26 frames apart; this
    // asks for nearly the full 30.
    EXPECT_GE(back, burst + 28);
    // The loop runs on for about half a second after the callback, so a second call in that time
    // would be counted.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(panZoom->IsLockedPan) << "the camera stays locked";
    const auto* sky = fireworks->SkyBox();
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->transform()->localScale().z, 0.0f);
}

}  // namespace
}  // namespace velmo
