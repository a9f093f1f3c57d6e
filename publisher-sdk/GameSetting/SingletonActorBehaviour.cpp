/*
 * Logs the singleton's error line outside the template, sparing its header Debug.h.
 */
#include "publisher-sdk/GameSetting/SingletonActorBehaviour.h"

#include "host/core/Debug.h"

namespace detail {

void LogSingletonNothing(const std::string& typeName) { host::Debug::LogError(typeName + "is nothing"); }

}  // namespace detail
