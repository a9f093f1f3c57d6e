// Feeds arbitrary tables to the generator's catalogue reader: it must accept them or refuse them with a
// ContentError, never crash. The input holds the palettes, ConfigDeco, ConfigDecoColor, ConfigDecoTheme,
// ConfigShop and ConfigRoomType, separated by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/generator/Catalogue.h"
#include "content/tool/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string parts[6];
    std::size_t start = 0;
    for (std::string& part : parts) {
        if (start > input.size()) break;
        const std::size_t end = std::min(input.find('\0', start), input.size());
        part = input.substr(start, end - start);
        start = end + 1;
    }
    try {
        const auto catalogue =
            content::generator::Catalogue::Parse({parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]}, "configs", "catalogue");
        for (const auto& row : catalogue.decorations) (void)catalogue.Theme(row.theme);
    } catch (const content::ContentError&) {
    }
    return 0;
}
