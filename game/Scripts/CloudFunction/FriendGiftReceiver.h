#pragma once
// FriendGiftReceiver: takes a friend's gift of energy, at most energyCanEarn; the answer, its Data, says how
// much energy came.

#include <string>
#include <utility>

namespace velmo::QLX::FriendFunc {

struct FriendGiftReceiver {
    struct Data {
        int AmountEnergy = 0;
    };

    FriendGiftReceiver(std::string senderID, std::string receiverID, int energyCanEarn)
        : _senderID(std::move(senderID)), _receiverID(std::move(receiverID)), _energyCanEarn(energyCanEarn) {}

    std::string _senderID;
    std::string _receiverID;
    int _energyCanEarn = 0;
};

}  // namespace velmo::QLX::FriendFunc
