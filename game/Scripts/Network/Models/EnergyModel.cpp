/*
 * Lists the energy record's saved fields behind the three base ones. The same list serves writing
 * and reading, so a member missing here would not be stored.
 */
#include "game/Scripts/Network/Models/EnergyModel.h"

namespace velmo {

std::vector<JsonField<EnergyModel>> EnergyModel::JsonFields() {
    return WithBaseFields<EnergyModel>(
        {JsonMember<&EnergyModel::Energy, EnergyModel>("Energy"),
         JsonMember<&EnergyModel::EnergyPacing, EnergyModel>("EnergyPacing"),
         JsonMember<&EnergyModel::LastTime, EnergyModel>("LastTime"),
         JsonMember<&EnergyModel::PacingCountDown, EnergyModel>("PacingCountDown")});
}

}  // namespace velmo
