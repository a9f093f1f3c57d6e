#pragma once
// IClientEventListener: what listens on the SDK's event bus (EventManager). Events without arguments
// carry an empty list; OpenIcon and ShowNativeLucency carry two floats, ShowPagePanel an int.

#include <any>
#include <vector>

#include "publisher-sdk/Eventmanager/ClientEventType.h"

namespace VeySDK {

class IClientEventListener {
public:
    virtual ~IClientEventListener() = default;
    virtual void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) = 0;
};

}  // namespace VeySDK
