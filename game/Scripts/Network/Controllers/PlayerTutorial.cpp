/*
 * Keeps the names of finished big steps in one saved map. Big steps reported by the tutorial
 * engine end in FinishBigStep, which records and saves them, while small steps go to analytics and
 * leave the record alone. The enum overloads go through QLXUtil::EnumName, so the enum names are
 * the stored keys and renaming one would lose its progress. Recording needs held_, which Init or
 * GetNotCompletedBigStep sets.
 */
#include "game/Scripts/Network/Controllers/PlayerTutorial.h"

#include <optional>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/Utils/QLXUtil.h"

namespace velmo {

namespace {
const std::string kKey(SaveIdentifier::Tutorial);
}  // namespace

host::Task<> PlayerTutorial::Init() {
    std::optional<TutorialModel> loaded = co_await LoadRecord<TutorialModel>(kKey);
    held_ = loaded.has_value();
    model_ = held_ ? std::move(*loaded) : TutorialModel{};
    model_.Identifier = kKey;
}

host::Task<bool> PlayerTutorial::Reload(bool deleteLocal) {
    return ReloadRecord(model_, held_, kKey, deleteLocal);
}

host::Task<> PlayerTutorial::Save() {
    if (!held_) {
        RefuseChange("Save");
        co_return;
    }
    model_.SaveLocal();
}

void PlayerTutorial::RegisterEventCallback() {
    // Dropping the old subscriptions first keeps a second call from handling each event twice.
    UnregisterEventCallback();
    if (!TutorialManager::IsInstanceValid()) return;
    TutorialManager* manager = TutorialManager::Instance();
    manager_ = host::Ref<TutorialManager>(manager);
    // Both callbacks capture this, so they have to be unsubscribed while this object still exists.
    bigStepId_ = manager->OnFinishBigStep.Subscribe([this](std::string bigStep) { FinishBigStep(bigStep); });
    stepId_ = manager->OnFinishStep.Subscribe([this](std::string step) { OnFinishTutorialStep(step); });
}

void PlayerTutorial::UnregisterEventCallback() {
    // Uses the manager that was subscribed to, not the current instance, because the ids belong to
    // its events.
    if (TutorialManager* manager = manager_.Get()) {
        manager->OnFinishBigStep.Unsubscribe(bigStepId_);
        manager->OnFinishStep.Unsubscribe(stepId_);
    }
    manager_.Reset();
    bigStepId_ = stepId_ = 0;
}

void PlayerTutorial::OnFinishTutorialStep(const std::string& step) {
    QLX::AnalyticsManager::LogTutorialStep(step);
}

TutorialBigStepType PlayerTutorial::GetNotCompletedBigStep() {
    // After a failed load held_ stays false: the answer then comes from the empty model, but
    // FinishBigStep goes on refusing to record over an entry that could not be read.
    if (!held_ && !IsLoadFailed()) {
        held_ = true;
        model_ = TutorialModel{};
        model_.Identifier = kKey;
    }
    // Complete outranks the list, so a step in the sorting that was never recorded is not asked
    // for any more.
    if (IsFinishBigStep(TutorialBigStepType::Complete)) return TutorialBigStepType::None;
    for (TutorialBigStepType bigStep : QLXTutorialDefine::ListBigStepSorting)
        if (!IsFinishBigStep(bigStep)) return bigStep;
    return TutorialBigStepType::Complete;
}

bool PlayerTutorial::IsFinishBigStep(TutorialBigStepType bigStep) const {
    return IsRecorded(QLXUtil::EnumName(bigStep));
}

bool PlayerTutorial::IsFindoutTutorialFinished() const {
    return IsFinishBigStep(TutorialBigStepType::FindoutRoom);
}

void PlayerTutorial::FinishBigStep(TutorialBigStepType bigStep) {
    if (bigStep == TutorialBigStepType::None) return;
    FinishBigStep(QLXUtil::EnumName(bigStep));
}

void PlayerTutorial::FinishBigStep(const std::string& bigStep) {
    if (bigStep.empty()) return;
    if (!held_) {
        RefuseChange("FinishBigStep");
        return;
    }
    // A stage's end reaches here twice (its grant, then its last step): it is saved once.
    if (const auto at = model_.AllBigSteps.find(bigStep); at != model_.AllBigSteps.end() && at->second) return;
    model_.AllBigSteps[bigStep] = true;
    model_.SaveLocal();
}

void PlayerTutorial::RestartFindoutTutData() {
    const std::string name = QLXUtil::EnumName(TutorialBigStepType::FindoutRoom);
    if (!held_ || !IsRecorded(name)) return;
    // Erased and not set to false, because IsRecorded tests only whether the key exists and a
    // false entry would still count as finished.
    model_.AllBigSteps.erase(name);
    model_.SaveLocal();
}

}  // namespace velmo
