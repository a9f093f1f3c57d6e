#pragma once
// SwipeGestureRecognizerDirection: which way a swipe must go (Any takes the dominant axis).

namespace host {

enum class SwipeGestureRecognizerDirection { Any, Left, Right, Up, Down };

}  // namespace host
