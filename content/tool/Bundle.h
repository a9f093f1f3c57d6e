#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/tool/PngImage.h"

namespace content {

// A packed bundle in memory, ready to be written: its manifest, its sheet images and the source files it
// copies. Paths inside the bundle are relative to the bundle folder, with '/' between parts.
struct Bundle {
    static constexpr int kFormatVersion = 1;
    static constexpr const char* kManifestFileName = "manifest.json";

    struct Sheet {
        std::string file;
        PngImage image;
    };
    struct Copy {
        std::filesystem::path from;
        std::string to;
    };

    std::string name;
    nlohmann::ordered_json manifest;
    std::vector<Sheet> sheets;
    std::vector<Copy> copies;
};

}  // namespace content
