#pragma once
// GestureRecognizerState: the life of one gesture. Discrete gestures (tap, swipe) go Possible -> Ended or
// Failed; continuous ones (pan, scale, rotate, long press) go Possible -> Began -> Executing... -> Ended.
// Cancelled ends a gesture that was under way when its recogniser was disabled or reset.

namespace host {

enum class GestureRecognizerState { Possible, Began, Executing, Ended, Failed, Cancelled };

}  // namespace host
