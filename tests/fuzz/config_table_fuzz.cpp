// A configuration table's tab-separated text, loaded into a table of every column type and looked up
// through its index.
#include <cstdint>
#include <string_view>

#include "host/core/Debug.h"
#include "tests/kit/ConfigSystem/ConfigFixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    quiet->Clear();
    qlx::config::ConfigRoom table;
    table.LoadFromString(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& record : table.Records()) {
        table.GetRecordByIndex("Id", record.Id);
        table.GetRecordsByIndex("TypeId", record.TypeId);
    }
    return 0;
}
