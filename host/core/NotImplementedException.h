#pragma once
// NotImplementedException: the error an operation raises when the class it was called on does not serve
// it (an interface's placeholder base, a back end without that feature). Callers that may meet one catch
// this type; it is a logic error, never a run-time condition to retry.

#include <stdexcept>
#include <string>

namespace host {

class NotImplementedException : public std::logic_error {
public:
    // "The method or operation is not implemented." when no text is given.
    NotImplementedException();
    explicit NotImplementedException(const std::string& what);
};

}  // namespace host
