#include "ui-framework/UI/Scripts/UIAnimation/UIAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "tests/ui-framework/Audio/AudioTest.h"

namespace tarn::ui {
namespace {

using host::LogType;

// An unknown sound writes an error line, which shows when the sound was played among the other steps.
class UIActionTest : public audio::testing::AudioTest {
public:
    UIActionTest() {
        WriteData(R"({"databases": [[]]})");
        source = host::GameObject::Create("Button");
    }

    // The action with an event and a callback that both log, and a sound that is not in the data.
    void Wire(UIAction& action) {
        action.AudioName = "Ding";
        action.Event += [] { host::Debug::LogError("event"); };
        action.SetAction(
            [this](host::GameObject* from) { host::Debug::LogError(from == source ? "action" : "?"); });
    }

    host::GameObject* source = nullptr;
};

TEST_F(UIActionTest, InvokeRunsSoundThenEventThenCallbackEachOnlyWhenAsked) {
    MakeManager();
    log->Clear();
    UIAction action;
    Wire(action);
    action.Invoke(source, true, true, true);
    EXPECT_EQ(log->Texts(LogType::Error),
              (std::vector<std::string>{"Sound nameDingnot found!", "event", "action"}));
    log->Clear();
    action.Invoke(source, false, true, false);
    action.Invoke(source, true, false, false);
    action.Invoke(source, false, false, true);
    EXPECT_EQ(log->Texts(LogType::Error),
              (std::vector<std::string>{"action", "event", "Sound nameDingnot found!"}));
}

TEST_F(UIActionTest, ASoundPlaysOnlyWithANameAndARegisteredManager) {
    UIAction action;
    Wire(action);
    action.PlaySound();  // no manager: nothing, not even the missing-manager line
    EXPECT_TRUE(log->lines().empty());
    MakeManager();
    log->Clear();
    action.AudioName.clear();
    action.PlaySound();
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(UIActionTest, StartsWithACallbackThatDoesNothingAndNoListeners) {
    UIAction action;
    ASSERT_TRUE(action.Action);
    action.InvokeAction(source);
    EXPECT_FALSE(action.HasStageEvent());
    EXPECT_EQ(action.StageEventListenerCount(), 0);
    action.Event += [] {};
    action.Event += [] {};
    EXPECT_TRUE(action.HasStageEvent());
    EXPECT_EQ(action.StageEventListenerCount(), 2);
    action.SetAction(nullptr);
    action.Invoke(source, false, true, false);  // an empty callback is skipped
}

TEST_F(UIActionTest, ResetEmptiesTheEventAndCallbackButKeepsTheSound) {
    UIAction action;
    Wire(action);
    action.Reset();
    action.Invoke(source, true, true, false);
    EXPECT_TRUE(log->lines().empty());
    EXPECT_EQ(action.StageEventListenerCount(), 0);
    EXPECT_EQ(action.AudioName, "Ding");
}

}  // namespace
}  // namespace tarn::ui
