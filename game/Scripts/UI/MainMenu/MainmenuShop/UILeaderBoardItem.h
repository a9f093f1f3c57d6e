#pragma once
// UILeaderBoardItem: a row of the leaderboard, kept for the leaderboard to come; it holds nothing and does
// nothing yet, and no screen uses it.

#include "host/core/Behaviour.h"

namespace velmo {

class UILeaderBoardItem : public host::Behaviour {};

}  // namespace velmo
