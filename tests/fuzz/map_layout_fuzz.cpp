// Feeds arbitrary texts to the generator's map layout reader: a layout is refused with a ContentError or
// read, and a read layout can be laid out, drawn as placements and written back, never crashing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/generator/Catalogue.h"
#include "content/generator/RoomMaps.h"
#include "content/tool/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace content::generator;
    static const Catalogue catalogue = [] {
        Catalogue c;
        c.themes.push_back(ThemePalette{99001, "t", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
        c.decorations = {{1021001, 99001, {6, 6, 5}, false, false, {1}}, {1181001, 99001, {1, 4, 4}, true, true, {}}};
        return c;
    }();
    try {
        const auto map = RoomMaps::ParseLayout(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
        for (bool finished : {false, true}) (void)RoomMaps::Placements(catalogue, map, finished);
        (void)RoomMaps::Text(map);
    } catch (const content::ContentError&) {
    }
    return 0;
}
