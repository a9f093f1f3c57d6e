#include "ui-framework/Utils/ManualSingletonActor.h"

#include "host/core/Debug.h"
#include "host/core/Engine.h"

namespace tarn::detail {

// HasCurrent is asked first, so without an engine the answer is false and Current is not called.
bool ApplicationIsQuitting() {
    return host::Engine::HasCurrent() && host::Engine::Current().IsQuitting();
}

// Both log helpers take the type name as text, which keeps them out of the template.
void LogSingletonMissing(const std::string& typeName) {
    host::Debug::LogError("Cannot find Object with type " + typeName);
}

void LogSingletonDuplicate(const std::string& typeName) {
    host::Debug::LogWarning("Already has intsance of " + typeName);
}

}  // namespace tarn::detail
