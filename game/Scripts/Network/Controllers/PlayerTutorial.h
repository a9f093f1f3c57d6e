#pragma once
// PlayerTutorial: the player data hub's part for the tutorial big steps the player has finished, recorded
// by name (PlayerDatabase::Tutorial). It hears them from the tutorial engine between RegisterEventCallback
// and UnregisterEventCallback, passes every finished small step on to analytics and tells the login scene
// which big step is still to be played. Every change is saved at once.
//
//   switch (tutorial.GetNotCompletedBigStep()) { case TutorialBigStepType::FirstRoom: ... }

#include <string>

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Models/TutorialModel.h"
#include "game/Scripts/Tutorial/TutorialBigStepType.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

namespace velmo {

class PlayerTutorial : public PlayerPart {
public:
    PlayerTutorial() : PlayerPart("Tutorial") {}

    host::Task<> Init() override;
    // Loads again, first deleting the entry when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Hands the record to the save store; callers never wait.
    virtual host::Task<> Save();

    // Follows the tutorial engine's events when it exists now; Unregister stops that.
    virtual void RegisterEventCallback();
    virtual void UnregisterEventCallback();
    // A finished small step, for analytics.
    void OnFinishTutorialStep(const std::string& step);

    // None once Complete is recorded; else the first big step of the tutorial's order not recorded yet;
    // Complete when all are. Before the load it starts an empty record, which it does not save.
    TutorialBigStepType GetNotCompletedBigStep();
    bool IsFinishBigStep(TutorialBigStepType bigStep) const;
    bool IsFindoutTutorialFinished() const;
    // Records the big step and saves, once; None, an empty name and a step recorded already are ignored.
    void FinishBigStep(TutorialBigStepType bigStep);
    virtual void FinishBigStep(const std::string& bigStep);
    // Forgets the find-out tutorial (and saves) when it was recorded.
    void RestartFindoutTutData();

private:
    bool IsRecorded(const std::string& name) const { return model_.AllBigSteps.contains(name); }

    TutorialModel model_;
    bool held_ = false;  // model_ was read from the store, or made new
    host::Ref<TutorialManager> manager_;
    host::SubscriptionId bigStepId_ = 0;
    host::SubscriptionId stepId_ = 0;
};

}  // namespace velmo
