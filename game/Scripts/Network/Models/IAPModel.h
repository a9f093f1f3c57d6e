#pragma once
// IAPModel: the purchases ledger: how often each product was bought and every purchase attempt in order
// (saved as "IAPModel").

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct IAPModel : Model<IAPModel> {
    // One purchase attempt. Date is the attempt's UTC seconds in decimal digits; Rewards is the shop row's
    // item-list text. OrderId is the channel's order of a pay result (empty in older saves and for results
    // that named none): the ledger grants each order once.
    struct IAPHistory {
        std::string ProductId;
        std::string Date;
        std::string Rewards;
        bool Success = false;
        std::string FailReason;
        std::string OrderId;

        IAPHistory() = default;
        // A purchase made now.
        IAPHistory(std::string productId, std::string rewards);
        // A purchase that failed now.
        IAPHistory(std::string productId, std::string rewards, std::string failReason);

        static std::vector<JsonField<IAPHistory>> JsonFields();
    };

    std::map<std::string, int> AllPurchases;  // product id to purchase count
    std::vector<IAPHistory> History;
    int CountDay = 0;

    static std::vector<JsonField<IAPModel>> JsonFields();
};

}  // namespace velmo
