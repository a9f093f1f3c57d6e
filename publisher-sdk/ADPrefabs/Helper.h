#pragma once
// Helper: keeps the object of the simulator's placeholders across scene loads. The first one registers
// and keeps its object; a later one removes itself at once (its object stays).

#include "host/core/Behaviour.h"

namespace VeySDK {

class Helper : public host::Behaviour {
public:
    // The registered one, or none.
    static Helper* Registered();
    void Init() {}

protected:
    void Awake() override;
};

}  // namespace VeySDK
