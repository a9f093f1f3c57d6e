#pragma once
// HiveDecoAutoFixRotate: a decoration component kept for scene data; it does nothing.

#include "host/core/Behaviour.h"

namespace velmo {

class HiveDecoAutoFixRotate : public host::Behaviour {};

}  // namespace velmo
