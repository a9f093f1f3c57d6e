#pragma once
// CallSpecialFinc: the names of the channel's special functions (VeySDKManager::callSpecialFinc).

#include <string_view>

namespace VeySDK {

struct CallSpecialFinc {
    static constexpr std::string_view TAPTAPSHARE = "TaptapShare";
};

}  // namespace VeySDK
