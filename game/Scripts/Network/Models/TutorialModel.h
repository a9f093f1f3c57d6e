#pragma once
// TutorialModel: the tutorial big steps done, by step name ("TutorialModel").

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct TutorialModel : Model<TutorialModel> {
    std::map<std::string, bool> AllBigSteps;

    static std::vector<JsonField<TutorialModel>> JsonFields();
};

}  // namespace velmo
