// Avatars made from the three built-in templates under their places.
#include "game/Scripts/UI/Avatar/UIAutoLoadAvatar.h"

#include <gtest/gtest.h>

#include "game/Scripts/UI/Avatar/UIAvatar.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using Type = UIAutoLoadAvatar::Type;

class UIAutoLoadAvatarTest : public host::testing::EngineTest {
protected:
    // The base has already made the engine when this body runs, so the templates are there before
    // a test asks for an avatar.
    UIAutoLoadAvatarTest() { UIAvatar::RegisterTemplates(engine->templates()); }

    UIAutoLoadAvatar* Place(Type type) {
        host::GameObject* go = host::DefaultControls::CreateUIObject("AvatarPlace");
        auto* place = go->AddComponent<UIAutoLoadAvatar>();
        // To be set before the first Avatar() call, because the avatar is made once and then kept.
        place->type = type;
        return place;
    }
};

TEST_F(UIAutoLoadAvatarTest, ANewPlaceHasTheDefaults) {
    UIAutoLoadAvatar* place = Place(Type::Face);
    EXPECT_EQ(place->sortingLayer, 29);
    EXPECT_EQ(place->localScale, (host::Vector3{100, 100, 1}));
    EXPECT_TRUE(place->useShadow);
    EXPECT_EQ(place->rectTrans(), place->transform());
}

TEST_F(UIAutoLoadAvatarTest, EachKindWithATemplateIsMadeOnceUnderItsPlaceAtScaleOneAndTheOrigin) {
    struct Case {
        Type type;
        const char* name;
    };
    for (const Case& c : {Case{Type::Face, "Avatar/AvatarFace"}, Case{Type::Front, "Avatar/Avatar"},
                          Case{Type::Full, "Avatar/AvatarFull"}}) {
        SCOPED_TRACE(c.name);
        UIAutoLoadAvatar* place = Place(c.type);
        UIAvatar* avatar = place->Avatar();
        ASSERT_TRUE(avatar);
        EXPECT_EQ(avatar->gameObject()->name(), c.name);
        EXPECT_EQ(avatar->transform()->parent(), place->transform());
        // The place's own localScale setting, 100 by default, does not appear on the avatar's
        // transform, which stays at 1.
        EXPECT_EQ(avatar->transform()->localScale(), (host::Vector3{1, 1, 1}));
        ASSERT_TRUE(avatar->rectTrans());
        EXPECT_EQ(avatar->rectTrans()->anchoredPosition(), (host::Vector2{0, 0}));
        // Asking again gives the same avatar and adds no second child to the place.
        EXPECT_EQ(place->Avatar(), avatar);
        EXPECT_EQ(place->transform()->childCount(), 1);
    }
}

TEST_F(UIAutoLoadAvatarTest, AKindWithoutATemplateShowsNothingWithOneLine) {
    for (Type type : {Type::Real, Type::RealFront, Type::RealFrontMaskIn, Type::RealFrontMaskOut}) {
        // Cleared for each kind, so the count below is that of one place and does not add up to 2,
        // 3 and 4 over the loop.
        log->Clear();
        UIAutoLoadAvatar* place = Place(type);
        EXPECT_FALSE(place->Avatar());
        // The second request fails as quietly as it can: still no avatar, but no second error line
        // either, so code that asks again and again does not flood the log.
        EXPECT_FALSE(place->Avatar());
        EXPECT_EQ(place->transform()->childCount(), 0);
        EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
    }
}

}  // namespace
}  // namespace velmo
