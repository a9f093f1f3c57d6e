// The framework's readers of table and server texts: column parsers, colour and range texts, date patterns
// and the code-point-aware string operations. None may crash or read past the text, whatever it holds.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "host/core/Debug.h"
#include "ui-framework/Utils/DateUtils.h"
#include "ui-framework/Utils/OxUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tarn::utils::DateUtils;
    using tarn::utils::OxUtils;
    static host::ScopedLogCapture quiet;  // the error lines of bad texts are expected
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first line may be a date pattern for the rest.
    const std::size_t cut = text.find('\n');
    const std::string_view head = text.substr(0, cut);
    const std::string_view rest = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);

    OxUtils::ParseStringToDicInt(text);
    OxUtils::ParseStringToDicInt_Float(text);
    OxUtils::ParseStringToListInt(text, ',');
    OxUtils::ParseStringToList(text, ';');
    OxUtils::ParseRewardPerTurn(text);
    OxUtils::GetRandomFormDistance(text);
    OxUtils::HexToColor(text);
    try {
        OxUtils::HexToInt(text);
    } catch (const std::invalid_argument&) {
    }
    OxUtils::CropString(text, static_cast<int>(size % 17));
    OxUtils::ReverseString(text);
    DateUtils::ParseStringToDate(rest, head);
    quiet->Clear();
    return 0;
}
