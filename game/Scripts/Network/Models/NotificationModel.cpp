/*
 * Adds no fields, so the entry would hold just the base three.
 */
#include "game/Scripts/Network/Models/NotificationModel.h"

namespace velmo {

std::vector<JsonField<NotificationModel>> NotificationModel::JsonFields() {
    return WithBaseFields<NotificationModel>({});
}

}  // namespace velmo
