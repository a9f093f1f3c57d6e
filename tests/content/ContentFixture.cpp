/*
 * Gives each test a temporary folder of its own, deletes it afterwards, and writes the small
 * source bundle that packing tests feed to the tool. SetUp fills root_, which MakeFixtureSource
 * builds under and TearDown removes. The static helpers work on the paths passed to them, and
 * ReadManifest reads a packed bundle back through ReadFile.
 */
#include "tests/content/ContentFixture.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace content {

namespace fs = std::filesystem;

void ContentFixture::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "velmo-content-XXXXXX").string();
    // mkdtemp replaces the six X characters inside the buffer, so root_ can take the path only
    // after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
}

void ContentFixture::TearDown() {
    std::error_code error;
    // The error_code overload reports a failed removal without throwing, so cleanup cannot fail a
    // test.
    fs::remove_all(root_, error);
}

PngImage ContentFixture::Pattern(int width, int height, int seed) {
    PngImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts wrap modulo 256. With seed 3, pixel (9, 49) becomes 48, 150, 120 and alpha
            // 197.
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 5 + seed), static_cast<std::uint8_t>(y * 3 + seed),
                            static_cast<std::uint8_t>(seed * 40), static_cast<std::uint8_t>(255 - x - y)});
        }
    }
    return image;
}

void ContentFixture::WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened reads as an empty string, which ReadManifest then rejects with a
// parse exception.
std::string ContentFixture::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

nlohmann::json ContentFixture::ReadManifest(const fs::path& bundle) {
    return nlohmann::json::parse(ReadFile(bundle / "manifest.json"));
}

void ContentFixture::WriteGreyAlphaPng(const fs::path& file, int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(static_cast<std::uint8_t>(x * 10));
            pixels.push_back(static_cast<std::uint8_t>(255 - y * 10));
        }
    }
    png_image image;
    // Zeroing leaves the opaque pointer null, as libpng's simplified API requires.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_GA;
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) << image.message;
}

fs::path ContentFixture::MakeFixtureSource() {
    const fs::path source = root_ / "source" / "fixture";
    fs::create_directories(source);
    Pattern(40, 30, 1).Save(source / "frame.png");
    Pattern(16, 16, 2).Save(source / "icon.png");
    Pattern(10, 50, 3).Save(source / "tall.png");
    WriteGreyAlphaPng(source / "shade.png", 24, 12);
    WriteFile(source / "rooms.json", "{\"101000\": [1, 2, 3]}\n");
    WriteFile(source / "names.tsv", "id\tname\n1\tKitchen\n");
    // The explicit length of 16 keeps the four zero bytes; built from the bare literal, the string
    // would end after RIFF.
    WriteFile(source / "click.wav", std::string("RIFF\0\0\0\0WAVEfmt ", 16));
    WriteFile(source / "bundle.json", R"({
        "pixelsPerUnit": 64,
        "sprites": {
            "frame": {"pivot": {"x": 0.25, "y": 0}, "pixelsPerUnit": 32, "border": {"l": 4, "b": 3, "r": 2, "t": 1}},
            "icon": {"border": {"l": 5}}
        },
        "templates": ["ItemCell", "PopupShop"]
    })");
    return source;
}

}  // namespace content
