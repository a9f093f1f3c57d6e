#pragma once
// TicketModel: a ticket count and its time; nothing loads or saves it.

#include <cstdint>
#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct TicketModel : Model<TicketModel> {
    int Ticket = 0;
    std::int64_t Time = 0;

    static std::vector<JsonField<TicketModel>> JsonFields();
};

}  // namespace velmo
