// Feeds arbitrary tables to the generator's catalogue reader: it must accept them or refuse them with a
// ContentError, never crash. The input holds the theme table, a NUL byte, then the decoration table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/generator/Catalogue.h"
#include "content/tool/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string themes = input.substr(0, split);
    const std::string decorations = split == std::string::npos ? std::string() : input.substr(split + 1);
    try {
        const auto catalogue = content::generator::Catalogue::Parse(themes, decorations, "fuzz");
        for (const auto& row : catalogue.decorations) (void)catalogue.Theme(row.theme);
    } catch (const content::ContentError&) {
    }
    return 0;
}
