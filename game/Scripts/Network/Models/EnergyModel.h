#pragma once
// EnergyModel: the player's energy and its regeneration clock (saved as "EnergyModel").

#include <cstdint>
#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct EnergyModel : Model<EnergyModel> {
    int Energy = 0;                    // the owning part gives a new save its start value
    std::int64_t EnergyPacing = 180;   // seconds per point
    std::int64_t LastTime = 0;         // UTC seconds
    std::int64_t PacingCountDown = 0;  // seconds

    static std::vector<JsonField<EnergyModel>> JsonFields();
};

}  // namespace velmo
