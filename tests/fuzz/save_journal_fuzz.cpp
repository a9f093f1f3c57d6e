// A save journal left in a record folder, as the next start finds it: it is applied whole or dropped, and
// whatever it holds, every key it names stays a file inside the folder.
#include <cstdint>
#include <string>

#include "host/core/Debug.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/RecordFolder.h"
#include "host/storage/SaveJournal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    quiet->Clear();
    const std::string contents(reinterpret_cast<const char*>(data), size);
    host::SaveJournal::Decode(contents);
    host::FaultInjectingFileSystem disk;
    disk.CreateDirectories("/saves");
    disk.PutFile(std::filesystem::path("/saves") / host::SaveJournal::kFileName, contents);
    host::RecordFolder folder(disk, "/saves");
    folder.RecoverBatch();
    for (const std::string& key : folder.Keys()) folder.Read(key);
    return 0;
}
