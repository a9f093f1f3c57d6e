// The content tool's bundle.json: it is read, or refused with one line that names the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/tool/BundleDescription.h"
#include "content/tool/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto description = content::BundleDescription::Parse(text, "bundle.json");
        for (const std::string& sprite : description.describedSprites()) description.SettingsFor(sprite);
    } catch (const content::ContentError& error) {
        const std::string message = error.what();
        if (message.find("bundle.json") == std::string::npos || message.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
