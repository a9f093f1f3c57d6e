#include "host/core/Contained.h"

#include <exception>
#include <string>

#include "host/core/Debug.h"
#include "host/core/Object.h"

namespace host {

void LogCurrentException(const Object* context) noexcept {
    try {
        std::string text;
        try {
            throw;
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
            text = "unknown exception";
        }
        if (context) text += " (in " + context->name() + ")";
        Debug::LogException(text);
    } catch (...) {
        // Out of memory while logging: nothing more can be said.
    }
}

}  // namespace host
