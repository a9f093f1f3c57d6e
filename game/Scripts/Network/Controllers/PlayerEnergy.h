#pragma once
// PlayerEnergy: the player data hub's part for the energy, the currency a room costs, and its
// regeneration (PlayerDatabase::Energy): one unit every EnergyPacing seconds (180) while below the cap of
// 50, on the hub's one-second tick. Time the game was closed, or the tick did not run, is caught up from
// the stored last time in whole periods.
//
//   if (energy.IsEnoughEnergy(cost)) energy.SubtractEnergy(cost, "PlayRoom");
//   energy.EventChangeEnergy.Subscribe(this, [this](int, int now) { ShowEnergy(now); });
//
// Grants have no cap; regeneration pauses while energy is at or above it. Every change saves at once; the
// running countdown goes with the next save, always together with its last time, so the stored pair
// describes one moment. Before the load, and when the entry could not be read, the reads answer 0 and
// every change is refused.

#include <cstdint>
#include <optional>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Models/EnergyModel.h"
#include "host/core/Event.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerEnergy : public PlayerPart {
public:
    static constexpr int CappingEnergy = QLXDefine::DefaultEnergyCapping;

    PlayerEnergy() : PlayerPart("Energy") {}

    // (old, new) after every change of the energy.
    host::Event<int, int> EventChangeEnergy;
    // The seconds left, on each tick while the energy is below the cap.
    host::Event<std::int64_t> EventChangeEnergyPacingCountdown;

    // Loads the record, brings its countdown up to date and joins the tick of the hub that holds it.
    host::Task<> Init() override;
    // The stored record, a new one at full energy when there is none, none when the entry cannot be read.
    host::Task<std::optional<EnergyModel>> Load();
    // Loads again, first deleting the entry when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Hands the record to the save store; callers never wait.
    virtual host::Task<> Save();

    int Energy() const;
    bool IsFullEnergy() const;
    // Negative above the cap.
    int GetFullRemainEnergy() const;
    std::int64_t EnergyPacingCountDown() const;
    virtual bool IsEnoughEnergy(int amount) const;
    // The period times the missing units; the running countdown is not counted. 0 at or above the cap.
    float GetHowMuchTimeToFullEnergy() const;

    // False for a value of 0 or less, for a take above what is held and for a grant past the largest
    // count, changing nothing. Saved, then EventChangeEnergy, then the analytics report ("Energy").
    virtual bool AddEnergy(int value, const std::string& source, bool instantSave = true);
    virtual bool SubtractEnergy(int value, const std::string& sink, bool instantSave = true);

    // Pays the whole periods since the last time in one grant ("AutoRegen"); true when there was a gap.
    bool UpdateMissingTime();
    // The one-second tick: holds a full period at or above the cap, else counts down and pays a unit at 0.
    void UpdateSecondTimer();

private:
    void InitDefaultData();
    // EnergyPacing, or the new-save period when a damaged save holds none.
    std::int64_t Pacing() const;
    void BringCountdownUpToDate();
    void JoinTick();

    std::optional<EnergyModel> model_;
    bool ticking_ = false;
};

}  // namespace velmo
