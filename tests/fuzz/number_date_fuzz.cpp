// Numbers and dates read from text: the input is "<text>\n<date format>".
#include <cstdint>
#include <string_view>

#include "host/text/DateFormat.h"
#include "host/text/NumberParse.h"

// Splits the input at its first line break, then tries the first part with each number reader and
// as a date.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string_view text = input.substr(0, split);
    // Without a line break the whole input is the text and this default pattern applies; a first
    // break at the very end gives an empty pattern.
    const std::string_view format = split == std::string_view::npos ? "yyyy-MM-dd HH:mm:ss" : input.substr(split + 1);
    using host::NumberParse;
    NumberParse::Int(text);
    NumberParse::Long(text);
    NumberParse::Float(text);
    NumberParse::Double(text);
    NumberParse::Bool(text);
    NumberParse::HexInt(text);
    if (auto date = host::DateFormat::ParseExact(text, format)) host::DateFormat::Format(*date, format);
    return 0;
}
