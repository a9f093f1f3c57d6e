#pragma once
// FriendSorter: asks for the given friends ranked by their progress; the answer, its Data, gives their
// journey points, names and ids in rank order.

#include <string>
#include <utility>
#include <vector>

namespace velmo::QLX::FriendFunc {

struct FriendSorter {
    struct Data {
        std::vector<int> LstJourneyPoint;
        std::vector<std::string> LstNames;
        std::vector<std::string> LstID;
    };

    explicit FriendSorter(std::vector<std::string> lstFriendToSort)
        : _lstFriendToSort(std::move(lstFriendToSort)) {}

    std::vector<std::string> _lstFriendToSort;
};

}  // namespace velmo::QLX::FriendFunc
