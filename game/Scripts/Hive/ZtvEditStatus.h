#pragma once
// ZtvEditStatus: whether the selected decoration's place in the room being edited would be kept. Valid:
// it stands on a piece and blocks nothing; Invalid: it blocks another decoration or stands on nothing.
// CanSwap has a look of its own on the toolkit but no placement yields it.

namespace velmo {

enum class ZtvEditStatus { Valid = 0, Invalid = 1, CanSwap = 2 };

}  // namespace velmo
