#pragma once
// AdVirtualKeyControl: a record of the mini-game ad configuration (AdvertParams): the virtual-key settings;
// read, not used.

namespace VeySDK {

struct AdVirtualKeyControl {
    bool virtualKeySwitch = false, virtualProbability = false;
};

}  // namespace VeySDK
