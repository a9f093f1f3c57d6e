#pragma once
// Notice: the codes of the red-dot notices; each widget with a badge listens to one of them.

namespace velmo {

enum class Notice {
    Room_Challenge = 4001,
    Journey = 4003,
};

}  // namespace velmo
