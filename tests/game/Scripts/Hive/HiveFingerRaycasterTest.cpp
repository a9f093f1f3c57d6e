// The home's picker: of the UI and the world's objects under a finger, the deco UI first, then the
// selected decoration, then the highest layer with the UI above all, then iso objects in front.
#include "game/Scripts/Hive/HiveFingerRaycaster.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "host/physics/Physics2DRaycaster.h"
#include "host/ui/EventSystem.h"
#include "kit/Isometric/IsoTools/IsoObject.h"
#include "tests/kit/Fingers/FingersFixture.h"

namespace velmo {
namespace {

constexpr int kUi = HiveFingerRaycaster::_uiLayer;
constexpr int kDecoUi = HiveFingerRaycaster::_decoUILayer;

// One object over the middle of the screen: a UI panel for the UI layer, else a collider.
struct Hit {
    int layer;
    // Left empty, the object gets no IsoObject at all, which is not the same as an IsoObject at
    // the origin; the plain-against-iso cases below depend on that difference.
    std::optional<host::Vector3> iso;  // an iso object at that iso position, or a plain one
    bool trigger = true;
    bool selected = false;  // the edit manager's selection
};

class HiveFingerRaycasterTest : public testing::FingersTest {
protected:
    HiveFingerRaycasterTest() {
        // The colliders Pick creates are hit through the camera's raycaster, while UI panels come
        // from the UI side, so both kinds of hit compete in one Raycast.
        camera->gameObject()->AddComponent<host::Physics2DRaycaster>();
        raycaster = host::GameObject::Create("Raycaster")->AddComponent<HiveFingerRaycaster>();
        manager = host::GameObject::Create("Hive Edit")->AddComponent<HiveEditManager>();
        raycaster->SetEditManager(manager);
    }
    // The index of the hit picked under the screen's centre; -1 for none.
    int Pick(const std::vector<Hit>& hits) {
        // Called only for its effect: asking for the current event system brings it into being.
        // Without one Raycast returns null, as the test without the event system shows.
        host::EventSystem::current();
        std::vector<host::GameObject*> made;
        for (const Hit& h : hits) {
            host::GameObject* go = nullptr;
            if (h.layer == kUi) {
                // The panel fills the whole screen, so the centre point is certain to lie on it.
                go = MakeUiPanel(0, 0, kWidth, kHeight)->gameObject();
            } else {
                go = host::GameObject::Create("Hit");
                go->SetLayer(h.layer);
                go->AddComponent<host::BoxCollider2D>();
            }
            if (h.iso) go->AddComponent<IsoObject>()->SetPosition(*h.iso);
            if (h.trigger) go->AddComponent<FingerEventObjectTrigger>();
            // There is one current selection in the manager, so a case should mark at most one hit
            // as selected.
            if (h.selected) manager->SetCurrent(go->AddComponent<HiveDecoEdit>(), std::nullopt, true);
            made.push_back(go);
        }
        const FingerEventObjectTrigger* picked = raycaster->Raycast(kCentre.x, kCentre.y);
        int index = -1;
        for (std::size_t i = 0; i < made.size(); ++i)
            if (picked && picked->gameObject() == made[i]) index = static_cast<int>(i);
        // The selection is dropped before its object is destroyed, so the manager, which outlives
        // the case, does not carry a dead decoration into the next one.
        manager->SetCurrent(nullptr, std::nullopt, true);
        for (host::GameObject* go : made) {
            // A panel hangs under a root object of its own, so the root must go too, or one would
            // pile up with every UI case. A collider object has no parent and is destroyed
            // directly.
            host::GameObject* root = go->layer() == kUi ? go->transform()->root()->gameObject() : go;
            // Destruction is immediate because the next case runs in the same frame; with a
            // destroy at the end of the frame its ray would still hit these objects.
            host::Object::DestroyImmediate(root);
        }
        return index;
    }
    HiveFingerRaycaster* raycaster = nullptr;
    HiveEditManager* manager = nullptr;
};

TEST_F(HiveFingerRaycasterTest, TheDecoUiThenTheSelectionThenTheHighestLayerThenTheOneInFrontWins) {
    // The smaller iso coordinates are in front: of two objects on layer 13, the one at (0, 0, 0)
    // beats the one at (2, 2, 0).
    const host::Vector3 near{0, 0, 0}, far{2, 2, 0};
    struct Case {
        const char* name;
        std::vector<Hit> hits;
        int picked;
    };
    // The expected number is an index into the hits in creation order. Several rules appear in
    // both orders, such as near after far giving 1 and near before far giving 0, so a picker that
    // merely took the first or last hit would fail.
    const Case cases[] = {
        {"nothing", {}, -1},
        {"no trigger", {{13, near, false}}, -1},
        {"the UI above every deco layer", {{kUi, std::nullopt}, {13, near}}, 0},
        {"the deco UI over the UI", {{kUi, std::nullopt}, {kDecoUi, std::nullopt}}, 1},
        {"the deco UI at once", {{kDecoUi, std::nullopt}, {13, near, true, true}}, 0},
        {"the selection over a higher layer", {{13, near}, {9, far, true, true}}, 1},
        {"the selection kept", {{9, far, true, true}, {13, near}}, 0},
        {"the selection below the UI still wins", {{kUi, std::nullopt}, {9, far, true, true}}, 1},
        {"higher layer", {{9, near}, {13, std::nullopt}}, 1},
        {"iso beats plain", {{13, std::nullopt}, {13, far}}, 1},
        {"plain never replaces iso", {{13, far}, {13, std::nullopt}}, 0},
        {"front replaces", {{13, far}, {13, near}}, 1},
        {"behind does not", {{13, near}, {13, far}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pick(c.hits), c.picked);
    }
}

TEST_F(HiveFingerRaycasterTest, TheMaskIgnoresTheUiByItsRankAndDecoLayersByTheirOwn) {
    // The UI is masked by the bit of its rank, not of its layer number. With that bit set the
    // panel drops out and the object on layer 13, index 1, is picked.
    raycaster->IgnoreLayerMask = 1u << HiveFingerRaycaster::kUiRank;
    EXPECT_EQ(Pick({{kUi, std::nullopt}, {13, host::Vector3(0, 0, 0)}}), 1);
    // Deco layers do use their own number as the bit: 13 is hidden, so the lower layer 9 wins
    // although it is plain.
    raycaster->IgnoreLayerMask = 1u << 13;
    EXPECT_EQ(Pick({{13, host::Vector3(0, 0, 0)}, {9, std::nullopt}}), 1);
    raycaster->IgnoreLayerMask = 1u << kUi;
    EXPECT_EQ(Pick({{kUi, std::nullopt}}), 0) << "bit 5 is not the UI's";
}

TEST_F(HiveFingerRaycasterTest, WithoutTheEventSystemNothingIsPicked) {
    host::GameObject* go = host::GameObject::Create("Hit");
    go->SetLayer(13);
    go->AddComponent<host::BoxCollider2D>();
    go->AddComponent<FingerEventObjectTrigger>();
    // Pick is not used here because it would create the event system. The object is otherwise
    // pickable, with collider, trigger and layer, so the null below can only come from the missing
    // system.
    ASSERT_EQ(engine->FindService<host::EventSystem>(), nullptr);
    EXPECT_EQ(raycaster->Raycast(kCentre.x, kCentre.y), nullptr);
}

TEST_F(HiveFingerRaycasterTest, TheDragSelectionCanBeHandedOver) {
    auto* trigger = host::GameObject::Create("Icon")->AddComponent<FingerEventObjectTrigger>();
    raycaster->SetDragSelected(trigger);
    EXPECT_EQ(raycaster->dragSelection(), trigger);
}

}  // namespace
}  // namespace velmo
