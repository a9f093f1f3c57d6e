// A bundle's manifest.json, read with the files a small bundle holds: it is read whole or refused.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/assets/BundleReader.h"
#include "host/render/PngCodec.h"

namespace {

// A folder of this process with a 32x32 sheet and a text beside the manifest under test.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("velmo-fuzz-bundle-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "texts");
        host::PixelImage sheet;
        sheet.width = sheet.height = 32;
        sheet.channels = 4;
        sheet.pixels.assign(32 * 32 * 4, 0x80);
        host::PngCodec::EncodeToFile(sheet, dir / "sheet-0.png");
        std::ofstream(dir / "texts" / "title.txt") << "Velmo Rooms";
        return dir;
    }();
    return folder;
}

struct RemoveAtExit {
    ~RemoveAtExit() {
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RemoveAtExit cleanup;
    {
        std::ofstream manifest(Folder() / "manifest.json", std::ios::binary | std::ios::trunc);
        manifest.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        host::BundleReader::Read(Folder());
    } catch (const host::BundleReadError&) {
        // Refused as damaged: the expected answer to most inputs.
    }
    return 0;
}
