#pragma once
// FindoutModel: the find-out mode's level and lock ("Findout").

#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct FindoutModel : Model<FindoutModel> {
    int Level = 1;
    bool Lock = true;

    static std::vector<JsonField<FindoutModel>> JsonFields();
};

}  // namespace velmo
