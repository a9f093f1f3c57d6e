#pragma once
// AndroidException: a failed call into the Android activity (no such method, wrong arguments or result
// type, an error on the native side).

#include <stdexcept>

namespace host {

class AndroidException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace host
