/*
 * Passes either a fixed default text or the caller's own to std::logic_error for what().
 */
#include "host/core/NotImplementedException.h"

namespace host {

NotImplementedException::NotImplementedException()
    : std::logic_error("The method or operation is not implemented.") {}

NotImplementedException::NotImplementedException(const std::string& what) : std::logic_error(what) {}

}  // namespace host
