#pragma once
// NotificationModel: a record kind without fields; nothing loads or saves it.

#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct NotificationModel : Model<NotificationModel> {
    static std::vector<JsonField<NotificationModel>> JsonFields();
};

}  // namespace velmo
