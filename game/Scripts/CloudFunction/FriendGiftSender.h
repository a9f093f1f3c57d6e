#pragma once
// FriendGiftSender: sends a gift from one player to the listed friends.

#include <string>
#include <utility>
#include <vector>

namespace velmo::QLX::FriendFunc {

struct FriendGiftSender {
    FriendGiftSender(std::string senderID, std::string receiverID, std::vector<std::string> lstReceiver)
        : _senderID(std::move(senderID)),
          _receiverID(std::move(receiverID)),
          _lstReceiver(std::move(lstReceiver)) {}

    std::string _senderID;
    std::string _receiverID;
    std::vector<std::string> _lstReceiver;
};

}  // namespace velmo::QLX::FriendFunc
