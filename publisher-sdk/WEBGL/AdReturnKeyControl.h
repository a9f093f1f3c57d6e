#pragma once
// AdReturnKeyControl: a record of the mini-game ad configuration (AdvertParams): the return-key settings;
// read, not used.

#include <string>

namespace VeySDK {

struct AdReturnKeyControl {
    bool returnKeySwitch = false;
    int returnProbability = 0;
    std::string popupType;
};

}  // namespace VeySDK
