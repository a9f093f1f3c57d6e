#pragma once
// Notice: the codes of the red-dot notices; each widget with a badge listens to one of them.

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

}  // namespace velmo
