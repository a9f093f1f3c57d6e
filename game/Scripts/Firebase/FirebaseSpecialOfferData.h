#pragma once
// FirebaseSpecialOfferData: a special offer as a remote message would bring it: the offer's id, when it
// ends and its sale, as the message gives them.

#include <string>
#include <utility>

namespace velmo {

struct FirebaseSpecialOfferData {
    FirebaseSpecialOfferData() = default;
    FirebaseSpecialOfferData(int offerId, std::string end, std::string sale)
        : offerId(offerId), end(std::move(end)), sale(std::move(sale)) {}

    int offerId = 0;
    std::string end;
    std::string sale;
};

}  // namespace velmo
