// Composite format texts ("{0:n2} of {1,-5}") with arguments of every kind.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/text/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    host::TryFormat(format, -1234567, 3.25, std::string("text"), host::DateTime(2024, 2, 29),
                    host::TimeSpan::FromSeconds(3725.5), true, std::uint64_t{18446744073709551615u}, -0.0f);
    return 0;
}
