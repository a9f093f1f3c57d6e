// A save record file as the record folder reads it: as the current version, and as the previous one
// behind a missing current file. Whatever it holds, the read answers a record or none.
#include <cstdint>
#include <string>

#include "host/core/Debug.h"
#include "host/storage/DurableFile.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/KeyFileName.h"
#include "host/storage/RecordFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    quiet->Clear();
    const std::string contents(reinterpret_cast<const char*>(data), size);
    const std::string key = "PropertiesModel";
    for (const bool asPrevious : {false, true}) {
        host::FaultInjectingFileSystem disk;
        const host::DurableFile file(disk, "/saves", host::KeyFileName::Stem(key));
        disk.PutFile(asPrevious ? file.previousPath() : file.currentPath(), contents);
        host::RecordFolder folder(disk, "/saves");
        folder.Read(key);
        folder.Keys();
    }
    return 0;
}
