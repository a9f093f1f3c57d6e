#pragma once
// VeySDKCallback: the receiver of what the native channel SDK reports, on the object "VeyReceive" that
// scene loads leave alone. Only its creation is here so far.

#include "host/core/Behaviour.h"

class VeySDKCallback : public host::Behaviour {
public:
    // Makes the receiver object unless one lives already.
    static VeySDKCallback* InitCallback();
};
