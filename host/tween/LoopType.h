#pragma once
// LoopType: what a looping tween does at the end of each loop.

namespace host {

enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // run backwards to the start, then forwards again
    Incremental,  // carry on from the end value: each loop adds the whole change once more
};

}  // namespace host
