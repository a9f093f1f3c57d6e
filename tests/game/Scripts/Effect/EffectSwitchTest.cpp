/*
 * Tests three effects that change how a sprite or text looks and must give the former look back.
 * Two swap a renderer's material, and they share one templated check; the third blinks a text's
 * colour. Switching to the state already held must leave the target untouched, so the tests plant
 * a foreign look between calls and see whether it survives.
 */
#include <gtest/gtest.h>

#include "game/Scripts/Effect/SpriteColorlessEffect.h"
#include "game/Scripts/Effect/SpriteGlowEffect.h"
#include "game/Scripts/Effect/UIGlyphBlinkEffect.h"
#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Material;

class EffectSwitchTest : public host::testing::EngineTest {
protected:
    // A renderer drawing with a look of its own, which the switches must give back.
    host::SpriteRenderer* Renderer() {
        auto* spr = host::GameObject::Create("Sprite")->AddComponent<host::SpriteRenderer>();
        spr->SetMaterial(own);
        return spr;
    }
    // A red outline rather than a plain material, so a switch that restored some default instead
    // of the renderer's own look would fail the comparison.
    const Material own = Material::Outline(host::Color(1, 0, 0, 1));
};

// Both material switches behave alike: on, on again (nothing), off, off again (nothing).
template <class Effect>
void ExpectMaterialSwitch(host::SpriteRenderer* spr, Material::Effect look, const Material& own) {
    auto* effect = spr->gameObject()->AddComponent<Effect>();
    // The effect finds the renderer on its own object, so the renderer has to be there before the
    // effect is used.
    EXPECT_EQ(effect->Target(), spr);
    effect->SetupEffect(true);
    EXPECT_TRUE(effect->IsShowing());
    EXPECT_EQ(spr->material().effect(), look);
    // Locked is a marker that neither effect sets. If the repeated call wrote the material again,
    // the marker would be gone.
    spr->SetMaterial(Material(Material::Effect::Locked));
    effect->SetupEffect(true);  // the state held: the renderer is not touched
    EXPECT_EQ(spr->material().effect(), Material::Effect::Locked);
    effect->SetupEffect(false);
    EXPECT_FALSE(effect->IsShowing());
    // Switching off restores the look from before the effect, not the marker set while it was on.
    EXPECT_EQ(spr->material(), own);
    spr->SetMaterial(Material(Material::Effect::Locked));
    effect->SetupEffect(false);
    EXPECT_EQ(spr->material().effect(), Material::Effect::Locked);
}

TEST_F(EffectSwitchTest, GlowSwapsToTheHostGlowAndBack) {
    ExpectMaterialSwitch<SpriteGlowEffect>(Renderer(), Material::Effect::Glow, own);
}

TEST_F(EffectSwitchTest, ColorlessSwapsToTheHostColourlessAndBack) {
    ExpectMaterialSwitch<SpriteColorlessEffect>(Renderer(), Material::Effect::Colourless, own);
}

TEST_F(EffectSwitchTest, AGlowWithoutRendererLogsAndStaysOff) {
    auto* glow = host::GameObject::Create("Nothing")->AddComponent<SpriteGlowEffect>();
    auto* colorless = host::GameObject::Create("Nothing")->AddComponent<SpriteColorlessEffect>();
    // With nothing to draw on, the switch is refused: the effect still reports off, and each call
    // logs one message under its own class name.
    glow->SetupEffect(true);
    colorless->SetupEffect(true);
    EXPECT_FALSE(glow->IsShowing());
    EXPECT_FALSE(colorless->IsShowing());
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"SpriteGlowEffect: no sprite renderer",
                                                      "SpriteColorlessEffect: no sprite renderer"}));
}

TEST_F(EffectSwitchTest, BlinkStopGivesBackTheColourTheTextHadWhenTheEffectWasMade) {
    auto* text = host::GameObject::Create("Clock")->AddComponent<host::Text>();
    const host::Color red(1, 0, 0, 1);
    // The colour must be set before the effect is added, because the effect records it at that
    // point as the one to restore.
    text->SetColor(red);
    auto* blink = text->gameObject()->AddComponent<UIGlyphBlinkEffect>();
    EXPECT_EQ(blink->OriginColor(), red);

    blink->StopEffect();  // not blinking: nothing
    // White differs from the recorded red, so a stop that restored the colour while not blinking
    // would show.
    text->SetColor(host::Color::white());
    blink->StopEffect();
    EXPECT_EQ(text->color(), host::Color::white());

    blink->ShowEffect();
    // Shows are not counted: after two of them, one stop ends the blinking.
    blink->ShowEffect();
    EXPECT_TRUE(blink->IsShowing());
    blink->StopEffect();
    EXPECT_FALSE(blink->IsShowing());
    // The text was white when blinking began, yet red returns, since the colour is taken when the
    // effect is made and not when it is shown.
    EXPECT_EQ(text->color(), red);
}

}  // namespace
}  // namespace velmo
