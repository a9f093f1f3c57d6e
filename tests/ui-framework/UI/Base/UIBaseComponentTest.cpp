/*
 * Checks how UIBaseComponent records an element's position, rotation, scale and alpha when it
 * wakes, and how it puts them back. BuildElement supplies an element already placed and faded, so
 * the recorded values differ from the defaults and can be told apart. Other tests cover waking
 * outside a build, a missing CanvasGroup, sibling order and the back button.
 */
#include "ui-framework/UI/Scripts/Base/UIBaseComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/CanvasGroup.h"
#include "tests/host/ui/UiTest.h"

namespace tarn::ui {
namespace {

using host::GameObject;
using host::Vector3;

class UIBaseComponentTest : public host::testing::UiTest {
public:
    UIBaseComponentTest() { canvas = MakeCanvas(); }

    // An element placed and faded as a template would leave it, built in one step.
    UIBaseComponent* BuildElement(bool withGroup) {
        // The scope closes when this function returns, so the caller receives an element that has
        // already recorded its start values.
        host::BuildScope build(engine->world());
        GameObject* go = host::DefaultControls::CreateUIObject("Panel", canvas->transform());
        auto* rt = RT(go);
        rt->SetAnchoredPosition3D({10, 20, 3});
        rt->SetLocalEulerAngles({0, 0, 30});
        rt->SetLocalScale({2, 2, 1});
        if (withGroup) go->AddComponent<host::CanvasGroup>()->SetAlpha(0.4f);
        return go->AddComponent<UIBaseComponent>();
    }

    host::Canvas* canvas = nullptr;
};

// Compares each axis within 1e-4, so float rounding in the angles does not fail a test. A failure
// is reported at these lines, not at the caller's.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(UIBaseComponentTest, StartValuesAreWhatABuiltElementLooksLikeAndResetReturnsToThem) {
    UIBaseComponent* element = BuildElement(true);
    ExpectNear(element->StartPosition, {10, 20, 3});
    ExpectNear(element->StartRotation, {0, 0, 30});
    ExpectNear(element->StartScale, {2, 2, 1});
    EXPECT_FLOAT_EQ(element->StartAlpha, 0.4f);

    auto* rt = element->RectTransform();
    auto* group = element->GetComponent<host::CanvasGroup>();
    // Every property is moved away from its start value, so the reset has to write each of them to
    // pass.
    rt->SetAnchoredPosition3D({-300, 0, 0});
    rt->SetLocalEulerAngles({0, 0, 90});
    rt->SetLocalScale({0, 0, 0});
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    element->ResetToStartValues();
    ExpectNear(rt->anchoredPosition3D(), {10, 20, 3});
    ExpectNear(rt->localEulerAngles(), {0, 0, 30});
    ExpectNear(rt->localScale(), {2, 2, 1});
    EXPECT_FLOAT_EQ(group->alpha(), 0.4f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());
}

TEST_F(UIBaseComponentTest, AddedOutsideABuildItWakesAtOnceWithTheValuesOfThatMoment) {
    GameObject* go = host::DefaultControls::CreateUIObject("Late", canvas->transform());
    auto* element = go->AddComponent<UIBaseComponent>();
    // The move comes after the component woke, so StartPosition stays at zero until
    // UpdateStartValues reads the transform again.
    RT(go)->SetAnchoredPosition3D({50, 60, 0});
    ExpectNear(element->StartPosition, {0, 0, 0});
    element->UpdateStartValues();
    ExpectNear(element->StartPosition, {50, 60, 0});
}

TEST_F(UIBaseComponentTest, WithoutACanvasGroupTheAlphaIsOneAndResetAlphaChangesNothing) {
    UIBaseComponent* element = BuildElement(false);
    // 0.2 is a marker: with no group to read, UpdateStartAlpha must overwrite it with 1.
    element->StartAlpha = 0.2f;
    element->UpdateStartAlpha();
    EXPECT_FLOAT_EQ(element->StartAlpha, 1.0f);
    element->StartAlpha = 0.2f;
    // These three calls must cope with the missing group and must not add one.
    element->ResetAlpha();
    element->ResetCanvasGroup(false, false);
    element->ResetToStartValues();
    EXPECT_EQ(element->GetComponent<host::CanvasGroup>(), nullptr);
}

TEST_F(UIBaseComponentTest, SiblingOrderMovesKeepTheOthersInOrder) {
    std::vector<UIBaseComponent*> items;
    for (const char* name : {"a", "b", "c", "d"})
        items.push_back(
            host::DefaultControls::CreateUIObject(name, canvas->transform())->AddComponent<UIBaseComponent>());
    // Joins the children's names from the first sibling to the last; later siblings draw on top.
    auto order = [&] {
        std::string out;
        for (host::Transform* t : canvas->transform()->children()) out += t->gameObject()->name();
        return out;
    };
    UIBaseComponent* b = items[1];
    EXPECT_EQ(b->OrderInParent(), 1);
    // b swaps places with its next neighbour, going from index 1 to 2.
    b->BringForward();
    EXPECT_EQ(order(), "acbd");
    b->BringBackward();
    EXPECT_EQ(order(), "abcd");
    b->MoveToTop();
    EXPECT_EQ(order(), "acdb");
    b->MoveToBack();
    EXPECT_EQ(order(), "bacd");
    // 99 is beyond the last index, 3, so b ends up last.
    b->SetOrderInParent(99);
    EXPECT_EQ(order(), "acdb");
    b->SetOrderInParent(1);
    EXPECT_EQ(order(), "abcd");
}

TEST_F(UIBaseComponentTest, TheBackButtonIsTakenWithAnInformationLine) {
    UIBaseComponent* element = BuildElement(false);
    log->Clear();
    EXPECT_TRUE(element->OnBackClick());
    EXPECT_EQ(log->Texts(host::LogType::Log), std::vector<std::string>{"OnBackClick Panel"});
}

}  // namespace
}  // namespace tarn::ui
