#pragma once
// FriendCreator: registers a player with the friend service under their social and cloud ids and name.
// Like every friend record it only keeps what it is given; no friend service exists yet.

#include <string>
#include <utility>

namespace velmo::QLX::FriendFunc {

struct FriendCreator {
    FriendCreator(std::string facebookID, std::string firebaseID, std::string nickname)
        : _facebookID(std::move(facebookID)),
          _firebaseID(std::move(firebaseID)),
          _nickname(std::move(nickname)) {}

    std::string _facebookID;
    std::string _firebaseID;
    std::string _nickname;
};

}  // namespace velmo::QLX::FriendFunc
