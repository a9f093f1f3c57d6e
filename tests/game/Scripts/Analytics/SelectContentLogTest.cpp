/*
 * Checks that the two select content loggers find the button or tab they belong to, add one
 * listener to its event and keep the content type and item id given to Setup.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Analytics/UITabButtonLogSelectContent.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

class SelectContentLog : public host::testing::EngineTest {};

// The button is added before the logger, which looks for it on its own object. Until Setup runs,
// the content type is Menu.
TEST_F(SelectContentLog, AButtonLoggerListensToTheButtonOfItsObjectAndStoresItsSetup) {
    host::GameObject* go = host::GameObject::Create("card");
    auto* button = go->AddComponent<host::Button>();
    auto* logger = go->AddComponent<UIButtonLogSelectContent>();
    EXPECT_EQ(logger->_btn.Get(), button);
    EXPECT_EQ(button->onClick().Count(), 1u);
    EXPECT_EQ(logger->_contentType, ContentType::Menu);
    logger->Setup(ContentType::RoomList, "100000");
    EXPECT_EQ(logger->_contentType, ContentType::RoomList);
    EXPECT_EQ(logger->_itemId, "100000");
    button->onClick().Invoke();  // sends nothing and must not fail
}

// The reference is set while the build scope is open, so it is in place before the logger starts
// listening. The logger's own object has no button, so the single listener can only come from that
// reference.
TEST_F(SelectContentLog, AButtonSetInTheSceneDataIsTheOneListenedTo) {
    host::GameObject* other = host::GameObject::Create("shop button");
    auto* button = other->AddComponent<host::Button>();
    host::GameObject* go = host::GameObject::Create("offer");
    {
        host::BuildScope build(engine->world());
        auto* logger = go->AddComponent<UIButtonLogSelectContent>();
        logger->_btn = host::Ref<host::Button>(button);
    }
    EXPECT_EQ(button->onClick().Count(), 1u);
}

TEST_F(SelectContentLog, ATabLoggerListensToTheTabsSelectedEvent) {
    host::GameObject* go = host::GameObject::Create("tab");
    auto* tab = go->AddComponent<tarn::ui::UITabButton>();
    auto* logger = go->AddComponent<UITabButtonLogSelectContent>();
    EXPECT_EQ(logger->_btn.Get(), tab);
    EXPECT_EQ(tab->onTabSelected.Count(), 1u);
    logger->Setup(ContentType::WonderView, "7");
    EXPECT_EQ(logger->_itemId, "7");
    // As with the button, the listener has to run without failing.
    tab->onTabSelected.Invoke();
}

// Each of the two loggers writes one line, hence two in total.
TEST_F(SelectContentLog, WithoutAButtonOrTabOneErrorLineIsWritten) {
    host::GameObject* go = host::GameObject::Create("bare");
    go->AddComponent<UIButtonLogSelectContent>();
    go->AddComponent<UITabButtonLogSelectContent>();
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace velmo
