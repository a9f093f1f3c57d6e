// The tooltips as the game builds them: one info bubble in the menu scene, closed by a tap anywhere, and
// the shared styled tooltip of the kept start-up objects.
#include <gtest/gtest.h>

#include "game/Scripts/UI/Room/UIGlobal.h"
#include "game/Scripts/UI/Room/UITooltip.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "host/ui/PointerInput.h"
#include "tests/game/Scripts/GamePlay/SceneController/Menu/MenuSceneOpen.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

class MenuTooltipTest : public host::testing::EngineTest {
protected:
    MenuTooltipTest() {
        host::Screen::SetResolution(540, 960);
        kept = testing::OpenMenuScene(*engine);
    }
    void Tap(host::Vector2 at) {
        host::PointerInput::Instance().Press(0, at);
        testing::SettleFrames(*engine, 1);
        host::PointerInput::Instance().Release(0, at);
        testing::SettleFrames(*engine, 1);
    }

    StartupObjects::Objects kept;
};

TEST_F(MenuTooltipTest, TheMenuHasOneBubbleThatATapAnywhereCloses) {
    EXPECT_EQ(host::GameObject::FindObjectsOfType<UITooltipManager>(true).size(), 1u);
    UITooltipManager* manager = UITooltipManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->IsShow());
    UITooltipManager::Show("Two wonders a day", 0, 200);
    testing::SettleFrames(*engine, 40);
    EXPECT_TRUE(manager->IsShow());
    Tap({270, 60});  // near the bottom, far from the bubble
    testing::SettleFrames(*engine, 40);
    EXPECT_FALSE(manager->IsShow());
}

TEST_F(MenuTooltipTest, TheSharedTooltipIsMadeOnceFromItsTemplateAmongTheKeptObjects) {
    EXPECT_EQ(host::GameObject::FindObjectsOfType<UIGlobal>(true).size(), 1u);
    host::GameObject* tooltip = UIGlobal::GetTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_NE(tooltip->GetComponent<UITooltip>(), nullptr);
    EXPECT_EQ(UIGlobal::GetTooltip(), tooltip);
    EXPECT_EQ(host::GameObject::FindObjectsOfType<UITooltip>(true).size(), 1u);
}

}  // namespace
}  // namespace velmo
