/*
 * Turns a bundle folder into a BundleContents, checking each manifest value before it is stored.
 * Read parses the manifest, then converts its five arrays in turn. Sheets come first, because
 * ReadSprite checks a sprite's index and rectangle against the sheets already read. The small
 * getters fetch one typed key each, and a failed check ends in Fail, whose exception leaves Read
 * before anything is returned. The "where" text handed down through the calls only serves to place
 * the problem in the message.
 */
#include "host/assets/BundleReader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace host {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Being noreturn, it lets callers go on after a failed-check line as if the check had passed, with
// no else branch.
[[noreturn]] void Fail(const std::string& problem) {
    throw BundleReadError(problem);
}

// The result refers into the parsed manifest, so it is valid only while that json value lives.
// Callers check that the parent is an object first, so that a wrong type is not reported as a
// missing key.
const json& Member(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) Fail(where + ": \"" + key + "\" is missing");
    return *it;
}

std::string StringOf(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_string()) Fail(where + ": \"" + key + "\" is not a string");
    return value.get<std::string>();
}

std::int64_t IntegerOf(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (value.is_number_unsigned()) {
        // The parser stores a number without a minus sign as unsigned. It is compared before the
        // conversion to a signed type, so a huge value cannot wrap to a negative one: 3000000000
        // is above 2147483647 and fails.
        if (value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
            Fail(where + ": \"" + key + "\" is out of range");
        return value.get<std::int64_t>();
    }
    // A number written with a fraction, such as 1.0, is stored as floating point and is refused
    // here.
    if (!value.is_number_integer()) Fail(where + ": \"" + key + "\" is not an integer");
    const std::int64_t v = value.get<std::int64_t>();
    // Only the lower bound is left to test: a parsed number gets here only when it has a minus
    // sign, so it cannot be too large.
    if (v < std::numeric_limits<int>::min()) Fail(where + ": \"" + key + "\" is out of range");
    return v;
}

float NumberOf(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    // Whole numbers pass too, so a manifest may write 100 instead of 100.0.
    if (!value.is_number()) Fail(where + ": \"" + key + "\" is not a number");
    return value.get<float>();
}

const json& ObjectOf(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_object()) Fail(where + ": \"" + key + "\" is not an object");
    return value;
}

const json& ArrayOf(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_array()) Fail(where + ": \"" + key + "\" is not an array");
    return value;
}

// A manifest path may only name a file inside the bundle folder.
fs::path FileInside(const fs::path& folder, const std::string& relative, const std::string& where) {
    const fs::path p(relative);
    // An empty path would name the folder itself, and joining a rooted path with / would discard
    // the folder.
    if (relative.empty() || p.has_root_name() || p.has_root_directory())
        Fail(where + ": the path \"" + relative + "\" leaves the bundle folder");
    // Parts are compared whole: "a/../b" is refused even though it ends up inside, while a file
    // called "a..b" is fine.
    for (const auto& part : p)
        if (part == "..") Fail(where + ": the path \"" + relative + "\" leaves the bundle folder");
    fs::path full = folder / p;
    std::error_code error;
    // With the error code, a failed query returns false instead of throwing a filesystem error, so
    // it ends in the same BundleReadError.
    if (!fs::is_regular_file(full, error)) Fail(where + ": the file \"" + relative + "\" does not exist");
    return full;
}

std::string ReadFile(const fs::path& path, const std::string& what) {
    // Binary mode keeps the bytes as they are, without line-ending conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + what);
    std::ostringstream content;
    // An empty file inserts no characters, which sets the fail bit of content and not of in, so it
    // gives an empty string and no error.
    content << in.rdbuf();
    if (in.bad()) Fail("cannot read " + what);
    return std::move(content).str();
}

// Entry("sprites", 3) gives "sprites[3]"; the index counts from 0.
std::string Entry(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

BundleContents::Sheet ReadSheet(const json& j, const fs::path& folder, const std::string& where) {
    if (!j.is_object()) Fail(where + " is not an object");
    BundleContents::Sheet sheet;
    sheet.file = FileInside(folder, StringOf(j, "file", where), where);
    const std::int64_t width = IntegerOf(j, "width", where);
    const std::int64_t height = IntegerOf(j, "height", where);
    if (width < 1 || height < 1) Fail(where + ": the size is not positive");
    // IntegerOf has already kept both values within int, so the casts lose nothing.
    sheet.width = int(width);
    sheet.height = int(height);
    return sheet;
}

BundleContents::SpriteEntry ReadSprite(const json& j, const std::vector<BundleContents::Sheet>& sheets,
                                       const std::string& where) {
    if (!j.is_object()) Fail(where + " is not an object");
    BundleContents::SpriteEntry sprite;
    sprite.name = StringOf(j, "name", where);
    // From here on messages carry the name as well as the index, for example: sprites[3] "icon".
    const std::string at = where + " \"" + sprite.name + "\"";
    const std::int64_t sheet = IntegerOf(j, "sheet", at);
    // With two sheets only 0 and 1 pass; with no sheets every index fails.
    if (sheet < 0 || sheet >= std::int64_t(sheets.size())) Fail(at + ": \"sheet\" is not a sheet index");
    sprite.sheet = int(sheet);

    const json& rect = ObjectOf(j, "rect", at);
    const std::int64_t x = IntegerOf(rect, "x", at), y = IntegerOf(rect, "y", at);
    const std::int64_t w = IntegerOf(rect, "w", at), h = IntegerOf(rect, "h", at);
    const auto& s = sheets[std::size_t(sheet)];
    // The sums are 64-bit and each term fits an int, so they cannot overflow. Touching the edge is
    // allowed: on a sheet 64 wide, x 60 with w 4 gives 64 and passes, w 5 gives 65 and fails.
    if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > s.width || y + h > s.height)
        Fail(at + ": the rectangle does not lie inside its sheet");
    sprite.settings.rect = Rect(float(x), float(y), float(w), float(h));

    const json& pivot = ObjectOf(j, "pivot", at);
    // The pivot has no range check; a value outside 0 to 1 puts it outside the sprite.
    sprite.settings.normalizedPivot = Vector2(NumberOf(pivot, "x", at), NumberOf(pivot, "y", at));

    const float ppu = NumberOf(j, "pixelsPerUnit", at);
    // Sprite::bounds divides by this value. It is tested after the narrowing to float, so a tiny
    // number such as 1e-60, which becomes 0, is refused too.
    if (!(ppu > 0.0f)) Fail(at + ": \"pixelsPerUnit\" is not positive");
    sprite.settings.pixelsPerUnit = ppu;

    const json& border = ObjectOf(j, "border", at);
    const std::int64_t l = IntegerOf(border, "l", at), b = IntegerOf(border, "b", at);
    const std::int64_t r = IntegerOf(border, "r", at), t = IntegerOf(border, "t", at);
    // Opposite insets may meet but not overlap: with w 10, l 6 and r 4 pass, l 6 and r 5 fail.
    if (l < 0 || b < 0 || r < 0 || t < 0 || l + r > w || b + t > h)
        Fail(at + ": the border does not fit the sprite");
    // The order left, bottom, right, top is the x, y, z, w order that Sprite::Settings documents.
    sprite.settings.border = Vector4(float(l), float(b), float(r), float(t));
    return sprite;
}

BundleContents::Text ReadText(const json& j, const fs::path& folder, const std::string& where) {
    if (!j.is_object()) Fail(where + " is not an object");
    BundleContents::Text text;
    text.name = StringOf(j, "name", where);
    const std::string file = StringOf(j, "file", where);
    // A text is read into memory right here, whereas sheets and audio keep only the path of a file
    // that was found to exist.
    text.content = ReadFile(FileInside(folder, file, where), "\"" + file + "\"");
    return text;
}

BundleContents::Audio ReadAudio(const json& j, const fs::path& folder, const std::string& where) {
    if (!j.is_object()) Fail(where + " is not an object");
    BundleContents::Audio audio;
    audio.name = StringOf(j, "name", where);
    audio.file = FileInside(folder, StringOf(j, "file", where), where);
    // The format comes from the manifest alone, not from the file's extension, and the match is
    // case-sensitive.
    const std::string format = StringOf(j, "format", where);
    if (format == "wav")
        audio.format = AudioFormat::Wav;
    else if (format == "ogg")
        audio.format = AudioFormat::Ogg;
    else
        Fail(where + ": unknown format \"" + format + "\"");
    return audio;
}

}  // namespace

BundleContents BundleReader::Read(const fs::path& folder) {
    // The error-code overloads make an unreadable folder look like a missing one, so callers such
    // as Resources::Folder need to catch only BundleReadError for it.
    std::error_code error;
    if (!fs::is_directory(folder, error)) Fail("no bundle folder at " + folder.string());
    const fs::path manifestPath = folder / "manifest.json";
    if (!fs::is_regular_file(manifestPath, error)) Fail("manifest.json is missing");

    json manifest;
    try {
        // A BundleReadError from ReadFile is not a json exception, so it passes the catch below
        // with its own message.
        manifest = json::parse(ReadFile(manifestPath, "manifest.json"));
    } catch (const json::exception& e) {
        Fail(std::string("manifest.json is not JSON: ") + e.what());
    }
    if (!manifest.is_object()) Fail("manifest.json is not a JSON object");

    const std::string top = "manifest.json";
    // The version is checked before the other keys, so a manifest of another version is reported
    // as such and not as one with missing keys.
    const std::int64_t version = IntegerOf(manifest, "version", top);
    if (version != kFormatVersion) Fail("unsupported format version " + std::to_string(version));

    BundleContents contents;
    contents.name = StringOf(manifest, "name", top);
    contents.atlas = StringOf(manifest, "atlas", top);

    // All five arrays must be present, but each may be empty.
    const json& sheets = ArrayOf(manifest, "sheets", top);
    const json& sprites = ArrayOf(manifest, "sprites", top);
    const json& texts = ArrayOf(manifest, "texts", top);
    const json& audio = ArrayOf(manifest, "audio", top);
    const json& templates = ArrayOf(manifest, "templates", top);

    contents.sheets.reserve(sheets.size());
    for (std::size_t i = 0; i < sheets.size(); ++i)
        contents.sheets.push_back(ReadSheet(sheets[i], folder, Entry("sheets", i)));
    contents.sprites.reserve(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i)
        contents.sprites.push_back(ReadSprite(sprites[i], contents.sheets, Entry("sprites", i)));
    contents.texts.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        contents.texts.push_back(ReadText(texts[i], folder, Entry("texts", i)));
    contents.audio.reserve(audio.size());
    for (std::size_t i = 0; i < audio.size(); ++i)
        contents.audio.push_back(ReadAudio(audio[i], folder, Entry("audio", i)));
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (!templates[i].is_string()) Fail(Entry("templates", i) + " is not a string");
        contents.templates.push_back(templates[i].get<std::string>());
    }
    return contents;
}

}  // namespace host
