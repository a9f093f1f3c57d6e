#pragma once
// Readable failure messages for the text value types.

#include <ostream>

#include "host/text/DateTime.h"
#include "host/text/TimeSpan.h"

namespace host {

inline void PrintTo(const DateTime& date, std::ostream* out) {
    *out << date.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}
inline void PrintTo(const TimeSpan& span, std::ostream* out) {
    *out << span.ToString();
}

}  // namespace host
