#pragma once
// Parts for the data hub whose Init does what a test asks: finish at once, after some milliseconds of real
// time, never, with an unreadable entry, or with an exception. Each records the order of its Init among
// the others in a shared journal.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/Task.h"

namespace velmo::testing {

enum class InitOutcome { Succeed, Unreadable, Throw, Never };

struct InitPlan {
    InitOutcome outcome = InitOutcome::Succeed;
    int delayMs = 0;  // real time before the outcome
};

using Journal = std::shared_ptr<std::vector<std::string>>;

template <class Part>
class FakePart : public Part {
public:
    FakePart(Journal journal, InitPlan plan) : journal_(std::move(journal)), plan_(plan) {}

    host::Task<> Init() override {
        journal_->push_back("Init " + this->Name());
        if (plan_.delayMs > 0) co_await host::Delay(plan_.delayMs);
        switch (plan_.outcome) {
            case InitOutcome::Succeed:
                break;
            case InitOutcome::Unreadable:
                this->MarkRead(this->Name() + "Model", false);
                break;
            case InitOutcome::Throw:
                throw std::runtime_error("disk on fire");
            case InitOutcome::Never:
                co_await never_.GetTask();
                break;
        }
        journal_->push_back("Loaded " + this->Name());
    }

private:
    Journal journal_;
    InitPlan plan_;
    host::TaskCompletionSource<> never_;
};

// Fakes of all twelve loaded parts, each with the plan its name maps to (Succeed when not named).
inline PlayerDatabase::Parts FakeParts(const Journal& journal,
                                       const std::map<std::string, InitPlan>& plans = {}) {
    auto plan = [&](const std::string& name) {
        auto it = plans.find(name);
        return it == plans.end() ? InitPlan{} : it->second;
    };
    PlayerDatabase::Parts parts;
    parts.Properties = std::make_unique<FakePart<PlayerProperty>>(journal, plan("Properties"));
    parts.Energy = std::make_unique<FakePart<PlayerEnergy>>(journal, plan("Energy"));
    parts.Inventory = std::make_unique<FakePart<PlayerInventory>>(journal, plan("Inventory"));
    parts.Room = std::make_unique<FakePart<PlayerRoom>>(journal, plan("Room"));
    parts.Hive = std::make_unique<FakePart<PlayerHive>>(journal, plan("Hive"));
    parts.Wonder = std::make_unique<FakePart<PlayerWonder>>(journal, plan("Wonder"));
    parts.Social = std::make_unique<FakePart<PlayerSocial>>(journal, plan("Social"));
    parts.Tutorial = std::make_unique<FakePart<PlayerTutorial>>(journal, plan("Tutorial"));
    parts.IAP = std::make_unique<FakePart<PlayerIAP>>(journal, plan("IAP"));
    parts.Notification = std::make_unique<FakePart<PlayerNotification>>(journal, plan("Notification"));
    parts.Challenge = std::make_unique<FakePart<PlayerRoomChallenge>>(journal, plan("Challenge"));
    parts.Findout = std::make_unique<FakePart<PlayerFindout>>(journal, plan("Findout"));
    return parts;
}

}  // namespace velmo::testing
