/*
 * Checks the places on a piece of furniture where characters can sit or read. Setup turns
 * parameters into points, GetEmptyPoint picks a free one, and Interact and UnInteract move a
 * character onto a point and back to where it stood. A character can also go through
 * SetInteractPoint, which leaves its current point before it takes the next. Points are shared: a
 * character may hold one that a later Setup has already replaced. The fixture's characters start
 * at (9, 9, 0), far from the sofa, so a return to that place is easy to tell.
 */
#include "kit/Isometric/Character/DecoInteraction.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "kit/Isometric/Character/Character.h"
#include "tests/kit/Isometric/Deco/Scripts/Areas/AreaFixture.h"

namespace velmo {
namespace {

using host::GameObject;
using host::Vector3;
using testing::TestDeco;

// A sofa of size (2, 3) at (1.5, 2, 0) with its sprite on a child, and a character without a world.
class DecoInteractionTest : public testing::AreaTest {
protected:
    DecoInteractionTest() {
        sofa = MakeDeco<TestDeco>("Sofa", {1.5f, 2, 0}, {2, 3, 1});
        sprite = GameObject::Create("Sprite", sofa->transform())->AddComponent<host::SpriteRenderer>();
        sofa->SetSpr(sprite);
        interaction = sofa->gameObject()->AddComponent<DecoInteraction>();
        hero = MakeCharacter("Hero");
        host::Sprite::Settings settings;
        settings.rect = {0, 0, 10, 10};
        armrest = std::make_unique<host::Sprite>("armrest", nullptr, settings);
    }
    // No area manager is set, so moving the character does not change its parent, and the tests
    // see just the parenting done by the points.
    Character* MakeCharacter(const char* name) {
        GameObject* go = GameObject::Create(name);
        auto* c = go->AddComponent<Character>();
        c->sortingGroup = go->AddComponent<host::SortingGroup>();
        c->SetAlignment(false);
        c->SetPosition({9, 9, 0});
        return c;
    }
    // The count has to be from 0 to 3: a larger one would make resize add blank parameters. The
    // vector ends with this call, so the points must not refer back to it.
    void SetupPoints(int count = 3) {
        std::vector<DecoInteractParam> params = {
            {"sit", 1, {1, 0, 0}}, {"sit", 2, {0.5f, 2, 0}}, {"read", 3, {-0.5f, 1, 0}}};
        params.resize(static_cast<std::size_t>(count));
        interaction->Setup(&params, nullptr);
    }
    // Hands out a shared copy, so a test can keep a point after Setup has replaced the list. The
    // index is not checked.
    std::shared_ptr<DecoInteraction::Point> PointAt(int i) {
        return interaction->ListPoints()[static_cast<std::size_t>(i)];
    }

    TestDeco* sofa = nullptr;
    host::SpriteRenderer* sprite = nullptr;
    DecoInteraction* interaction = nullptr;
    Character* hero = nullptr;
    // Owned by the fixture and lent to Setup as a plain pointer, so it outlasts the calls in a
    // test.
    std::unique_ptr<host::Sprite> armrest;
};

// The world position is the sofa's plus the offset: (1.5, 2) + (0.5, 2) = (2, 4). The id joins the
// three coordinates with underscores, and whole numbers get no decimals.
TEST_F(DecoInteractionTest, SetupMakesPointsFromTheDecorationsPositionAndSize) {
    SetupPoints();
    ASSERT_EQ(interaction->ListPoints().size(), 3u);
    const struct {
        Vector3 world;
        std::string id;
        int direct;
    } expected[] = {{{2.5f, 2, 0}, "2.5_2_0", 1}, {{2, 4, 0}, "2_4_0", 2}, {{1, 3, 0}, "1_3_0", 3}};
    for (int i = 0; i < 3; ++i) {
        const auto& p = *PointAt(i);
        EXPECT_EQ(p.WorldPos, expected[i].world);
        EXPECT_EQ(p.Id, expected[i].id);
        EXPECT_EQ(p.Direct, expected[i].direct);
        // The smaller offsets are 0, 0.5 and -0.5. Truncation goes towards zero and turns all
        // three into 0; rounding down would make the last one -1 and its order 6.
        EXPECT_EQ(p.SortingOrder, 5) << "5 - the truncated smaller offset";
        EXPECT_EQ(p.Container.Get(), sprite->transform());
        EXPECT_EQ(p.Char(), nullptr);
    }
    EXPECT_EQ(PointAt(2)->AnimTrigger, "read");
    EXPECT_EQ(PointAt(1)->LocalPos, Vector3(0.5f, 2, 0));
}

TEST_F(DecoInteractionTest, PointIdsNeverFollowTheProcessLocale) {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma";
    SetupPoints(1);
    // Restored before the check, so a failure cannot leave the changed locale to other tests in
    // the process.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(PointAt(0)->Id, "2.5_2_0");
}

TEST_F(DecoInteractionTest, TheExtraSpriteIsMadeOnceAboveThePointsAndHiddenWithoutOne) {
    std::vector<DecoInteractParam> params = {{"sit", 0, {1, 0, 0}}};
    interaction->Setup(&params, armrest.get());
    host::SpriteRenderer* extra = interaction->ExtraRenderer();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->name(), "Sofa_ex");
    EXPECT_EQ(extra->transform()->parent(), sprite->transform());
    EXPECT_EQ(extra->transform()->localPosition(), Vector3(0, 0, 0));
    // One above the order 5 of the points, so the extra sprite is drawn over a seated character.
    EXPECT_EQ(extra->sortingOrder(), 6);
    EXPECT_EQ(extra->sprite().Get(), armrest.get());

    interaction->Setup(nullptr, nullptr);  // hides, keeps the points
    EXPECT_FALSE(extra->gameObject()->activeSelf());
    EXPECT_EQ(interaction->ListPoints().size(), 1u);

    interaction->Setup(&params, armrest.get());
    // The same renderer comes back after being hidden; a second one would pile up children below
    // the sprite.
    EXPECT_EQ(interaction->ExtraRenderer(), extra);
    EXPECT_TRUE(extra->gameObject()->activeSelf());
    interaction->Setup(&params, nullptr);
    EXPECT_FALSE(extra->gameObject()->activeSelf());
}

// The search begins at the cursor and goes round the list once. With point 0 held it stops at 1
// and stays there while 1 is free. When all are held it returns null and leaves the cursor at 1,
// so after point 0 is released it passes 1 and 2 and comes back to 0.
TEST_F(DecoInteractionTest, GetEmptyPointStartsAtTheCursorAndStaysOnTheFreePoint) {
    EXPECT_EQ(interaction->GetEmptyPoint(), nullptr) << "no points";
    SetupPoints();
    ASSERT_TRUE(PointAt(0)->Interact(hero));
    EXPECT_EQ(interaction->GetEmptyPoint(), PointAt(1));
    EXPECT_EQ(interaction->GetEmptyPoint(), PointAt(1)) << "the cursor stayed on it";
    ASSERT_TRUE(PointAt(1)->Interact(MakeCharacter("B")));
    ASSERT_TRUE(PointAt(2)->Interact(MakeCharacter("C")));
    EXPECT_EQ(interaction->GetEmptyPoint(), nullptr);
    PointAt(0)->UnInteract();
    EXPECT_EQ(interaction->GetEmptyPoint(), PointAt(0)) << "all held left the cursor at 1; it wrapped round";
}

TEST_F(DecoInteractionTest, TakingAPointMovesTurnsAndParentsTheCharacter) {
    SetupPoints();
    const auto point = PointAt(1);
    ASSERT_TRUE(point->Interact(hero));
    EXPECT_EQ(point->Char(), hero);
    // The place where the character stood is recorded before it is moved, since UnInteract needs
    // it for the way back.
    EXPECT_EQ(point->WorldStandingPos(), Vector3(9, 9, 0));
    EXPECT_EQ(hero->Position(), Vector3(2, 4, 0));
    EXPECT_EQ(hero->SortingLayerOrder(), 5);
    EXPECT_EQ(hero->WorldDirect(), 2);
    EXPECT_EQ(hero->transform()->parent(), sprite->transform());

    // A refused request must leave the holder as it is; the same goes for a null character on a
    // free point.
    EXPECT_FALSE(point->Interact(MakeCharacter("Other"))) << "held";
    EXPECT_FALSE(PointAt(0)->Interact(nullptr));
    EXPECT_EQ(point->Char(), hero);

    EXPECT_TRUE(point->UnInteract());
    EXPECT_EQ(point->Char(), nullptr);
    EXPECT_EQ(hero->Position(), Vector3(9, 9, 0));
    // The point is already empty, so a second release reports false.
    EXPECT_FALSE(point->UnInteract());
}

// If the next point were taken first, the seat at (2.5, 2, 0) would be recorded as the standing
// place, and the hero would end up there instead of at (9, 9, 0).
TEST_F(DecoInteractionTest, TheCharactersPointIsLeftBeforeTheNextIsTaken) {
    SetupPoints();
    hero->SetInteractPoint(PointAt(0));
    EXPECT_EQ(hero->Position(), Vector3(2.5f, 2, 0));
    hero->SetInteractPoint(PointAt(0));  // left (back to where it stood) and taken again
    EXPECT_EQ(PointAt(0)->Char(), hero);
    EXPECT_EQ(PointAt(0)->WorldStandingPos(), Vector3(9, 9, 0));
    hero->SetInteractPoint(PointAt(2));
    EXPECT_EQ(PointAt(0)->Char(), nullptr);
    EXPECT_EQ(PointAt(2)->WorldStandingPos(), Vector3(9, 9, 0));
    EXPECT_EQ(hero->Position(), Vector3(1, 3, 0));
    hero->SetInteractPoint(nullptr);
    EXPECT_EQ(hero->Position(), Vector3(9, 9, 0));
    EXPECT_EQ(hero->InteractPoint(), nullptr);
}

TEST_F(DecoInteractionTest, AHeldPointStaysWithItsCharacter) {
    SetupPoints();
    Character* other = MakeCharacter("Other");
    other->SetPosition({7, 7, 0});
    hero->SetInteractPoint(PointAt(0));
    other->SetInteractPoint(PointAt(0));  // fails: held
    // After the refusal the other character has no claim on the point, so clearing its own must
    // not release the hero.
    other->SetInteractPoint(nullptr);     // must not unseat the hero
    EXPECT_EQ(PointAt(0)->Char(), hero);
    EXPECT_EQ(hero->Position(), Vector3(2.5f, 2, 0));
    EXPECT_EQ(other->Position(), Vector3(7, 7, 0));
}

// A new Setup builds new points, but the old one lives on through the character and keeps its
// link. Once the character is destroyed, the point reads as empty and has nobody to send back.
TEST_F(DecoInteractionTest, PointsOutliveSetupAndForgetDestroyedCharacters) {
    SetupPoints();
    hero->SetInteractPoint(PointAt(0));
    const auto held = PointAt(0);
    SetupPoints(1);
    EXPECT_NE(PointAt(0), held);
    EXPECT_EQ(hero->InteractPoint(), held);
    EXPECT_EQ(held->Char(), hero);
    host::Object::DestroyImmediate(hero->gameObject());
    EXPECT_EQ(held->Char(), nullptr);
    EXPECT_FALSE(held->UnInteract());
}

}  // namespace
}  // namespace velmo
