#pragma once
// FormatError: thrown by the throwing formatters (host::Format, DateTime::ToString, TimeSpan::ToString,
// Guid::ToString) for a malformed format text or a placeholder without its argument. Every formatter
// also has a non-throwing form that answers std::nullopt instead.

#include <stdexcept>
#include <string>

namespace host {

class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace host
