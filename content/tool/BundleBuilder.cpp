/*
 * Builds the in-memory bundle in two passes over the sprites. The first loads the images, checks
 * their borders and collects their sizes for the packer; the second draws them where the packer
 * put them and records those places in the manifest. The image list, the packer items, the
 * placements and the source's sprite list share one index, so their order must stay the same.
 * Texts and audio are only listed for copying, and nothing is written to disk here.
 */
#include "content/tool/BundleBuilder.h"

#include "content/tool/ContentError.h"
#include "content/tool/SheetPacker.h"

namespace content {

namespace {

using nlohmann::ordered_json;

// Opposite sides are summed, because together they must fit in the image: on a sprite 32 pixels
// wide, left 20 and right 12 pass, while left 20 and right 13 throw.
void CheckBorderFits(const BundleSource::File& file, const PngImage& image,
                     const SpriteSettings::Border& border) {
    if (border.left + border.right > image.width() || border.bottom + border.top > image.height()) {
        throw ContentError(file.path, "the border of sprite \"" + file.name + "\" is wider than its " +
                                          std::to_string(image.width()) + "x" +
                                          std::to_string(image.height()) + " pixels");
    }
}

// The flip of y in numbers: on a sheet 256 high, a sprite 64 high placed 10 rows below the top
// gets y = 256 - 10 - 64 = 182.
ordered_json SpriteEntry(const BundleSource::File& file, const PngImage& image,
                         const SheetPacker::Placement& at, const SheetPacker::Size& sheet,
                         const SpriteSettings& settings) {
    ordered_json sprite;
    sprite["name"] = file.name;
    sprite["sheet"] = at.sheet;
    // The packer counts rows down from the top; the manifest measures y up from the sheet's bottom edge.
    sprite["rect"] = {{"x", at.x},
                      {"y", sheet.height - at.y - image.height()},
                      {"w", image.width()},
                      {"h", image.height()}};
    sprite["pivot"] = {{"x", settings.pivot.x}, {"y", settings.pivot.y}};
    sprite["pixelsPerUnit"] = settings.pixelsPerUnit;
    const SpriteSettings::Border& border = settings.border;
    sprite["border"] = {{"l", border.left}, {"b", border.bottom}, {"r", border.right}, {"t", border.top}};
    return sprite;
}

// Returns the manifest entries and, as a side effect, queues the same files in `copies`, so both
// use one target path. A clip "Theme.OGG" is listed as "audio/Theme.OGG" with format "ogg", since
// the file name keeps its case while the scan has lowered the extension.
ordered_json CopiedEntries(const std::vector<BundleSource::File>& files, const std::string& folder,
                           bool withFormat, std::vector<Bundle::Copy>& copies) {
    // Starts as an array so that a bundle without such files gets an empty list, not null.
    ordered_json entries = ordered_json::array();
    for (const BundleSource::File& file : files) {
        const std::string to = folder + "/" + file.path.filename().string();
        ordered_json entry = {{"name", file.name}, {"file", to}};
        if (withFormat) entry["format"] = file.extension;
        entries.push_back(entry);
        copies.push_back({file.path, to});
    }
    return entries;
}

}  // namespace

Bundle BundleBuilder::Build(const BundleSource& source, const std::string& name) {
    const BundleDescription& description = source.description();

    std::vector<PngImage> images;
    std::vector<SheetPacker::Item> items;
    for (const BundleSource::File& file : source.sprites()) {
        images.push_back(PngImage::Load(file.path));
        CheckBorderFits(file, images.back(), description.SettingsFor(file.name).border);
        items.push_back({file.name, images.back().width(), images.back().height()});
    }

    SheetPacker::Result packed;
    try {
        packed = SheetPacker(description.maxSheetSize(), description.padding()).Pack(items);
    } catch (const ContentError& error) {
        // The packer is given names and sizes but no path, so the source folder is put in front of
        // its message here.
        throw ContentError(source.folder(), error.what());
    }

    Bundle bundle;
    bundle.name = name;
    ordered_json sheets = ordered_json::array();
    for (std::size_t s = 0; s < packed.sheets.size(); ++s) {
        const SheetPacker::Size& size = packed.sheets[s];
        bundle.sheets.push_back({"sheet-" + std::to_string(s) + ".png", PngImage(size.width, size.height)});
        sheets.push_back(
            {{"file", bundle.sheets.back().file}, {"width", size.width}, {"height", size.height}});
    }

    ordered_json sprites = ordered_json::array();
    // The blank sheets must exist before this loop, as `at.sheet` indexes them as well as the
    // packer's sizes.
    for (std::size_t i = 0; i < images.size(); ++i) {
        const SheetPacker::Placement& at = packed.placements[i];
        bundle.sheets[at.sheet].image.Blit(images[i], at.x, at.y);
        sprites.push_back(SpriteEntry(source.sprites()[i], images[i], at, packed.sheets[at.sheet],
                                      description.SettingsFor(source.sprites()[i].name)));
    }

    ordered_json& manifest = bundle.manifest;
    manifest["version"] = Bundle::kFormatVersion;
    manifest["name"] = name;
    manifest["atlas"] = name;
    manifest["sheets"] = sheets;
    manifest["sprites"] = sprites;
    manifest["texts"] = CopiedEntries(source.texts(), "texts", false, bundle.copies);
    manifest["audio"] = CopiedEntries(source.audio(), "audio", true, bundle.copies);
    manifest["templates"] = description.templates();
    return bundle;
}

}  // namespace content
