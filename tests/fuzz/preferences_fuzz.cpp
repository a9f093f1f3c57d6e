// A preference file as the store reads it at start; whatever it holds, the store opens and can write.
#include <cstdint>
#include <memory>
#include <string>

#include "host/core/Debug.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    quiet->Clear();
    auto disk = std::make_shared<host::FaultInjectingFileSystem>();
    disk->PutFile("/data/prefs.json", std::string(reinterpret_cast<const char*>(data), size));
    host::Preferences prefs(disk, "/data");
    prefs.GetInt("volume");
    prefs.GetFloat("volume");
    prefs.GetString("volume");
    prefs.SetInt("opened", 1);
    prefs.Flush();
    return 0;
}
