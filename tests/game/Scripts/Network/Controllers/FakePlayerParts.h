/*
 * Supplies a full set of player data parts whose loading and reloading follow plans, so that a hub
 * can be tested without real storage. A load fake forms the base, a reload fake builds on it, and
 * recording classes add a mixin that notes calls and decides their answers. FakeParts() hands one
 * journal to all of them, so the order of entries across parts can be compared. Load plans are
 * fixed at construction, while reload plans, refusals and values are public and can be changed on
 * a part later.
 */
#pragma once
// Parts for the data hub whose Init does what a test asks: finish at once, after some milliseconds of real
// time, never, with an unreadable entry, or with an exception. Each writes its Init, and the recording ones
// every call the hub makes, into a shared journal.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/Task.h"

namespace velmo::testing {

// Succeed and Unreadable both run to the end and write the "Loaded" entry; Throw and Never leave
// only the "Init" entry behind.
enum class InitOutcome { Succeed, Unreadable, Throw, Never };

struct InitPlan {
    InitOutcome outcome = InitOutcome::Succeed;
    int delayMs = 0;  // real time before the outcome
};

using Journal = std::shared_ptr<std::vector<std::string>>;

// Part must offer a virtual Init(), Name() and MarkRead(). Since it is a template parameter, its
// members are reached through this->.
template <class Part>
class FakePart : public Part {
public:
    // The plan is copied, so changing the caller's plan afterwards has no effect on the part.
    FakePart(Journal journal, InitPlan plan) : journal_(std::move(journal)), plan_(plan) {}

    host::Task<> Init() override {
        journal_->push_back("Init " + this->Name());
        // The delay comes before whichever outcome is planned, including Throw and Never. With 0
        // the await is skipped altogether, so Succeed then runs through without suspending.
        if (plan_.delayMs > 0) co_await host::Delay(plan_.delayMs);
        switch (plan_.outcome) {
            case InitOutcome::Succeed:
                break;
            case InitOutcome::Unreadable:
                // Marks the entry named after the part, such as "RoomModel" for a part named
                // "Room", as not readable, and then finishes like a normal load.
                this->MarkRead(this->Name() + "Model", false);
                break;
            case InitOutcome::Throw:
                // Thrown inside a coroutine, so the exception goes to the task's promise and the
                // "Loaded" entry is skipped.
                throw std::runtime_error("disk on fire");
            case InitOutcome::Never:
                // Nothing completes this source, so the load stays suspended here and the line
                // after the await is not reached.
                co_await never_.GetTask();
                break;
        }
        journal_->push_back("Loaded " + this->Name());
    }

protected:
    // Lets derived fakes write to the same journal without being able to replace it.
    const Journal& journal() const { return journal_; }

private:
    Journal journal_;
    InitPlan plan_;
    host::TaskCompletionSource<> never_;
};

// What a fake's Reload does: answer, fault, or wait until released.
struct ReloadPlan {
    // The three flags are applied in a fixed order: hold first, then fault, then answer. With hold
    // and fault both set, the reload waits for the release and fails afterwards; answer counts
    // only when fault is false.
    bool answer = false;
    bool fault = false;
    bool hold = false;
    host::TaskCompletionSource<> release;
};

// A fake of a part that has a reload; the reload writes "Reload <name>" (", delete" with deleteLocal).
template <class Part>
class FakeReloadable : public FakePart<Part> {
public:
    using FakePart<Part>::FakePart;
    // Public, so a test can set it after the part has moved into the hub. Completing release lets
    // a held reload continue, and later reloads with hold set then pass straight through.
    ReloadPlan reload;

    host::Task<bool> Reload(bool deleteLocal) override {
        // Written before any waiting, so a test can see that a held reload has begun.
        this->journal()->push_back("Reload " + this->Name() + (deleteLocal ? ", delete" : ""));
        if (reload.hold) co_await reload.release.GetTask();
        if (reload.fault) throw std::runtime_error("disk on fire");
        co_return reload.answer;
    }
};

// Parts that write every call the hub makes into the journal, as "AddCoin(100,Shop)"; grants and takes
// answer whether the value is positive, unless the operation's name is in refuse.
class Recorder {
public:
    explicit Recorder(Journal journal) : calls_(std::move(journal)) {}
    // Holds bare operation names such as "AddGem", without arguments. A refused call is still
    // written to the journal.
    std::set<std::string> refuse;

protected:
    // Writes the call first and then decides the answer, so Call("AddCoin", 0, "Shop") leaves
    // "AddCoin(0,Shop)" and returns false. Without text the comma is dropped too, as in
    // "AddHelp(2)". It can be const because it changes the shared vector and not the recorder,
    // which the const IsEnough overrides need.
    bool Call(const std::string& op, int value, const std::string& text = {}) const {
        calls_->push_back(op + "(" + std::to_string(value) + (text.empty() ? "" : "," + text) + ")");
        return value > 0 && !refuse.contains(op);
    }
    void Note(const std::string& call) const { calls_->push_back(call); }

private:
    Journal calls_;
};

// Both bases get their own pointer to the same journal, so load, reload and call entries land in
// one sequence.
class RecordingProperty : public FakeReloadable<PlayerProperty>, public Recorder {
public:
    RecordingProperty(Journal journal, InitPlan plan) : FakeReloadable(journal, plan), Recorder(journal) {}
    // Plain values for the getters below. Add and Subtract calls do not change them, so a test
    // that needs a new balance has to set it itself.
    int coin = 0, gem = 0, ticket = 0, voucher = 0;
    std::optional<std::string> utmSource;

    // Only notes that a save was asked for; nothing is stored.
    host::Task<> Save() override {
        Note("Save Properties");
        co_return;
    }
    int Coin() const override { return coin; }
    int Gem() const override { return gem; }
    int Ticket() const override { return ticket; }
    int Voucher() const override { return voucher; }
    std::optional<std::string> GetUtmSource() const override { return utmSource; }
    // The answer does not look at the balance: with coin at 0, IsEnoughCoin(5) still returns true.
    // To make it fail, put "IsEnoughCoin" into refuse.
    bool IsEnoughCoin(int a) const override { return Call("IsEnoughCoin", a); }
    bool IsEnoughGem(int a) const override { return Call("IsEnoughGem", a); }
    bool IsEnoughHintPoint(int a) const override { return Call("IsEnoughHintPoint", a); }
    bool IsEnoughWood(int a) const override { return Call("IsEnoughWood", a); }
    bool IsEnoughTicket(int a) const override { return Call("IsEnoughTicket", a); }
    bool IsEnoughHelp(int a) const override { return Call("IsEnoughHelp", a); }
    bool IsEnoughVoucher(int a) const override { return Call("IsEnoughVoucher", a); }
    // The unnamed flag is not recorded here or in the other grants and takes, so the journal
    // cannot show which value the hub passed for it.
    bool AddCoin(int v, const std::string& s, bool) override { return Call("AddCoin", v, s); }
    bool AddGem(int v, const std::string& s, bool) override { return Call("AddGem", v, s); }
    bool AddHintPoint(int v, bool) override { return Call("AddHintPoint", v); }
    bool AddWood(int v, const std::string& s, bool) override { return Call("AddWood", v, s); }
    bool AddTicket(int v, const std::string& s, bool) override { return Call("AddTicket", v, s); }
    bool AddHelp(int v, bool) override { return Call("AddHelp", v); }
    bool AddVoucher(int v, const std::string& s, bool) override { return Call("AddVoucher", v, s); }
    bool AddVoucherEarned(int v, const std::string& s, bool) override {
        return Call("AddVoucherEarned", v, s);
    }
    bool SubtractCoin(int v, const std::string& s, bool) override { return Call("SubtractCoin", v, s); }
    bool SubtractGem(int v, const std::string& s, bool) override { return Call("SubtractGem", v, s); }
    bool SubtractHintPoint(int v, bool) override { return Call("SubtractHintPoint", v); }
    // Takes no source text, unlike AddWood, so the entry is just "SubtractWood(5)".
    bool SubtractWood(int v, bool) override { return Call("SubtractWood", v); }
    bool SubtractTicket(int v, const std::string& s, bool) override { return Call("SubtractTicket", v, s); }
    bool SubtractHelp(int v, bool) override { return Call("SubtractHelp", v); }
    bool SubtractVoucher(int v, const std::string& s, bool) override { return Call("SubtractVoucher", v, s); }
};

class RecordingEnergy : public FakeReloadable<PlayerEnergy>, public Recorder {
public:
    RecordingEnergy(Journal journal, InitPlan plan) : FakeReloadable(journal, plan), Recorder(journal) {}
    host::Task<> Save() override {
        Note("Save Energy");
        co_return;
    }
    bool IsEnoughEnergy(int a) const override { return Call("IsEnoughEnergy", a); }
    bool AddEnergy(int v, const std::string& s, bool) override { return Call("AddEnergy", v, s); }
    bool SubtractEnergy(int v, const std::string& s, bool) override { return Call("SubtractEnergy", v, s); }
};

class RecordingInventory : public FakeReloadable<PlayerInventory>, public Recorder {
public:
    RecordingInventory(Journal journal, InitPlan plan) : FakeReloadable(journal, plan), Recorder(journal) {}
    host::Task<> Save() override {
        Note("Save Inventory");
        co_return;
    }
    // The quantity comes before the id in the entry: two new items with id "lamp" give
    // "AddItem(2,lamp,new)". Of the two flags only isNew is shown.
    bool AddItem(const std::string& id, int q, bool, bool isNew) override {
        return Call("AddItem", q, id + (isNew ? ",new" : ""));
    }
    bool SubItem(const std::string& id, int q, bool) override { return Call("SubItem", q, id); }
};

class RecordingRoom : public FakeReloadable<PlayerRoom>, public Recorder {
public:
    RecordingRoom(Journal journal, InitPlan plan) : FakeReloadable(journal, plan), Recorder(journal) {}
    int completed = 0;
    host::Task<> SaveRoom() override {
        Note("Save Room");
        co_return;
    }
    int TotalCompletedRoom() const override { return completed; }
    // Returns nothing, so it is noted directly and cannot be refused. Room 7 in 90 without a bonus
    // gives "CompleteRoom(7,90,no bonus)"; the completed count stays as the test set it.
    void CompleteRoom(int roomId, int time, bool isBonus, bool) override {
        Note("CompleteRoom(" + std::to_string(roomId) + "," + std::to_string(time) + "," +
             (isBonus ? "bonus" : "no bonus") + ")");
    }
};

// For parts that hook into events: it notes registering and unregistering instead of doing it, so
// a test can check their order against the loads.
template <class Part>
class RecordingRegistration : public FakeReloadable<Part>, public Recorder {
public:
    RecordingRegistration(Journal journal, InitPlan plan)
        : FakeReloadable<Part>(journal, plan), Recorder(journal) {}
    void RegisterEventCallback() override { Note("Register " + this->Name()); }
    void UnregisterEventCallback() override { Note("Unregister " + this->Name()); }
};

// Fakes of all twelve loaded parts, each with the plan its name maps to (Succeed when not named); the
// currencies, energy, inventory, rooms, tutorial and purchases parts record their calls too.
inline PlayerDatabase::Parts FakeParts(const Journal& journal,
                                       const std::map<std::string, InitPlan>& plans = {}) {
    // Looks a plan up by part name. A name in plans that matches no part is ignored without
    // notice, and the part it was meant for then succeeds at once.
    auto plan = [&](const std::string& name) {
        auto it = plans.find(name);
        return it == plans.end() ? InitPlan{} : it->second;
    };
    PlayerDatabase::Parts parts;
    parts.Properties = std::make_unique<RecordingProperty>(journal, plan("Properties"));
    parts.Energy = std::make_unique<RecordingEnergy>(journal, plan("Energy"));
    parts.Inventory = std::make_unique<RecordingInventory>(journal, plan("Inventory"));
    parts.Room = std::make_unique<RecordingRoom>(journal, plan("Room"));
    parts.Hive = std::make_unique<FakeReloadable<PlayerHive>>(journal, plan("Hive"));
    parts.Wonder = std::make_unique<FakeReloadable<PlayerWonder>>(journal, plan("Wonder"));
    parts.Social = std::make_unique<FakeReloadable<PlayerSocial>>(journal, plan("Social"));
    parts.Tutorial = std::make_unique<RecordingRegistration<PlayerTutorial>>(journal, plan("Tutorial"));
    parts.IAP = std::make_unique<RecordingRegistration<PlayerIAP>>(journal, plan("IAP"));
    // Uses the plain load fake, so this part has no reload plan and writes no "Reload" entry,
    // unlike the other eleven.
    parts.Notification = std::make_unique<FakePart<PlayerNotification>>(journal, plan("Notification"));
    parts.Challenge = std::make_unique<FakeReloadable<PlayerRoomChallenge>>(journal, plan("Challenge"));
    parts.Findout = std::make_unique<FakeReloadable<PlayerFindout>>(journal, plan("Findout"));
    return parts;
}

}  // namespace velmo::testing
