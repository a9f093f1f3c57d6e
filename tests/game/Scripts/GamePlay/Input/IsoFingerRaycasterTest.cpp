/*
 * Puts colliders under the centre of the screen and checks which one the raycaster returns. Pick
 * turns a list of Hit descriptions into objects, casts once and maps the result back to a list
 * index, so a test reads as a list and an expected position in it. The objects are gone again
 * before Pick returns, which lets one test call it many times.
 */
#include "game/Scripts/GamePlay/Input/IsoFingerRaycaster.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/Isometric/IsoTools/IsoObject.h"
#include "tests/kit/Fingers/FingersFixture.h"

namespace velmo {
namespace {

// One collider over the middle of the screen.
struct Hit {
    int layer;
    std::optional<host::Vector3> iso;  // an iso object at that iso position, or a plain trigger
    bool trigger = true;
};

class IsoFingerRaycasterTest : public testing::FingersTest {
protected:
    IsoFingerRaycasterTest() {
        raycaster = host::GameObject::Create("Raycaster")->AddComponent<IsoFingerRaycaster>();
    }
    // The index of the hit picked under the screen's centre; -1 for none.
    int Pick(const std::vector<Hit>& hits) {
        // Kept in the order of hits, so an index here is an index there.
        std::vector<host::GameObject*> made;
        for (const Hit& h : hits) {
            host::GameObject* go = host::GameObject::Create("Hit");
            go->SetLayer(h.layer);
            if (h.iso) go->AddComponent<IsoObject>()->SetPosition(*h.iso);
            go->AddComponent<host::BoxCollider2D>();
            if (h.trigger) go->AddComponent<FingerEventObjectTrigger>();
            made.push_back(go);
        }
        const FingerEventObjectTrigger* picked = raycaster->Raycast(kCentre.x, kCentre.y);
        int index = -1;
        for (std::size_t i = 0; i < made.size(); ++i)
            if (picked && picked->gameObject() == made[i]) index = static_cast<int>(i);
        // Destroyed at once; a collider left over would take part in the next Pick of the same
        // test.
        for (host::GameObject* go : made) host::Object::DestroyImmediate(go);
        return index;
    }
    IsoFingerRaycaster* raycaster = nullptr;
};

TEST_F(IsoFingerRaycasterTest, TheHighestLayerThenAnIsoObjectThenTheOneInFrontWins) {
    const host::Vector3 near{0, 0, 0}, far{2, 2, 0}, above{0, 0, 1};
    struct Case {
        const char* name;
        std::vector<Hit> hits;
        int picked;
    };
    // Pairs in both orders show that the rule decides and not the order of creation: far then near
    // gives 1, near then far gives 0. Only two plain triggers on one layer fall back to the first.
    const Case cases[] = {
        {"nothing", {}, -1},
        {"no trigger", {{13, near, false}}, -1},
        {"a trigger behind one without", {{13, near, false}, {9, far}}, 1},
        {"higher layer, plain", {{9, near}, {13, std::nullopt}}, 1},
        {"higher layer first", {{13, std::nullopt}, {9, near}}, 0},
        {"iso beats plain", {{13, std::nullopt}, {13, far}}, 1},
        {"plain never replaces iso", {{13, far}, {13, std::nullopt}}, 0},
        {"first of two plain", {{13, std::nullopt}, {13, std::nullopt}}, 0},
        {"front replaces", {{13, far}, {13, near}}, 1},
        {"behind does not", {{13, near}, {13, far}}, 0},
        {"overlapping: higher z in front", {{13, near}, {13, above}}, 1},
        {"front on a lower layer loses", {{13, far}, {9, near}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pick(c.hits), c.picked);
    }
}

TEST_F(IsoFingerRaycasterTest, IgnoredLayersAreNeverHit) {
    // The layer 13 hit is in front and on the higher layer, so without the mask it would win with
    // index 1.
    raycaster->IgnoreLayerMask = 1u << 13;
    EXPECT_EQ(Pick({{9, host::Vector3(2, 2, 0)}, {13, host::Vector3(0, 0, 0)}}), 0);
    EXPECT_EQ(Pick({{13, host::Vector3(0, 0, 0)}}), -1);
}

TEST_F(IsoFingerRaycasterTest, WithoutAMainCameraNothingIsPicked) {
    // The same single hit is pickable with a camera, so -1 comes from its absence.
    host::Object::DestroyImmediate(camera->gameObject());
    EXPECT_EQ(Pick({{13, std::nullopt}}), -1);
}

}  // namespace
}  // namespace velmo
