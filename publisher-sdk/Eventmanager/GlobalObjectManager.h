#pragma once
// GlobalObjectManager: keeps the process-wide plain objects (GlobalObject<T>) made so far. Release and
// ResourcesCleanUp are there for a game that wants to drop them all; nothing here calls them.

#include <memory>
#include <vector>

#include "host/core/Ref.h"
#include "publisher-sdk/Eventmanager/IGlobalObject.h"

namespace host {
class GameObject;
}

namespace VeySDK {

class GlobalObjectManager {
public:
    // Keeps the object for the rest of the process, or until Release.
    static void Retain(std::unique_ptr<IGlobalObject> globalObject);
    // Releases every kept object, destroys every kept scene object, empties both lists and asks the host
    // to free the assets nothing references any more.
    static void Release();
    // Asks the host to free the assets nothing references any more.
    static void ResourcesCleanUp();

private:
    static std::vector<std::unique_ptr<IGlobalObject>>& _globalObjects();
    static std::vector<host::Ref<host::GameObject>>& _gameObjects();  // nothing adds to it
};

}  // namespace VeySDK
