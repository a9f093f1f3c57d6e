// The room linker's stand-in: which room each big step plays through the room set-up, the back key, and
// the answers that send the room scene on its way out.
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "host/core/GameObject.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"

namespace velmo {
namespace {

using Big = TutorialBigStepType;

// The room set-up as the linker sees it: records the room and answers as told.
class RecordingRoomSetup : public IRoomModeSetup {
public:
    host::Task<bool> Init(int roomId, std::string json) override {
        got = {roomId, std::move(json)};
        co_return answer;
    }
    std::optional<std::pair<int, std::string>> got;
    bool answer = true;
};

class TutLinkerSceneRoomTest : public testing::AtlasFixture {
protected:
    TutLinkerSceneRoomTest() {
        host::GameObject* kept = host::GameObject::Create("Process");
        back = kept->AddComponent<BackButtonController>();
        back->CanBack = false;  // as the login leaves it for a tutorial room
        host::GameObject* scene = host::GameObject::Create("Scene Room");
        setup = scene->AddComponent<RecordingRoomSetup>();
        linker = scene->AddComponent<TutLinkerSceneRoom>();
        linker->SetRoomSetup(setup);
        WriteTextBundle("101000", {{"101000", R"({"0":[{"Info":"first"}]})"}});
        WriteTextBundle("101001", {{"101001", R"({"0":[{"Info":"second"}]})"}});
    }
    // Init run to its end.
    std::optional<bool> Play(Big step) {
        std::optional<bool> answer;
        [](TutLinkerSceneRoom* l, Big s, std::optional<bool>& out) -> host::Task<> {
            out = co_await l->Init(s);
        }(linker, step, answer);
        for (int i = 0; i < 30 && !answer; ++i) Frame();
        return answer;
    }

    BackButtonController* back = nullptr;
    RecordingRoomSetup* setup = nullptr;
    TutLinkerSceneRoom* linker = nullptr;
};

TEST_F(TutLinkerSceneRoomTest, EachTutorialRoomPlaysThroughTheRoomSetUpWithTheBackKeyOn) {
    struct Case {
        Big step;
        int room;
        std::string map;
    };
    const Case cases[] = {
        {Big::FirstRoom, 101000, R"({"0":[{"Info":"first"}]})"},
        {Big::SecondRoom, 101001, R"({"0":[{"Info":"second"}]})"},
    };
    for (const Case& c : cases) {
        back->CanBack = false;
        setup->got.reset();
        EXPECT_EQ(Play(c.step), true) << c.room;
        EXPECT_EQ(linker->RoomId(), c.room);
        ASSERT_TRUE(setup->got) << c.room;
        EXPECT_EQ(setup->got->first, c.room);
        EXPECT_EQ(setup->got->second, c.map);
        EXPECT_TRUE(back->CanBack);
    }
}

TEST_F(TutLinkerSceneRoomTest, AStepWithoutARoomOrARoomThatCannotPlayAnswersFalse) {
    for (Big step : {Big::None, Big::Complete, Big::FindoutRoom}) {
        EXPECT_EQ(Play(step), false) << static_cast<int>(step);
        EXPECT_FALSE(setup->got);
        EXPECT_EQ(linker->RoomId(), 0);
    }
    EXPECT_TRUE(log->Contains("No tutorial room for big step 10000"));

    setup->answer = false;
    EXPECT_EQ(Play(Big::FirstRoom), false);

    linker->SetRoomSetup(nullptr);
    EXPECT_EQ(Play(Big::SecondRoom), false);
    EXPECT_TRUE(log->Contains("The tutorial room has no room set-up"));
}

TEST_F(TutLinkerSceneRoomTest, AMapThatDoesNotLoadAnswersFalseWithoutTheSetUp) {
    WriteTextBundle("101000", {{"other", "{}"}});
    log->Clear();
    EXPECT_EQ(Play(Big::FirstRoom), false);
    EXPECT_FALSE(setup->got);
    EXPECT_TRUE(log->Contains("Json Is Null!"));
}

}  // namespace
}  // namespace velmo
