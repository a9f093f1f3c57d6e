// Rich text markup (<b>, <i>, <size=..>, <color=..>) and the UTF-8 it is written in.
#include <cstdint>
#include <string_view>

#include "host/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    host::RichText::Parse(text, 24.0f, true);
    host::RichText::Parse(text, 24.0f, false);
    host::RichText::EncodeUtf8(host::RichText::DecodeUtf8(text));
    return 0;
}
