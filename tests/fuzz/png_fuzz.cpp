// PNG files: every decode either fails or gives an image whose pixels fill its size.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/render/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (const auto image = host::PngCodec::Decode(bytes)) {
        const std::size_t expected = static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) *
                                     static_cast<std::size_t>(image->channels);
        if (image->pixels.size() != expected) std::abort();
    }
    return 0;
}
