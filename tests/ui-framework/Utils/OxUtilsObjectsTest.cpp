/*
 * Exercises the helpers for hierarchy search, child removal, templates, pooling, sprites and
 * diagnostics on a small live scene. The fixture builds one tree holding two objects named Target
 * at different depths and registers two templates, which the tests then instantiate by name. Where
 * destruction is deferred, a test steps a Frame and asks a Ref or a search by name whether the
 * object is gone. Several checks count log lines gathered since the test began, so the order of
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/assets/Resources.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/device/Application.h"
#include "host/device/SystemInfo.h"
#include "host/physics/BoxCollider2D.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Utils/GlobalData.h"
#include "ui-framework/Utils/OxUtils.h"
#include "ui-framework/Utils/TarnExtension.h"

namespace oxutils_objects_test {

using host::GameObject;
using host::LogType;
using host::Transform;
using host::Vector3;
using tarn::utils::OxUtils;

// Cell sits on the root of the "Cell" template, while Marker is added by hand to chosen objects.
// Both are empty because the tests only ask whether the component is found.
struct Cell : host::Behaviour {};
struct Marker : host::Behaviour {};

// Every test gets a fresh copy of this tree and these templates. The transforms are raw pointers
// into the scene, so one must not be used after its object has been destroyed.
class OxUtilsObjects : public host::testing::EngineTest {
public:
    OxUtilsObjects() {
        root = GameObject::Create("Root")->transform();
        // Root: A (A1 (Target)), B, Target
        a = GameObject::Create("A", root)->transform();
        a1 = GameObject::Create("A1", a)->transform();
        deep = GameObject::Create("Target", a1)->transform();
        b = GameObject::Create("B", root)->transform();
        shallow = GameObject::Create("Target", root)->transform();
        // The placement differs from the defaults, which makes it visible whether a helper resets
        // it (InstantiateObject gives zero and one) or keeps it (SetupUIPool leaves 4, 5, 6).
        engine->templates().Register("Cell", [] {
            GameObject* go = GameObject::Create("Cell");
            go->AddComponent<Cell>();
            go->transform()->SetLocalPosition({4, 5, 6});
            go->transform()->SetLocalScale({2, 2, 2});
            return go;
        });
        // Has no Cell component, so asking for a Cell from this template has to fail.
        engine->templates().Register("Bare", [] { return GameObject::Create("Bare"); });
    }
    std::vector<std::string> Names(const Transform* parent) {
        std::vector<std::string> names;
        for (const Transform* t : parent->children()) names.push_back(t->gameObject()->name());
        return names;
    }
    Transform *root, *a, *a1, *deep, *b, *shallow;
};

TEST_F(OxUtilsObjects, FindChildWithNameTriesDirectChildrenBeforeAnySubtree) {
    // A plain depth-first walk would meet A/A1/Target first. Direct children are compared first,
    // so the one right under Root wins, while A1 below is found only by going down into A.
    EXPECT_EQ(OxUtils::FindChildWithName("Target", root), shallow);
    EXPECT_EQ(OxUtils::FindChildWithName("A1", root), a1);
    EXPECT_EQ(OxUtils::FindChildWithName("Nothing", root), nullptr);
    deep->gameObject()->AddComponent<Marker>();
    // From A the only Target in reach is the deep one, which carries the Marker.
    EXPECT_NE(OxUtils::FindCompChildByName<Marker>("Target", a), nullptr);
    // The name is settled first and the component is looked up afterwards, so there is no falling
    // back to the deep Target that does have a Marker.
    EXPECT_EQ(OxUtils::FindCompChildByName<Marker>("Target", root), nullptr);  // the shallow one has none
    root->gameObject()->AddComponent<Marker>();
    // The search climbs from A1 past A to Root. It begins at the parent, so the next call,
    // starting at Root, finds nothing although Root itself has the component.
    EXPECT_EQ(OxUtils::FindComponentInParent<Marker>(a1), root->gameObject()->GetComponent<Marker>());
    EXPECT_EQ(OxUtils::FindComponentInParent<Marker>(root), nullptr);
}

TEST_F(OxUtilsObjects, FullPathsAndChildLists) {
    // Names are joined from the topmost ancestor down with a slash before each; a null object
    // gives an empty string.
    EXPECT_EQ(OxUtils::GetFullPath(deep->gameObject()), "/Root/A/A1/Target");
    EXPECT_EQ(OxUtils::GetFullPath(root->gameObject()), "/Root");
    EXPECT_EQ(OxUtils::GetFullPath(nullptr), "");
    // Only direct children are listed, in sibling order: A, B and Target make three, with A1 and
    // the deep Target left out. The Transform overload behaves the same and answers just A1 for A.
    const auto objects = tarn::utils::TarnExtension::GetAllChilds(root->gameObject());
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[2], shallow->gameObject());
    EXPECT_EQ(tarn::utils::TarnExtension::GetAllChilds(a), std::vector<Transform*>{a1});
}

TEST_F(OxUtilsObjects, ChildRemovalDetachesAtOnceAndDestroysAtTheEndOfTheFrame) {
    // Held as a Ref so that it can still be asked after the object has died; a raw pointer would
    // dangle.
    host::Ref<GameObject> first = a->gameObject();
    OxUtils::ClearAllChild(root);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_FALSE(first.IsNone());
    Frame();
    EXPECT_TRUE(first.IsNone());

    GameObject* list = GameObject::Create("List");
    for (const char* n : {"x", "y"}) GameObject::Create(n, list->transform());
    OxUtils::DeleteAllChilds(list->transform());
    EXPECT_EQ(list->transform()->childCount(), 0);
    // DestroyAllChild needs a child of its own to remove, as x and y were already detached by the
    // call before.
    GameObject::Create("z", list->transform());
    OxUtils::DestroyAllChild(list->transform());
    EXPECT_EQ(list->transform()->childCount(), 0);
    Frame();
    EXPECT_EQ(GameObject::Find("x"), nullptr);
    EXPECT_EQ(GameObject::Find("z"), nullptr);
}

TEST_F(OxUtilsObjects, ActivityLayersAndNewChildren) {
    // Switches the children's own flags and leaves the parent's alone. A stays inactive for the
    // rest of the test, so the layer calls below also have to reach into an inactive branch.
    OxUtils::SetActiveAllChild(root, false);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(root->gameObject()->activeSelf());

    OxUtils::SetLayerRecursively(root->gameObject(), 8);
    EXPECT_EQ(deep->gameObject()->layer(), 8);  // inactive ones too
    a1->gameObject()->AddComponent<host::SpriteRenderer>();
    // Changes only objects that carry a SpriteRenderer: A1 goes from 8 to 3, while its child and
    // Root keep 8. The walk still passes through objects without one.
    OxUtils::SetSpriteLayerRecursively(root->gameObject(), 3);
    EXPECT_EQ(a1->gameObject()->layer(), 3);
    EXPECT_EQ(deep->gameObject()->layer(), 8);
    EXPECT_EQ(root->gameObject()->layer(), 8);
    // A null object is accepted by both calls and nothing happens.
    OxUtils::SetLayerRecursively(nullptr, 1);
    OxUtils::SetSpriteLayerRecursively(nullptr, 1);

    // The new child's local scale must be one whatever the parent's scale is, so it appears three
    // times as large in the world.
    b->SetLocalScale({3, 3, 3});
    GameObject* added = OxUtils::AddChild(b, "New");
    EXPECT_EQ(added->transform()->parent(), b);
    EXPECT_EQ(added->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(added->transform()->localScale(), Vector3::one());
}

TEST_F(OxUtilsObjects, InstantiateObjectResetsPlacementAndAnswersTheRootComponent) {
    // Moves the parent away from the origin to tell local from world placement: a child left at
    // world (4, 5, 6) would have local position (-6, 5, 6) here, not zero.
    b->SetPosition({10, 0, 0});
    Cell* cell = OxUtils::InstantiateObject<Cell>("Cell", b);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->transform()->parent(), b);
    EXPECT_EQ(cell->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(cell->transform()->localScale(), Vector3::one());

    // An empty name gives null silently, whereas a template without the wanted component gives
    // null and one error.
    EXPECT_EQ(OxUtils::InstantiateObject<Cell>("", b), nullptr);
    EXPECT_TRUE(log->lines().empty());
    EXPECT_EQ(OxUtils::InstantiateObject<Cell>("Bare", b), nullptr);
    EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
    // The rejected instance is not left behind in the scene: by the end of the frame it is gone.
    Frame();
    EXPECT_EQ(GameObject::Find("Bare"), nullptr);

    // The untyped form returns the object itself and resets its placement in the same way.
    GameObject* plain = OxUtils::InstantiateTemplate("Cell", a);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(OxUtils::InstantiateTemplate("", a), nullptr);
}

TEST_F(OxUtilsObjects, SetupUIPoolReusesInOrderBuildsTheRestAndHidesTheRemainder) {
    // The caller owns the pool and passes it to every call; the helper appends what it builds, so
    // later calls can reuse it.
    std::vector<host::Ref<Cell>> pool;
    auto three = OxUtils::SetupUIPool<Cell>("Cell", pool, b, 3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(three[0]->transform()->localPosition(), Vector3(4, 5, 6));  // the template's own placement
    EXPECT_EQ(three[0]->transform()->parent(), b);

    // One is wanted and three exist: the first is handed back, the other two are deactivated but
    // stay in the pool.
    auto one = OxUtils::SetupUIPool<Cell>("Cell", pool, b, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], three[0]);
    EXPECT_FALSE(three[1]->gameObject()->activeSelf());
    EXPECT_FALSE(three[2]->gameObject()->activeSelf());

    // Four are wanted and three exist: those three come back in their old order, switched on
    // again, and a single new one is built, so the pool grows from 3 to 4.
    auto four = OxUtils::SetupUIPool<Cell>("Cell", pool, b, 4);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[2], three[2]);
    EXPECT_TRUE(four[2]->gameObject()->activeSelf());
    EXPECT_EQ(pool.size(), 4u);
}

TEST_F(OxUtilsObjects, TemplatesByResourcePath) {
    const auto folder = this->folder.path() / "res";
    host::Resources::Current().SetRoot(folder);
    std::filesystem::create_directories(folder / "Resources/UI/Cell");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadTemplate reads it.
    std::ofstream(folder / "Resources/UI/Cell/manifest.json")
        << R"({"version":1,"name":"Cell","atlas":"Cell","sheets":[],"sprites":[],"texts":[],"audio":[],"templates":["Cell"]})";

    // The path leads to the manifest, and the answer is the template name under which the fixture
    // registered its builder.
    EXPECT_EQ(OxUtils::LoadTemplate("UI/Cell"), "Cell");
    GameObject* built = OxUtils::LoadInstance(a, "UI/Cell");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->transform()->parent(), a);
    EXPECT_TRUE(log->lines().empty());

    EXPECT_EQ(OxUtils::LoadTemplate("UI/Missing"), "");
    EXPECT_EQ(OxUtils::LoadInstance("UI/Missing"), nullptr);
    // One error from LoadTemplate and one from LoadInstance. The two loads at the end are made
    // after this count, so only their empty results are checked.
    EXPECT_EQ(log->Texts(LogType::Error).size(), 2u);
    EXPECT_NE(log->Texts(LogType::Error)[0].find("UI/Missing"), std::string::npos);
    EXPECT_FALSE(OxUtils::LoadTexture("UI/Missing"));
    EXPECT_FALSE(OxUtils::LoadTextAsset("UI/Missing"));
}

TEST_F(OxUtilsObjects, GlobalDataKeepsTheFirstObjectOfANameForGood) {
    GameObject* first = GameObject::Create("Keeper");
    first->AddComponent<tarn::utils::GlobalData>();
    EXPECT_TRUE(first->IsDontDestroyOnLoad());
    // The second holder of the name is destroyed by the end of the frame, hence the Ref, while the
    // cache goes on pointing at the first.
    host::Ref<GameObject> second = GameObject::Create("Keeper");
    second->AddComponent<tarn::utils::GlobalData>();
    Frame();
    EXPECT_TRUE(second.IsNone());
    EXPECT_EQ(tarn::utils::GlobalData::cache().at("Keeper").Get(), first);

    // Destroying the first object does not free its cache entry, so a third object of that name is
    // removed as well.
    host::Object::Destroy(first);
    Frame();
    host::Ref<GameObject> third = GameObject::Create("Keeper");
    third->AddComponent<tarn::utils::GlobalData>();
    Frame();
    EXPECT_TRUE(third.IsNone());  // the name stays taken
    EXPECT_TRUE(tarn::utils::GlobalData::cacheAvatarFbId().empty());
}

TEST_F(OxUtilsObjects, SpritePivotsAndScreenFitting) {
    // 4 by 2 pixels with 3 channels take 24 bytes.
    auto texture = std::make_shared<host::Texture2D>("shot", host::PixelImage{4, 2, 3, std::vector<std::uint8_t>(24)});
    auto sprite = OxUtils::ConvertToSprite(texture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 4);
    EXPECT_EQ(sprite->normalizedPivot(), host::Vector2(0, 0));
    EXPECT_EQ(OxUtils::GetPivot(*sprite), host::Vector2(0, 0));
    EXPECT_EQ(OxUtils::ConvertToSprite(nullptr), nullptr);

    // The width is 0, so x cannot be found by dividing by the extent and falls back to 0.5; the
    // height of 10 yields the 0.25 for y.
    host::Sprite flat("flat", nullptr, host::Sprite::Settings{host::Rect(0, 0, 0, 10), {0.5f, 0.25f}, 10, {}});
    EXPECT_EQ(OxUtils::GetPivot(flat), host::Vector2(0.5f, 0.25f));  // no extent: 0.5

    host::Screen::SetResolution(200, 100);
    auto* camera = GameObject::Create("cam")->AddComponent<host::Camera>();
    // The orthographic size is half the height, so the view is 10 units high, and the 200 by 100
    // screen doubles that to 20 in width.
    camera->SetOrthographicSize(5);  // 20 x 10 world units
    auto* sr = GameObject::Create("bg")->AddComponent<host::SpriteRenderer>();
    // 100 pixels at 100 pixels per unit make a sprite of 1 by 1 world unit, so the scales below
    // can be read directly as sizes.
    host::Sprite square("square", nullptr, host::Sprite::Settings{host::Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100, {}});
    sr->SetSprite(host::Ref<host::Sprite>(&square));
    // The last two numbers divide the screen size: x is 20 / 1 = 20 and y is 10 / 2 = 5. The z
    // scale ends as 0.
    OxUtils::ResizeSpriteRendererToScreen(sr, *camera, 1, 2);
    EXPECT_EQ(sr->transform()->localScale(), Vector3(20, 5, 0));

    host::Screen::SetResolution(200, 0);  // minimised
    // A height of 0 leaves no aspect ratio to fit to. The scale must end at one, not keep the
    // earlier (20, 5, 0) or turn infinite.
    OxUtils::ResizeSpriteRendererToScreen(sr, *camera, 1, 0);
    EXPECT_EQ(sr->transform()->localScale(), Vector3::one());
    OxUtils::ResizeSpriteRendererToScreen(nullptr, *camera, 1, 1);

    auto* box = sr->gameObject()->AddComponent<host::BoxCollider2D>();
    sr->transform()->SetLocalScale({2, 1, 1});
    // The collider takes the sprite's size with the renderer's scale included: 1 by 1 unit scaled
    // by (2, 1) gives (2, 1).
    OxUtils::ResizeBoxCollider2dFollowSpriteRenderer(box, sr);
    EXPECT_EQ(box->size(), host::Vector2(2, 1));
    OxUtils::ResizeBoxCollider2dFollowSpriteRenderer(nullptr, sr);
}

TEST_F(OxUtilsObjects, DeviceAndDiagnosticLines) {
    host::Application::SetVersionCode(42);
    EXPECT_EQ(OxUtils::GetBundleVersionCode(), ".42");
    host::DeviceProfile profile;
    // 1499 and 1500 sit on either side of the limit: below 1500 counts as low performance, 1500
    // itself does not.
    profile.systemMemorySize = 1499;
    host::SystemInfo::SetProfile(profile);
    EXPECT_TRUE(OxUtils::IsLowPerformanceDevice());
    profile.systemMemorySize = 1500;
    host::SystemInfo::SetProfile(profile);
    EXPECT_FALSE(OxUtils::IsLowPerformanceDevice());

    OxUtils::Assert(true, "loaded");
    // A failed Assert is written as an ordinary log line, not as an error. With a context object
    // the label becomes GameObject, not the object's name A.
    OxUtils::Assert(false, "saved", a->gameObject());
    EXPECT_EQ(log->Texts(LogType::Log),
              (std::vector<std::string>{
                  "<b><color=#0080ff>[ASSERT]</color></b> <i><color=#ffff00>loaded</color></i>: <b><color=#00ff00>OK</color></b>",
                  "<b><color=#0080ff>[GameObject]</color></b> <i><color=#ffff00>saved</color></i>: <b><color=#ff5655>FAILED</color></b>"}));
    // Both comparisons are given values that fail them, yet neither writes a line, so the count
    // stays at the two from Assert.
    OxUtils::AssertEquals(1, 2, "ignored");
    OxUtils::AssertNotEquals(1, 1, "ignored");
    EXPECT_EQ(log->lines().size(), 2u);

    EXPECT_FALSE(OxUtils::IsSystemCultureSet());
    OxUtils::InitSystemCulture();
    EXPECT_TRUE(OxUtils::IsSystemCultureSet());
}

}  // namespace oxutils_objects_test
