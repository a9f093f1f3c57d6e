#include "game/Scripts/Effect/ImageColorEffect.h"

#include <gtest/gtest.h>

#include "host/ui/DefaultControls.h"
#include "tests/host/ui/UiTest.h"

namespace velmo {
namespace {

using ImageColorEffectTest = host::testing::UiTest;

TEST_F(ImageColorEffectTest, SwitchesBetweenTheTargetAndTheImagesOwnColourAndIgnoresTheStateHeld) {
    host::Image* image = host::DefaultControls::CreateImage("Icon", MakeCanvas()->transform());
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* effect = image->gameObject()->AddComponent<ImageColorEffect>();
    EXPECT_EQ(effect->Target(), image);
    EXPECT_EQ(effect->_originColor, host::Color(0.2f, 0.4f, 0.6f, 1));

    effect->SetEffect(true);
    EXPECT_TRUE(effect->IsShowing());
    Frames(60);  // the pulse reaches the target in a second
    EXPECT_EQ(image->color(), effect->_targetColor);
    // The state held: nothing is written, even when the image changed meanwhile.
    image->SetColor({0, 0, 0, 1});
    effect->SetEffect(true);
    EXPECT_EQ(image->color(), host::Color(0, 0, 0, 1));
    effect->SetEffect(false);
    EXPECT_EQ(image->color(), host::Color(0.2f, 0.4f, 0.6f, 1));
    effect->SetEffect(false);
    EXPECT_FALSE(effect->IsShowing());
}

}  // namespace
}  // namespace velmo
