#pragma once
// HiveRoomCloneModel: a plain copy of a home room handed to the home editor; never saved.

#include <string>
#include <vector>

namespace velmo {

struct HiveRoomCloneModel {
    int Index = 0;
    int PosX = 0;
    int PosY = 0;
    std::vector<std::string> GroupIds;
    std::string DecoJson;
};

}  // namespace velmo
