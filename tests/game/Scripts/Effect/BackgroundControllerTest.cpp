// The room's picture and light by background number: the own pair, the fallback pair for a number the
// lists lack (negative or past the end), lists too short even for that, and a number set before the
// sprites arrived.
#include "game/Scripts/Effect/BackgroundController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

// Builds a controller with one picture and one light, and sprites whose names carry their list
// position, so a test can tell by name which one is shown. There are five backgrounds but four
// lights, because background 0 has no light. The sprites are not handed over here: each test calls
// SetSprites itself, since the moment of that call is part of what is tested.
class BackgroundControllerTest : public host::testing::EngineTest {
protected:
    BackgroundControllerTest() {
        picture = host::DefaultControls::CreateImage("Background", nullptr);
        light = host::DefaultControls::CreateImage("Light", nullptr);
        background = host::GameObject::Create("Backgrounds")->AddComponent<BackgroundController>();
        background->SetImages(picture, light);
        for (int i = 0; i < 5; ++i) backgrounds.push_back(Sprite("bg_" + std::to_string(i)));
        for (int i = 0; i < 4; ++i) lights.push_back(Sprite("light_" + std::to_string(i)));
        Frame();
    }
    // Creates a sprite kept alive by the fixture and returns a reference to it. Each sprite has
    // its own allocation, so growth of the owning vector does not move it.
    host::Ref<host::Sprite> Sprite(const std::string& name) {
        owned.push_back(std::make_unique<host::Sprite>(name, nullptr, host::Sprite::Settings{}));
        return owned.back().get();
    }
    // n must not exceed the list's size, or the end iterator would run past the list.
    static std::vector<host::Ref<host::Sprite>> First(const std::vector<host::Ref<host::Sprite>>& list, size_t n) {
        return {list.begin(), list.begin() + static_cast<long>(n)};
    }
    std::string PictureName() const { return picture->sprite() ? picture->sprite()->name() : "none"; }
    std::string LightName() const { return light->sprite() ? light->sprite()->name() : "none"; }
    // Reads the light object's own switch, not whether its parents are active.
    bool LightShown() const { return light->gameObject()->activeSelf(); }

    // Declared before the lists that refer to these sprites, so it is destroyed after them.
    std::vector<std::unique_ptr<host::Sprite>> owned;
    std::vector<host::Ref<host::Sprite>> backgrounds;
    std::vector<host::Ref<host::Sprite>> lights;
    host::Image* picture = nullptr;
    host::Image* light = nullptr;
    BackgroundController* background = nullptr;
};

TEST_F(BackgroundControllerTest, EachNumberShowsItsPictureAndTheLightBeforeIt) {
    background->SetSprites(backgrounds, lights);
    struct Case {
        int index;
        bool lightBefore;
        std::string picture, light;
        bool lightAfter;
        bool logged;
    };
    // Number n takes background n and light n - 1: 2 shows bg_2 with light_1, and 4 uses the last
    // light, light_3. Number 0 hides the light. For valid numbers lightBefore is the opposite of
    // the expected state, so Setup has to change it; the fallback runs from both states to show
    // that it leaves the switch alone.
    const Case cases[] = {
        {0, true, "bg_0", "none", false, false},
        {2, false, "bg_2", "light_1", true, false},
        {4, false, "bg_4", "light_3", true, false},
        // Past the end or negative: the fallback pair, the light as it was.
        {5, false, "bg_1", "light_0", false, true},
        {5, true, "bg_1", "light_0", true, true},
        {-1, true, "bg_1", "light_0", true, true},
    };
    for (const Case& c : cases) {
        // The controller is shared by the cases, so images, light and log are reset to keep one
        // case from passing on the result of the one before.
        picture->SetSprite(nullptr);
        light->SetSprite(nullptr);
        light->gameObject()->SetActive(c.lightBefore);
        log->Clear();
        background->Setup(c.index);
        EXPECT_EQ(PictureName(), c.picture) << c.index;
        // For number 0 the light is hidden, so the sprite it holds is left unchecked.
        if (c.index != 0) {
            EXPECT_EQ(LightName(), c.light) << c.index;
        }
        EXPECT_EQ(LightShown(), c.lightAfter) << c.index;
        EXPECT_EQ(log->Contains("Background " + std::to_string(c.index) + " not found, using background 1"), c.logged);
    }
}

TEST_F(BackgroundControllerTest, ListsTooShortForTheFallbackLeaveTheImagesAlone) {
    // One background and no lights: neither number 3 nor the fallback pair, background 1 with
    // light 0, can be served, so picture, light and switch stay as they were.
    background->SetSprites(First(backgrounds, 1), {});
    light->gameObject()->SetActive(true);
    background->Setup(3);
    EXPECT_EQ(PictureName(), "none");
    EXPECT_EQ(LightName(), "none");
    EXPECT_TRUE(LightShown());
    background->Setup(1);
    EXPECT_EQ(PictureName(), "none") << "background 1 without light 0 is a number the lists lack";

    // Number 0 needs no light sprite, so it works even with an empty light list.
    background->Setup(0);
    EXPECT_EQ(PictureName(), "bg_0");
    EXPECT_FALSE(LightShown());
}

TEST_F(BackgroundControllerTest, ANumberSetBeforeTheSpritesIsShownWhenTheyArrive) {
    // With no sprites yet, the number is only remembered and no missing background is logged.
    // SetSprites then applies it: bg_3 with light_2.
    background->Setup(3);
    EXPECT_EQ(PictureName(), "none");
    EXPECT_FALSE(log->Contains("not found"));
    background->SetSprites(backgrounds, lights);
    EXPECT_EQ(PictureName(), "bg_3");
    EXPECT_EQ(LightName(), "light_2");
    EXPECT_TRUE(LightShown());
}

}  // namespace
}  // namespace velmo
