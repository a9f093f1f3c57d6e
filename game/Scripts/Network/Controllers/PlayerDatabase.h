#pragma once
// PlayerDatabase: the one owner of everything the game knows about the player. It lives on an object of
// the first scene, kept across scene loads, and holds the thirteen parts, made by its constructor and never
// replaced. Init (once, from the login scene's Play button) loads twelve of them at once, starts the
// one-second tick and calls back; rewards are paid and prices taken through the item dispatch below.
//
//   db->Init([](float done) { overlay->SetPercent(done); }, [] { OpenFirstScene(); },
//            [](const std::vector<std::string>& parts) { TellSaveUnreadable(parts); });
//   if (db->AddListResources(rewards, "CompleteRoom")) ...
//
// Every change that touches several records, or pairs a charge with a grant, runs inside a SaveScope
// (SyncData/SaveScope.h), so that it reaches the disk whole; the list grants and takes below open one.
//
// A part whose save entry could not be read fails the start-up: one error line per part, `fail` with their
// names, and neither the tick nor `done`; such a part refuses every change, so its entry is never
// overwritten. Tests hand the constructor parts of their own (Parts); a part left empty is the real one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/Network/Controllers/PlayerAdvertising.h"
#include "game/Scripts/Network/Controllers/PlayerEnergy.h"
#include "game/Scripts/Network/Controllers/PlayerFindout.h"
#include "game/Scripts/Network/Controllers/PlayerHive.h"
#include "game/Scripts/Network/Controllers/PlayerIAP.h"
#include "game/Scripts/Network/Controllers/PlayerInventory.h"
#include "game/Scripts/Network/Controllers/PlayerNotification.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "game/Scripts/Network/Controllers/PlayerRoom.h"
#include "game/Scripts/Network/Controllers/PlayerRoomChallenge.h"
#include "game/Scripts/Network/Controllers/PlayerSocial.h"
#include "game/Scripts/Network/Controllers/PlayerTutorial.h"
#include "game/Scripts/Network/Controllers/PlayerWonder.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class PlayerDatabase : public tarn::ManualSingletonActor<PlayerDatabase> {
public:
    // The parts the constructor takes; any left empty is made as the real part.
    struct Parts {
        std::unique_ptr<PlayerProperty> Properties;
        std::unique_ptr<PlayerEnergy> Energy;
        std::unique_ptr<PlayerAdvertising> Advertising;
        std::unique_ptr<PlayerInventory> Inventory;
        std::unique_ptr<PlayerRoom> Room;
        std::unique_ptr<PlayerHive> Hive;
        std::unique_ptr<PlayerWonder> Wonder;
        std::unique_ptr<PlayerSocial> Social;
        std::unique_ptr<PlayerTutorial> Tutorial;
        std::unique_ptr<PlayerIAP> IAP;
        std::unique_ptr<PlayerNotification> Notification;
        std::unique_ptr<PlayerRoomChallenge> Challenge;
        std::unique_ptr<PlayerFindout> Findout;
    };
    using ProgressCallback = std::function<void(float)>;
    using DoneCallback = std::function<void()>;
    // The names of the parts that did not load ("Inventory", "Room", ...).
    using FailCallback = std::function<void(const std::vector<std::string>&)>;

    PlayerDatabase();
    explicit PlayerDatabase(Parts parts);
    ~PlayerDatabase() override;

    // The one-second tick; subscribers are called in the order they subscribed.
    host::Event<> ActionUpdateSecondTimer;
    // The save loader on the hub's object; every part loads and saves through it.
    host::Ref<CofferSaveLoader> CofferLocalSaveLoader;

    PlayerProperty& Properties() const { return *parts_.Properties; }
    PlayerEnergy& Energy() const { return *parts_.Energy; }
    PlayerAdvertising& Advertising() const { return *parts_.Advertising; }
    PlayerInventory& Inventory() const { return *parts_.Inventory; }
    PlayerRoom& Room() const { return *parts_.Room; }
    PlayerHive& Hive() const { return *parts_.Hive; }
    PlayerWonder& Wonder() const { return *parts_.Wonder; }
    PlayerSocial& Social() const { return *parts_.Social; }
    PlayerTutorial& Tutorial() const { return *parts_.Tutorial; }
    PlayerIAP& IAP() const { return *parts_.IAP; }
    PlayerNotification& Notification() const { return *parts_.Notification; }
    PlayerRoomChallenge& Challenge() const { return *parts_.Challenge; }
    PlayerFindout& Findout() const { return *parts_.Findout; }

    // False until Init has finished well; then true for the rest of the process.
    bool IsLoadedData() const { return isLoadedData_; }

    // The start-up; a second call is refused with an error line. Empty callbacks are not called.
    host::Task<> Init(ProgressCallback progressCallback, DoneCallback doneCallback,
                      FailCallback failCallback = {});
    // Reloads eleven parts behind the loading blocker; when any changed, opens the menu on its room tab.
    // A part that fails to reload faults the task (after the blocker is hidden) and nothing opens.
    host::Task<> ReloadData(bool deleteLocal);

    // Calls UpdateSecondTimer by name at once and then every second of game time.
    void StartSecondTimer();
    // Raises ActionUpdateSecondTimer.
    void UpdateSecondTimer();
    // The play-time counter: counts ticks and reports the first minutes of play.
    void UpdatePreferenceSecond();

    // Whether the player holds at least amount of the kind (a kind without a row: an error line, false).
    bool IsEnoughResource(ItemType itemType, int amount);
    bool IsEnoughResource(const std::string& itemId, int amount);
    // Grants or takes one item through the part that owns its kind; a null item is false.
    bool AddAResource(const QLXItem* item, const std::string& source, bool instantSave = true);
    bool AddAResource(const QLXItem& item, const std::string& source, bool instantSave = true);
    bool SubtractAResource(const QLXItem* item, const std::string& sink, bool instantSave = true);
    bool SubtractAResource(const QLXItem& item, const std::string& sink, bool instantSave = true);
    // The whole list or nothing: checked whole first (the kinds, counts, rooms and loaded parts, and the
    // items of one kind summed against the balance and the largest count), then done in list order as one
    // save batch. Null or empty is false.
    bool AddListResources(const QLXItemList* lstItems, const std::string& source);
    bool AddListResources(const QLXItemList& lstItems, const std::string& source);
    bool SubtractListResources(const QLXItemList* lstItems, int itemName, const std::string& sink);
    bool SubtractListResources(const QLXItemList& lstItems, int itemName, const std::string& sink);
    // The checks of the two above, alone.
    bool CanAddWhole(const QLXItemList& items) const;
    bool CanSubtractWhole(const QLXItemList& items) const;

    void OnFinishTutorialBigStep(const std::string& bigStep);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // What the player holds of the item's kind (a decoration: of its id); none for kinds without a count.
    std::optional<long long> Balance(const QLXItem& item) const;
    PlayerPart* OwnerOf(ItemType type) const;
    // What the start-up sends as the player's analytics user properties, in sending order.
    QLX::AnalyticsManager::UserProperties UserProperties() const;

    Parts parts_;
    bool isLoadedData_ = false;
    bool initStarted_ = false;
    host::SubscriptionId preferenceSecond_ = 0;
};

}  // namespace velmo
