// Feeds arbitrary bytes to FileSaving::Load as a file's contents, on an in-memory disk: any bytes decode
// to a text, and that text saves and loads again without a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/storage/FaultInjectingFileSystem.h"
#include "kit/ResourceManager/OxSimpleSave/FileSaving.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::FaultInjectingFileSystem fs;
    fs.CreateDirectories("/f");
    fs.PutFile("/f/in.txt", std::string(reinterpret_cast<const char*>(data), size));
    const auto text = velmo::FileSaving::Load(fs, "/f/in.txt");
    if (text) {
        velmo::FileSaving::Save(fs, "/f/out.txt", *text);
        (void)velmo::FileSaving::Load(fs, "/f/out.txt");
    }
    return 0;
}
