#pragma once
// FriendSendToGetter: asks which friends the player has sent a gift to; the answer is its Data.

#include <string>
#include <utility>
#include <vector>

namespace velmo::QLX::FriendFunc {

struct FriendSendToGetter {
    struct Data {
        std::vector<std::string> LstSendTo;
    };

    explicit FriendSendToGetter(std::string facebookID) : _facebookID(std::move(facebookID)) {}

    std::string _facebookID;
};

}  // namespace velmo::QLX::FriendFunc
