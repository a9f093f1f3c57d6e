#pragma once
// Notice: the codes of the red-dot notices; each widget with a badge listens to one or more of them.
// The names are the ones log lines print.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class Notice {
    Room_Type_Reward = 1000,
    Room_Theme_Reward = 1001,
    Hive_Unlock = 2000,
    New_Deco = 2001,
    Wonder_Unlock = 3000,
    Friend_Receive = 3001,
    Friend_Send = 3002,
    Gacha_Available = 4000,
    Room_Challenge = 4001,
    Theme_Unlock = 4002,
    Journey = 4003,
    Free_Currency = 4004,
    Shop = 4005,
    Findout_Unlock = 5000,
};

constexpr auto ConfigEnumNames(Notice) {
    using N = EnumValueName<Notice>;
    return std::array{
        N{"Room_Type_Reward", Notice::Room_Type_Reward}, N{"Room_Theme_Reward", Notice::Room_Theme_Reward},
        N{"Hive_Unlock", Notice::Hive_Unlock},           N{"New_Deco", Notice::New_Deco},
        N{"Wonder_Unlock", Notice::Wonder_Unlock},       N{"Friend_Receive", Notice::Friend_Receive},
        N{"Friend_Send", Notice::Friend_Send},           N{"Gacha_Available", Notice::Gacha_Available},
        N{"Room_Challenge", Notice::Room_Challenge},     N{"Theme_Unlock", Notice::Theme_Unlock},
        N{"Journey", Notice::Journey},                   N{"Free_Currency", Notice::Free_Currency},
        N{"Shop", Notice::Shop},                         N{"Findout_Unlock", Notice::Findout_Unlock},
    };
}

}  // namespace velmo
