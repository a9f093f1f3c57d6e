#pragma once
// FriendReceiveGetter: asks which friends' gifts the player can take; the answer is its Data.

#include <string>
#include <utility>
#include <vector>

namespace velmo::QLX::FriendFunc {

struct FriendReceiveGetter {
    struct Data {
        std::vector<std::string> LstGiftCanReceive;
    };

    explicit FriendReceiveGetter(std::string facebookID) : _facebookID(std::move(facebookID)) {}

    std::string _facebookID;
};

}  // namespace velmo::QLX::FriendFunc
