// The puzzle's mode object over a puzzle and recording controllers: which controller each mode starts,
// where fills and finds go, what it answers the puzzle, and that it lets go of the puzzle when destroyed.
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "host/core/GameObject.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/Mode/TurnModeFakes.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using Mode = FillShadowPlayMode;
using Strings = std::vector<std::string>;
using testing::RecordingTurnController;

// Puts the mode object beside a real puzzle, with recording controllers that write to one shared
// list. Tests raise the puzzle's events themselves and read the list to see which controller was
// reached, in what order and with which values.
class FillShadowGameModeTest : public host::testing::EngineTest {
protected:
    FillShadowGameModeTest() {
        host::GameObject* go = host::GameObject::Create("Puzzle");
        game = go->AddComponent<FillShadowGame>();
        mode = go->AddComponent<FillShadowGameMode>();
        mode->SetFillShadowGame(game);
        const auto add = [&](const char* name) {
            auto* c = host::GameObject::Create(name)->AddComponent<RecordingTurnController>();
            c->name = name;
            // The same list goes to each controller, so a call that reaches the wrong one shows up
            // in the comparison too.
            c->calls = calls;
            return c;
        };
        deco = add("deco");
        shadow = add("shadow");
        limit = add("limit");
        findout = host::GameObject::Create("findout")->AddComponent<testing::RecordingFindoutController>();
        findout->calls = calls;
        mode->SetControllers({deco, shadow, limit, findout});
        // Two shadows with different ids: the count appears as "of 2" in the Init entries, and the
        // id shows which shadow a fill carried.
        shadows = {QLXDecoShadow(nullptr, 7101, 0, {}, 0), QLXDecoShadow(nullptr, 7102, 1, {}, 0)};
        Frame();
    }
    // The two per-turn amounts differ, so swapping them would change the recorded "deco 2 shadow
    // 1".
    ConfigRoomRecord Record(Mode playMode) const {
        ConfigRoomRecord record;
        record.Id = 101;
        record.PlayMode = playMode;
        record.DecoEachTurn = 2;
        record.ShadowEachTurn = 1;
        return record;
    }

    testing::CallLog calls = std::make_shared<Strings>();
    FillShadowGame* game = nullptr;
    FillShadowGameMode* mode = nullptr;
    RecordingTurnController* deco = nullptr;
    RecordingTurnController* shadow = nullptr;
    RecordingTurnController* limit = nullptr;
    testing::RecordingFindoutController* findout = nullptr;
    std::vector<QLXDecoShadow> shadows;
};

TEST_F(FillShadowGameModeTest, EachModeStartsItsControllerAndGetsItsFills) {
    struct Case {
        Mode mode;
        Strings calls;  // Init, then a fill of 7102
        std::string error;
    };
    // Normal starts no controller and logs no error. Findout and the unknown value 9 are kept as
    // the play mode but start nothing, and both Init and a later fill log an error for them. A
    // value without a name is logged as its number.
    const Case cases[] = {
        {Mode::Normal, {}, ""},
        {Mode::DecoTurn, {"deco Init 101 DecoTurn deco 2 shadow 1 of 2", "deco filled 7102"}, ""},
        {Mode::ShadowTurn, {"shadow Init 101 ShadowTurn deco 2 shadow 1 of 2", "shadow filled 7102"}, ""},
        {Mode::ShadowTurnLimitDeco,
         {"limit Init 101 ShadowTurnLimitDeco deco 2 shadow 1 of 2", "limit filled 7102"},
         ""},
        {Mode::Findout, {}, "other mode Findout"},
        {static_cast<Mode>(9), {}, "other mode 9"},
    };
    for (const Case& c : cases) {
        // One mode object serves all the cases, so both records are emptied before each Init to
        // keep earlier entries out of the comparison.
        calls->clear();
        log->Clear();
        mode->Init(Record(c.mode), shadows);
        EXPECT_EQ(mode->PlayMode(), c.mode);
        game->OnFillSuccess.Invoke(shadows[1]);
        EXPECT_EQ(*calls, c.calls) << static_cast<int>(c.mode);
        if (!c.error.empty()) {
            EXPECT_TRUE(log->Contains(c.error));
            // "other mode " is 11 characters long, so the cut leaves just the mode's name or
            // number, such as "Findout", to look for in the fill's message.
            EXPECT_TRUE(log->Contains("other type: " + c.error.substr(11))) << "a fill in it is an error too";
        }
    }
}

TEST_F(FillShadowGameModeTest, TheTurnModesAnswerWhatTheirControllerSaysAndOthersAnswerFalse) {
    struct Case {
        Mode mode;
        bool controllerDone;
        bool answer;
    };
    // Normal has no turns to wait for and answers true even while the controllers say false.
    // Findout answers false even when they say true, and logs an error.
    const Case cases[] = {
        {Mode::Normal, false, true},       {Mode::DecoTurn, false, false},
        {Mode::DecoTurn, true, true},      {Mode::ShadowTurn, true, true},
        {Mode::ShadowTurnLimitDeco, false, false}, {Mode::Findout, true, false},
    };
    for (const Case& c : cases) {
        for (auto* controller : {deco, shadow, limit}) controller->complete = c.controllerDone;
        mode->Init(Record(c.mode), shadows);
        // Cleared after Init, so the message checked below can only come from asking whether the
        // turns are complete.
        log->Clear();
        EXPECT_EQ(mode->IsCompleteAllTurns(), c.answer) << static_cast<int>(c.mode);
        EXPECT_EQ(log->Contains("other type: Findout"), c.mode == Mode::Findout);
    }

    // The limited controller keeps this turn through both Inits below, so the empty answer in
    // ShadowTurn comes from the mode and not from an empty controller.
    limit->turn = {shadows[0]};
    mode->Init(Record(Mode::ShadowTurnLimitDeco), shadows);
    // An assertion and not an expectation, because the next line reads element 0.
    ASSERT_EQ(mode->LstShadowNeedFill().size(), 1u);
    EXPECT_EQ(mode->LstShadowNeedFill()[0].Id, 7101);
    mode->Init(Record(Mode::ShadowTurn), shadows);
    EXPECT_TRUE(mode->LstShadowNeedFill().empty()) << "only the limited tray has a turn to fill";
}

TEST_F(FillShadowGameModeTest, ATurnModeWithoutItsControllerIsPlayedAsNormal) {
    // Only the first controller is missing; the others are present, and the empty call list at the
    // end shows that none of them stands in for it.
    mode->SetControllers({nullptr, shadow, limit, findout});
    mode->Init(Record(Mode::DecoTurn), shadows);
    EXPECT_EQ(mode->PlayMode(), Mode::Normal);
    EXPECT_EQ(log->Count("No controller for mode DecoTurn, played as Normal"), 1);
    EXPECT_TRUE(mode->IsCompleteAllTurns());
    // The fallback is complete: a fill in the replaced mode reaches no controller, just as in
    // Normal.
    game->OnFillSuccess.Invoke(shadows[0]);
    EXPECT_TRUE(calls->empty());
}

TEST_F(FillShadowGameModeTest, FindOutStartsItsControllerKeepsNormalAndPassesEveryFind) {
    ConfigFindoutRecord record;
    record.Id = 120000;
    // True means the controller was started and made its choice; from then on the puzzle's finds
    // are passed to it. The play mode is not switched to Findout.
    EXPECT_TRUE(mode->InitFindout(record, shadows));
    EXPECT_EQ(mode->PlayMode(), Mode::Normal);
    // Raised twice because repeated finds must each be passed on, not merged into one.
    game->OnFindSuccess.Invoke();
    game->OnFindSuccess.Invoke();
    EXPECT_EQ(*calls, (Strings{"findout Init 120000 of 2", "findout found", "findout found"}));
}

TEST_F(FillShadowGameModeTest, AFindOutChoiceThatFailsOrNoControllerAnswersFalseAndFollowsNoFinds) {
    // The controller is still asked, so its Init is recorded, but its refusal makes the answer
    // false and the find raised afterwards goes nowhere.
    findout->chooses = false;
    EXPECT_FALSE(mode->InitFindout(ConfigFindoutRecord{}, shadows));
    game->OnFindSuccess.Invoke();
    EXPECT_EQ(*calls, (Strings{"findout Init 0 of 2"}));

    mode->SetControllers({nullptr, nullptr, nullptr, nullptr});
    EXPECT_FALSE(mode->InitFindout(ConfigFindoutRecord{}, shadows));
    EXPECT_TRUE(log->Contains("No find-out controller in this scene"));
}

TEST_F(FillShadowGameModeTest, ASecondInitFollowsThePuzzleOnceAndDestroyLetsGo) {
    // Each start must replace the earlier subscription. If the second Init added another, the
    // single fill below would be recorded twice. Starting find-out afterwards leaves the fills
    // going to the turn controller, so both events are followed side by side.
    mode->Init(Record(Mode::DecoTurn), shadows);
    mode->Init(Record(Mode::DecoTurn), shadows);
    mode->InitFindout(ConfigFindoutRecord{}, shadows);
    calls->clear();
    game->OnFillSuccess.Invoke(shadows[0]);
    game->OnFindSuccess.Invoke();
    EXPECT_EQ(*calls, (Strings{"deco filled 7101", "findout found"}));

    // Only the mode component is destroyed; the puzzle lives on and still raises its events. A
    // handler left behind would then run on an object that is gone. The frame lets the destruction
    // take effect before the events are raised.
    host::Object::Destroy(mode);
    Frame();
    calls->clear();
    game->OnFillSuccess.Invoke(shadows[0]);
    game->OnFindSuccess.Invoke();
    EXPECT_TRUE(calls->empty());
}

}  // namespace
}  // namespace velmo
