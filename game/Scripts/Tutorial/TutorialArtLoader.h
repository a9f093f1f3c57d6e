#pragma once
// TutorialArtLoader: puts the "tutorial" atlas's pictures on the hand and its ripple rings once the atlas
// has loaded (kept for the whole run). Without the atlas they stay plain and nothing is logged.

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"

namespace velmo {

class TutorialArtLoader : public host::Behaviour {
public:
    host::Ref<host::Image> hand;
    std::vector<host::Ref<host::Image>> ripples;

protected:
    void Start() override;
};

}  // namespace velmo
