/*
 * Maps the one step table to its JSON key beside the base fields.
 */
#include "game/Scripts/Network/Models/TutorialModel.h"

namespace velmo {

std::vector<JsonField<TutorialModel>> TutorialModel::JsonFields() {
    return WithBaseFields<TutorialModel>(
        {JsonMember<&TutorialModel::AllBigSteps, TutorialModel>("AllBigSteps")});
}

}  // namespace velmo
