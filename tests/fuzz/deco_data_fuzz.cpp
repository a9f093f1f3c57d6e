// The decoration JSON form (room maps, wonder progress, home groups) and the deco info inside its records.
// A bad text gives none with a reason; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Scripts/Utils/DecoInfo.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto levels = DecoDataReader::Read(text, &error)) {
        for (const auto& [level, records] : *levels)
            for (const DecoDataArray& record : records)
                if (record.Info) DecoInfo::FromJson(*record.Info, &error);
    }
    if (auto info = DecoInfo::FromJson(text, &error)) info->ExportToJson({});
    return 0;
}
