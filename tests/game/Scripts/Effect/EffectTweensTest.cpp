// The looks that run on tweens: the colour pulse, the glow pulse, the blink, the punch, the outlines, the
// token jump and the base of the end-of-room effects, each switched as a player's screen switches them:
// twice on, off without on, disabled while on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/Scripts/Effect/CompleteGameEffect.h"
#include "game/Scripts/Effect/ImageColorEffect.h"
#include "game/Scripts/Effect/OxGlintOutline.h"
#include "game/Scripts/Effect/SpriteGlowEffect.h"
#include "game/Scripts/Effect/SpriteOutlineEffect.h"
#include "game/Scripts/Effect/UIEffectManager.h"
#include "game/Scripts/Effect/UIGlyphBlinkEffect.h"
#include "game/Scripts/Effect/UIPunchScaleEffect.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/tween/Tweens.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "tests/host/ui/UiTest.h"

namespace velmo {
namespace {

using host::Color;
using host::Material;

// Waits are given in seconds and rounded to whole frames, so 0.5 s is 30 frames and 0.9 s is 54. A
// wait shorter than half a frame would round to no frame at all.
class EffectTweensTest : public host::testing::UiTest {
protected:
    // Seconds of game time, in frames of a sixtieth.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
    // The sprite wears a grey-scale material before an effect is added to it, so a test can tell a
    // restored material from the default one.
    host::SpriteRenderer* Renderer() {
        auto* spr = host::GameObject::Create("Sprite")->AddComponent<host::SpriteRenderer>();
        spr->SetMaterial(own);
        return spr;
    }
    const Material own = Material(Material::Effect::GreyScale);
};

// A linear pulse of one second moves a channel by 1/60, about 0.017, per frame. The 0.02 tolerance
// therefore forgives being one frame early or late, but not two.
void ExpectNear(const Color& a, const Color& b, const char* at) {
    EXPECT_NEAR(a.r, b.r, 0.02f) << at;
    EXPECT_NEAR(a.g, b.g, 0.02f) << at;
    EXPECT_NEAR(a.b, b.b, 0.02f) << at;
    EXPECT_NEAR(a.a, b.a, 0.02f) << at;
}

TEST_F(EffectTweensTest, TheColourPulseRunsToTheTargetAndBackAndStopsOnOffOrDisable) {
    host::Image* image = host::DefaultControls::CreateImage("Icon", MakeCanvas()->transform());
    auto* effect = image->gameObject()->AddComponent<ImageColorEffect>();
    EXPECT_EQ(effect->_originColor, Color::white()) << "the class default";
    EXPECT_EQ(effect->_targetColor, Color(0, 0, 1, 1));

    effect->SetEffect(false);  // off without on: nothing
    EXPECT_FALSE(effect->IsPulsing());
    effect->SetEffect(true);
    // The count is taken after the first on, so a second tween on the same colour would show up as
    // one more.
    const int tweens = host::Tweens::ActiveCount();
    effect->SetEffect(true);
    EXPECT_EQ(host::Tweens::ActiveCount(), tweens) << "on twice: one pulse";
    // From white to (0, 0, 1, 1) just red and green move: after half of the one-second run both
    // stand at 0.5, while blue and alpha stay at 1.
    Seconds(0.5f);
    ExpectNear(image->color(), {0.5f, 0.5f, 1, 1}, "halfway, linear");
    Seconds(0.5f);
    ExpectNear(image->color(), {0, 0, 1, 1}, "at the target after a second");
    Seconds(1.0f);
    ExpectNear(image->color(), Color::white(), "and back");
    // Off writes the origin colour itself, which is why the comparison after it is exact and not
    // within the tolerance.
    effect->SetEffect(false);
    EXPECT_FALSE(effect->IsPulsing());
    EXPECT_EQ(image->color(), Color::white());

    effect->SetEffect(true);
    // The pulse is left halfway, where the image is clearly not white, so the white found after
    // disabling must have been put back.
    Seconds(0.5f);
    effect->SetEnabled(false);
    EXPECT_FALSE(effect->IsShowing()) << "disabling clears the switch";
    EXPECT_FALSE(effect->IsPulsing());
    EXPECT_EQ(image->color(), Color::white()) << "and restores the colour";
}

TEST_F(EffectTweensTest, AnImageColourEffectWithoutItsImageLogsAndKeepsItsState) {
    auto* effect = host::GameObject::Create("Nothing")->AddComponent<ImageColorEffect>();
    // The component has no image beside it. The refused on is not remembered as showing.
    effect->SetEffect(true);
    EXPECT_FALSE(effect->IsShowing());
    EXPECT_TRUE(log->Contains("ImageColorEffect: no image"));
}

TEST_F(EffectTweensTest, TheGlowPulsesItsBrightnessAfterItsDelayAndADisabledGlowRefusesTheNextOn) {
    host::SpriteRenderer* spr = Renderer();
    auto* glow = spr->gameObject()->AddComponent<SpriteGlowEffect>();
    // The timeline from here: 0 to 0.5 s is the delay, at 1.5 s the pulse is at its target of 0.5,
    // and at 2.5 s it is back at 0. The material is drawn with 1 plus that value, so 0 gives 1.0
    // and 0.5 gives 1.5.
    glow->SetupEffect(true);
    EXPECT_EQ(spr->material().effect(), Material::Effect::Glow);
    EXPECT_FLOAT_EQ(spr->material().brightness(), 1.0f) << "0: the sprite unchanged";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(glow->CurBrightness(), 0.0f) << "still in its delay";
    Seconds(1.0f);
    EXPECT_NEAR(glow->CurBrightness(), 0.5f, 0.01f) << "at the target a second after the delay";
    EXPECT_NEAR(spr->material().brightness(), 1.5f, 0.01f);
    Seconds(1.0f);
    EXPECT_NEAR(glow->CurBrightness(), 0.0f, 0.01f) << "and back";
    // Off ends the pulse and also gives back the grey-scale material that the sprite wore before
    // the glow.
    glow->SetupEffect(false);
    EXPECT_EQ(spr->material(), own);
    EXPECT_FALSE(glow->IsPulsing());

    glow->SetupEffect(true);
    // Disabling ends the tween but clears neither the material nor the on state. This differs from
    // the colour pulse, which drops its switch when disabled.
    glow->SetEnabled(false);
    EXPECT_FALSE(glow->IsPulsing()) << "disabled: the pulse ends";
    EXPECT_EQ(spr->material().effect(), Material::Effect::Glow) << "the material stays";
    glow->SetEnabled(true);
    // The glow still counts as on, so this request is ignored and nothing pulses. An off has to
    // come first, and then the next on starts a new pulse.
    glow->SetupEffect(true);
    EXPECT_FALSE(glow->IsPulsing()) << "the state held: no new pulse";
    glow->SetupEffect(false);
    glow->SetupEffect(true);
    EXPECT_TRUE(glow->IsPulsing());
    EXPECT_FALSE(glow->IsRunning()) << "never changed by the component";
}

TEST_F(EffectTweensTest, TheBlinkRunsTheAlphaDownAndBackAndStopGivesTheColourBack) {
    auto* text = host::DefaultControls::CreateText("Clock", MakeCanvas()->transform());
    const Color red(1, 0, 0, 1);
    // With red at full alpha, a blink that touched another channel, or stopped at a wrong alpha,
    // would fail the exact comparison after StopEffect.
    text->SetColor(red);
    auto* blink = text->gameObject()->AddComponent<UIGlyphBlinkEffect>();
    blink->ShowEffect();
    // Counted after the first show, so that a second blink on the same text would raise the
    // number.
    const int tweens = host::Tweens::ActiveCount();
    blink->ShowEffect();
    EXPECT_EQ(host::Tweens::ActiveCount(), tweens) << "shown twice: one blink";
    // Alpha goes from 1 to 0 in one second and back in the next: 0.5 after 30 frames, 0 after 60,
    // 1 after 120.
    Seconds(0.5f);
    EXPECT_NEAR(text->color().a, 0.5f, 0.02f) << "linear";
    Seconds(0.5f);
    EXPECT_NEAR(text->color().a, 0.0f, 0.02f);
    Seconds(1.0f);
    EXPECT_NEAR(text->color().a, 1.0f, 0.02f);
    blink->StopEffect();
    EXPECT_FALSE(blink->IsBlinking());
    EXPECT_EQ(text->color(), red);

    auto* orphan = host::GameObject::Create("Nothing")->AddComponent<UIGlyphBlinkEffect>();
    orphan->ShowEffect();
    EXPECT_FALSE(orphan->IsShowing());
    EXPECT_TRUE(log->Contains("UIGlyphBlinkEffect: no text"));
}

TEST_F(EffectTweensTest, ThePunchRestartsOnEachEnableAndPutsTheOriginScaleBackOnDisable) {
    host::GameObject* box = host::DefaultControls::CreateUIObject("Box", MakeCanvas()->transform());
    // The scale of 3 is set before the component is added, to show that the punch does not take
    // the scale it finds as its origin: it swings about (1, 1, 1).
    box->transform()->SetLocalScale({3, 3, 3});
    auto* punch = box->AddComponent<UIPunchScaleEffect>();
    Frame();
    EXPECT_TRUE(punch->tween.IsActive());
    Seconds(0.1f);
    EXPECT_NE(box->transform()->localScale(), host::Vector3(1, 1, 1)) << "it swings";
    // A swing about 1 stays within 0.11 of it, whereas one about the old scale of 3 would be off
    // by about 2.
    EXPECT_LT(std::fabs(box->transform()->localScale().x - 1), 0.11f) << "about the origin scale, not the old one";
    // Stopped in mid-swing, where the scale has just been seen to differ from 1, so the exact
    // origin scale must come from the disable.
    punch->SetEnabled(false);
    EXPECT_EQ(box->transform()->localScale(), host::Vector3(1, 1, 1));
    EXPECT_FALSE(punch->tween.IsActive());
    punch->SetEnabled(true);
    EXPECT_TRUE(punch->tween.IsActive());
    Seconds(3.0f);
    EXPECT_TRUE(punch->tween.IsActive()) << "for ever";
}

TEST_F(EffectTweensTest, TheOutlinesSetTheirMaterialEveryTimeAndFollowTheirObject) {
    host::SpriteRenderer* spr = Renderer();
    auto* outline = spr->gameObject()->AddComponent<SpriteOutlineEffect>();
    outline->SetupEffect(true);
    EXPECT_EQ(spr->material().effect(), Material::Effect::Outline);
    // Another look replaces the outline while the effect still counts as on. The next on writes
    // the outline again, unlike the glow, which ignores a state it already holds.
    spr->SetMaterial(Material(Material::Effect::Locked));
    outline->SetupEffect(true);
    EXPECT_EQ(spr->material().effect(), Material::Effect::Outline) << "asked again, set again";
    // What comes back is the grey-scale material from before the first on, not the Locked one that
    // was put on in between.
    outline->SetupEffect(false);
    EXPECT_EQ(spr->material(), own);

    host::SpriteRenderer* other = Renderer();
    // Adding the component is enough to draw the outline; no switch is called.
    auto* glint = other->gameObject()->AddComponent<OxGlintOutline>();
    EXPECT_EQ(other->material().effect(), Material::Effect::Outline) << "enabled";
    glint->SetColor({0, 1, 0, 1});
    EXPECT_EQ(other->material().outlineColor(), Color(0, 1, 0, 1));
    // Disabling sets the default material here, so the grey-scale one is not given back as
    // SpriteOutlineEffect does.
    glint->SetEnabled(false);
    EXPECT_EQ(other->material(), Material()) << "the default material";
}

// Sets up two tokens, an input blocker and a manager under one canvas, with start and target
// points far apart so that landing on the target can be told from staying put. There is no energy
// token, which the tests use as the missing one.
class TokenJumpTest : public EffectTweensTest {
protected:
    TokenJumpTest() {
        canvas = MakeCanvas();
        blocker = UIInputBlockingPanel::Create(canvas->transform());
        auto token = [this](const char* name) {
            return host::DefaultControls::CreateUIObject(name, canvas->transform())->AddComponent<UIEffectJumpObject>();
        };
        coin = token("Coin");
        gem = token("Gem");
        host::GameObject* go = host::GameObject::Create("Effects");
        // The object stays inactive while the manager is added and given its tokens, so they are
        // in place before it becomes active.
        go->SetActive(false);
        manager = go->AddComponent<UIEffectManager>();
        manager->SetTokens(coin, gem, nullptr);
        go->SetActive(true);
        from = static_cast<host::RectTransform*>(host::DefaultControls::CreateUIObject("From", canvas->transform())->transform());
        to = static_cast<host::RectTransform*>(host::DefaultControls::CreateUIObject("To", canvas->transform())->transform());
        from->SetAnchoredPosition({-200, -100});
        to->SetAnchoredPosition({300, 200});
        Frame();
    }
    host::Canvas* canvas = nullptr;
    UIInputBlockingPanel* blocker = nullptr;
    UIEffectJumpObject* coin = nullptr;
    UIEffectJumpObject* gem = nullptr;
    UIEffectManager* manager = nullptr;
    host::RectTransform* from = nullptr;
    host::RectTransform* to = nullptr;
};

TEST_F(TokenJumpTest, ATokenJumpsOnceWithInputBlockedAndASecondRequestInTheAirIsDropped) {
    EXPECT_FALSE(coin->gameObject()->activeSelf()) << "tokens start off";
    int landed = 0;
    // The jump takes one hold on the blocker and releases it on landing, so Holds goes from 0 to 1
    // and back to 0.
    manager->ShowEffectMoveJumpObject(UIEffectManager::JumpEffectType::Coin, {from, to, {}}, [&] { ++landed; }, "+5", {});
    EXPECT_TRUE(coin->IsJumping);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_EQ(blocker->Holds(), 1);
    // This request brings a callback of its own. The count of one landing below shows that the
    // callback of a dropped request is not run.
    manager->ShowEffectMoveJumpObject(UIEffectManager::JumpEffectType::Coin, {from, to, {}}, [&] { ++landed; }, "", {});
    EXPECT_EQ(blocker->Holds(), 1) << "the dropped request blocks nothing";
    // The flight is over within these 54 frames; the token is then switched off, but its position
    // still tells where it landed.
    Seconds(0.9f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(coin->IsJumping);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_EQ(blocker->Holds(), 0);
    EXPECT_NEAR(coin->transform()->position().x, to->position().x, 0.01f) << "it landed on the target";
}

TEST_F(TokenJumpTest, AJumpOfAnotherTypeOrWithoutItsTokenLogsOrDropsAndLeavesInputFree) {
    // The value 7 is cast in to reach the branch for unknown types, which logs the number.
    manager->ShowEffectMoveJumpObject(static_cast<UIEffectManager::JumpEffectType>(7), {from, to, {}}, {}, "", {});
    EXPECT_TRUE(log->Contains("Error! Jump other type: 7"));
    // The fixture passed a null energy token. Had either request taken a hold before finding that
    // it could not jump, the count would not be 0 and input would stay blocked.
    manager->ShowEffectMoveJumpObject(UIEffectManager::JumpEffectType::Energy, {from, to, {}}, {}, "", {});
    EXPECT_EQ(blocker->Holds(), 0);
}

TEST_F(EffectTweensTest, ACompleteEffectShowsAndCallsBackAtOnceAndHides) {
    host::GameObject* go = host::GameObject::Create("End");
    auto* effect = go->AddComponent<CompleteGameEffect>();
    // The object is switched off first, so the active state seen later must come from Show.
    go->SetActive(false);
    int called = 0;
    // No frame passes between Show and the checks, so the callback has already run when Show
    // returns.
    effect->Show([&] { ++called; });
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(called, 1);
    effect->Hide();
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace velmo
