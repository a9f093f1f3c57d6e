#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "content/tool/SpriteSettings.h"

namespace content {

// The small `bundle.json` beside a bundle's source files: bundle-wide sprite defaults, settings for
// single sprites, the template names and the sheet limits. Every member is optional; a folder without
// the file takes the defaults. Members it does not know are errors, so a misspelt one is not ignored.
class BundleDescription {
public:
    static constexpr const char* kFileName = "bundle.json";
    static constexpr int kDefaultMaxSheetSize = 2048;
    static constexpr int kDefaultPadding = 2;

    // Every default: pivot at the centre, 100 pixels per unit, no border, no templates.
    BundleDescription() = default;

    // Throw ContentError naming `file` when the text is not JSON or a member is of the wrong kind.
    static BundleDescription Parse(const std::string& text, const std::filesystem::path& file);
    static BundleDescription Load(const std::filesystem::path& file);

    // The bundle defaults overlaid with what the description says about this sprite.
    SpriteSettings SettingsFor(const std::string& sprite) const;
    // The sprites the description has settings for, so a caller can reject names with no image.
    std::vector<std::string> describedSprites() const;

    const std::vector<std::string>& templates() const { return templates_; }
    int maxSheetSize() const { return maxSheetSize_; }
    int padding() const { return padding_; }

private:
    static BundleDescription Read(const nlohmann::json& document, const std::filesystem::path& file);

    SpriteSettings defaults_;
    std::map<std::string, SpriteSettings> sprites_;
    std::vector<std::string> templates_;
    int maxSheetSize_ = kDefaultMaxSheetSize;
    int padding_ = kDefaultPadding;
};

}  // namespace content
