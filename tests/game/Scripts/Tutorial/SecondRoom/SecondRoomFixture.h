#pragma once
// SecondRoomFixture: a player who has finished the first room, headless through the real login, menu and
// room scenes: into the menu at the second stage's first step, the join, room 101001 played by drags to
// its win and claimed through its own result flow, and the tutorial reward waited for.

#include <string>

#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomJoin.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/Tutorial/FirstRoom/FirstRoomFixture.h"

namespace velmo::testing {

class SecondRoomFixture : public FirstRoomFixture {
protected:
    static constexpr const char* kFirstRoomDone = R"({"AllBigSteps":{"FirstRoom":true}})";

    // Login and Play up to the menu's energy step, its fade done.
    void OpenMenuAtTheEnergyStep() {
        PutSave("TutorialModel", kFirstRoomDone);
        OpenLogin();
        Tap(playButton());
        RunUntilFinished();
        ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
        finished.clear();
        ASSERT_EQ(step(), "SecondRoomEnergy");
        Run(40);
    }
    TutStepSecondRoomJoin* join() const {
        TutorialStep* s = manager->GetStep("SecondRoomJoin");
        return s ? s->GetComponent<TutStepSecondRoomJoin>() : nullptr;
    }
    struct Card {
        std::string name, cost, taken;
    };
    Card JoinCard() const {
        const TutStepSecondRoomJoin* j = join();
        return {j->_txtRoomName->text(), j->_txtButtonCost->text(), j->_txtEnergyCost->text()};
    }
    // The join tapped on the card, then the room scene's load to its end.
    void JoinAndEnterTheRoom() {
        TapStepButton("Join");
        for (int i = 0; i < 900 && finished.empty(); ++i) Run(1);
        ASSERT_EQ(finished, std::vector<std::string>{"scene_room"});
        finished.clear();
        ASSERT_TRUE(linker());
        Run(40);
    }
    // Each tray item with an open silhouette dragged onto it until the room is won.
    void PlayToTheWin() {
        for (int guard = 0; guard < 40 && !game()->IsWinGame(); ++guard) {
            int index = -1;
            for (int i = 0; i < static_cast<int>(tray()->LstInfos.size()) && index < 0; ++i)
                if (const QLXDecoShadow* s = SilhouetteOf(i); s && s->Deco()->IsShowingShadow()) index = i;
            ASSERT_GE(index, 0) << "no item with an open silhouette";
            tray()->JumpToIndex(index);
            Run(3);
            DragOntoSilhouette(index);
        }
        ASSERT_TRUE(game()->IsWinGame());
    }
    // The completion view's continue, the result popup's claim, the menu's load to its end.
    void ClaimTheRoomAndReturn() {
        TapStepButton("BtnContinue");
        for (int tries = 0; tries < 10 && !StepButton("BtnNorReward", 60); ++tries)
            if (host::GameObject* next = StepButton("BtnContinue", 1)) Tap(next);
        TapStepButton("BtnNorReward");
        for (int i = 0; i < 900 && finished.empty(); ++i) Run(1);
        ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
        finished.clear();
    }
    // The tutorial reward popup once shown, at most `limit` frames; none before.
    UIRewardDlg* WaitForTheReward(int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (auto* reward = PopupNamed<UIRewardDlg>("Reward");
                reward && reward->VisibilityState() == tarn::ui::VisibilityState::Shown)
                return reward;
            Run(1);
        }
        return nullptr;
    }
};

}  // namespace velmo::testing
