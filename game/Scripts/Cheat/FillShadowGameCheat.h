#pragma once
// FillShadowGameCheat: the room scene's holder of its puzzle for the developer tools; it does nothing else.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace velmo {

class FillShadowGame;

class FillShadowGameCheat : public host::Behaviour {
public:
    host::Ref<FillShadowGame> _gameController;
};

}  // namespace velmo
