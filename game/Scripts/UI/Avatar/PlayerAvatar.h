#pragma once
// PlayerAvatar: marks where a player's picture goes; it has no behaviour of its own.

#include "host/core/Behaviour.h"

namespace velmo {

class PlayerAvatar : public host::Behaviour {};

}  // namespace velmo
