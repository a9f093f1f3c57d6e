/*
 * Checks how a character finds its room, joins the floor piece of its sorting layer, faces a
 * direction and passes sorting on to its sorting group. SetPosition ties these together: it moves
 * the character, looks up the room through the area manager and changes the piece and the
 * transform parent to match. The fixture gives the hero a group on the layer "Chars", and each
 * room has one piece for that layer. Tests about plain geometry or facing take the area manager
 * away, so no room plays a part.
 */
#include "kit/Isometric/Character/Character.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "tests/kit/Isometric/Deco/Scripts/Areas/AreaFixture.h"

namespace velmo {
namespace {

using host::GameObject;
using host::Vector2;
using host::Vector3;
using testing::TestRoom;

// Two rooms side by side, each with a floor piece for characters and one for carpets.
class CharacterTest : public testing::AreaTest {
protected:
    // The rooms are 5 wide and start at x 0 and 5, so they share the border at x 5. The hero's
    // layer name must match that of a floor piece, or it would join none.
    CharacterTest() {
        manager = GameObject::Create("World")->AddComponent<AreaManager>();
        left = MakeRoom("Left", {0, 0, 0});
        right = MakeRoom("Right", {5, 0, 0});
        GameObject* go = GameObject::Create("Hero");
        auto* group = go->AddComponent<host::SortingGroup>();
        group->SetSortingLayerName("Chars");
        hero = go->AddComponent<Character>();
        hero->sortingGroup = group;
        hero->transFL = GameObject::Create("FL", go->transform())->transform();
        hero->transBR = GameObject::Create("BR", go->transform())->transform();
        hero->areaManager = manager;
    }
    TestRoom* MakeRoom(const char* name, Vector3 position) {
        TestRoom* room = MakeDeco<TestRoom>(name, position, {5, 5, 3});
        // The order counts: CharsPiece reads index 1, so the carpet piece has to be added first.
        AddPiece<AreaPieceFloor>(room, Floor({5, 5}, false, "Carpet"));
        AddPiece<AreaPieceFloor>(room, Floor({5, 5}, false, "Chars"));
        manager->AddRoom(room);
        return room;
    }
    static const std::shared_ptr<AreaPiece>& CharsPiece(TestRoom* room) { return room->LstAreaPieces[1]; }
    // Compares by identity, which shows membership in the piece's own list separately from what
    // the character reports.
    static bool InGroup(const AreaPiece& piece, const Character* c) {
        for (const auto& m : piece.ListIsoObjects())
            if (m.Get() == c) return true;
        return false;
    }

    AreaManager* manager = nullptr;
    TestRoom* left = nullptr;
    TestRoom* right = nullptr;
    Character* hero = nullptr;
};

// For a room at z 0 and 3 high the box runs from z 1 to 4, both ends included. On x and y the
// lower edge belongs to the room and the upper one does not, so a character at x 5 is in the right
// room and not in both.
TEST_F(CharacterTest, IsInTheRoomBoxOneAboveItsFloor) {
    const struct {
        Vector3 at;
        bool inside;
    } cases[] = {
        {{1, 1, 0}, false},                                             // the room's own height
        {{1, 1, 1}, true},     {{1, 1, 4}, true},                       // closed on z
        {{1, 1, 4.5f}, false}, {{0, 0, 1}, true},  {{5, 1, 1}, false},  // half-open on x
        {{1, 4.9f, 1}, true},  {{1, 5, 1}, false},
    };
    hero->areaManager = nullptr;
    // Rows such as 4.5 and 4.9 probe the edges of the box and need the position to be taken as
    // given.
    hero->SetAlignment(false);
    for (const auto& c : cases) {
        hero->SetPosition(c.at);
        EXPECT_EQ(hero->IsInRoom(left), c.inside) << c.at.x << "," << c.at.y << "," << c.at.z;
    }
    EXPECT_FALSE(hero->IsInRoom(nullptr));
}

TEST_F(CharacterTest, JoinsThePieceOfItsLayerAndChangesGroupAcrossTheBorder) {
    hero->SetPosition({4, 2, 1});
    EXPECT_EQ(hero->Piece(), CharsPiece(left));
    EXPECT_TRUE(InGroup(*CharsPiece(left), hero));
    EXPECT_EQ(hero->transform()->parent(), CharsPiece(left)->Container());

    hero->SetPosition({3, 3, 1});  // same room: only sorted again
    // A second entry here would mean that a move within the room had joined the piece again.
    EXPECT_EQ(CharsPiece(left)->ListIsoObjects().size(), 1u);

    // x 5 is exactly the border. The hero must leave the old piece's list as well as enter the new
    // one, or both pieces would sort it.
    hero->SetPosition({5, 2, 1});
    EXPECT_EQ(hero->Piece(), CharsPiece(right));
    EXPECT_FALSE(InGroup(*CharsPiece(left), hero));
    EXPECT_TRUE(InGroup(*CharsPiece(right), hero));
    EXPECT_EQ(hero->transform()->parent(), CharsPiece(right)->Container());
    EXPECT_EQ(hero->SortingLayerOrder(), 0);
}

// Leaving the rooms clears the piece, the list entry and the parent together. The second half
// gives the same result inside a room, because the layer "Birds" matches neither of its pieces.
TEST_F(CharacterTest, OutsideEveryRoomOrWithoutAPieceOfItsLayerItStandsAtTheTopLevel) {
    hero->SetPosition({2, 2, 1});
    hero->SetPosition({20, 2, 1});
    EXPECT_EQ(hero->Piece(), nullptr);
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_TRUE(CharsPiece(left)->ListIsoObjects().empty());

    hero->SetSortingLayerName("Birds");  // no piece of that layer
    hero->SetPosition({2, 2, 1});
    EXPECT_EQ(hero->Piece(), nullptr);
    EXPECT_EQ(hero->transform()->parent(), nullptr);
}

// The holder stays the parent, which shows that the character is not detached when there is no
// manager to ask.
TEST_F(CharacterTest, WithoutAnAreaManagerItOnlyMoves) {
    hero->areaManager = nullptr;
    GameObject* holder = GameObject::Create("Holder");
    hero->transform()->SetParent(holder->transform());
    hero->SetPosition({2, 2, 1});
    EXPECT_EQ(hero->Position(), Vector3(2, 2, 1));
    EXPECT_EQ(hero->Piece(), nullptr);
    EXPECT_EQ(hero->transform()->parent(), holder->transform());
}

TEST_F(CharacterTest, APieceGoneWithItsDecorationReadsAsNone) {
    hero->SetPosition({2, 2, 1});
    // The hero hangs below the piece's container, so it is taken out before the pieces are
    // dropped.
    hero->transform()->SetParent(nullptr);
    left->LstAreaPieces.clear();  // the pieces go with their owner
    // The character must not keep its piece alive: once the room lets go, it reads null and not a
    // stale pointer.
    EXPECT_EQ(hero->Piece(), nullptr);
    hero->SetPosition({3, 2, 1});
    EXPECT_EQ(hero->Piece(), nullptr);
    host::Object::DestroyImmediate(right->gameObject());
    // This point lay in the destroyed room, so the lookup has to cope with a room that is gone.
    hero->SetPosition({6, 2, 1});
    EXPECT_EQ(hero->Piece(), nullptr);
}

// Directions 0 and 1 show the front view, 2 and 3 the back view, and the odd ones mirror it with
// an x scale of -1.
TEST_F(CharacterTest, ShowsTheViewOfItsDirection) {
    const struct {
        int direct;
        bool front;
        float scaleX;
    } cases[] = {{0, true, 1}, {1, true, -1}, {2, false, 1}, {3, false, -1}};
    for (const auto& c : cases) {
        hero->SetWorldDirect(c.direct);
        EXPECT_EQ(hero->transFL->gameObject()->activeSelf(), c.front);
        EXPECT_EQ(hero->transBR->gameObject()->activeSelf(), !c.front);
        host::Transform* shown = c.front ? hero->transFL.Get() : hero->transBR.Get();
        EXPECT_EQ(shown->localScale(), Vector3(c.scaleX, 1, 1));
    }
    // A value out of range is stored unchanged but drawn like 3.
    hero->SetWorldDirect(7);
    EXPECT_EQ(hero->WorldDirect(), 7);
    EXPECT_TRUE(hero->transBR->gameObject()->activeSelf());
    EXPECT_EQ(hero->transBR->localScale(), Vector3(-1, 1, 1));
}

// Within 0.05 on x, y alone decides: above zero gives 3, zero or below gives 1. Further out to the
// right, y 0.05 still gives 3 but 0.04 gives 2. On the left, y -0.05 gives 1 and 0 gives 0.
TEST_F(CharacterTest, RotatesTowardsAFloorPoint) {
    const struct {
        Vector2 goal;
        int direct;
    } cases[] = {
        {{0.05f, 0.2f}, 3},  {{0.06f, 0.05f}, 3}, {{0.06f, 0.04f}, 2}, {{-0.06f, -0.05f}, 1},
        {{-0.06f, 0.0f}, 0}, {{0.0f, 0.06f}, 3},  {{0.0f, 0.0f}, 1},   {{0.0f, -1.0f}, 1},
    };
    hero->areaManager = nullptr;
    for (const auto& c : cases) {
        hero->RotateToPos(c.goal);
        EXPECT_EQ(hero->WorldDirect(), c.direct) << c.goal.x << "," << c.goal.y;
    }
}

// Each setter reaches the group and raises its event once with the new value. Without a group the
// getters fall back to 0 and an empty name.
TEST_F(CharacterTest, SortsThroughItsSortingGroup) {
    std::vector<int> orders;
    std::vector<std::string> layers;
    hero->OnSortingOrderChange += [&](int v) { orders.push_back(v); };
    hero->OnSortingLayerChange += [&](std::string v) { layers.push_back(v); };
    hero->SetSortingLayerOrder(12);
    hero->SetSortingLayerName("Front");
    EXPECT_EQ(hero->sortingGroup->sortingOrder(), 12);
    EXPECT_EQ(hero->SortingLayerName(), "Front");
    EXPECT_EQ(orders, std::vector<int>{12});
    EXPECT_EQ(layers, std::vector<std::string>{"Front"});
    hero->sortingGroup = nullptr;
    EXPECT_EQ(hero->SortingLayerOrder(), 0);
    EXPECT_EQ(hero->SortingLayerName(), "");
}

}  // namespace
}  // namespace velmo
