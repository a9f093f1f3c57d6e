#pragma once
// PreloadDecoAtlas: a room scene object that keeps the silhouette atlas ("99900") loaded for the whole
// run: when it wakes it marks the atlas never-unload and starts its load, so the map loader finds it.

#include "host/core/Behaviour.h"

namespace velmo {

class PreloadDecoAtlas : public host::Behaviour {
protected:
    void Awake() override;
};

}  // namespace velmo
