/*
 * Pairs the ticket count and its time with their JSON keys, on top of the base fields.
 */
#include "game/Scripts/Network/Models/TicketModel.h"

namespace velmo {

std::vector<JsonField<TicketModel>> TicketModel::JsonFields() {
    return WithBaseFields<TicketModel>({JsonMember<&TicketModel::Ticket, TicketModel>("Ticket"),
                                        JsonMember<&TicketModel::Time, TicketModel>("Time")});
}

}  // namespace velmo
