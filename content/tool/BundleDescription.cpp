/*
 * Turns the text of a description file into checked settings. Loading reads the file, parsing
 * turns it into JSON, and reading walks the members through a small wrapper that carries the
 * member path and the file along for error messages. Bundle-wide defaults are read before the
 * single sprites, because a sprite's settings start as a copy of them. JSON library exceptions are
 * turned into ContentError on the way out, so callers have one kind of error to expect from bad
 * content.
 */
#include "content/tool/BundleDescription.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "content/tool/ContentError.h"
#include "content/tool/PngImage.h"

namespace content {

namespace {

using nlohmann::json;

// Reads one JSON value of the description, naming it by its member path ("sprites.frame.pivot") in
// every complaint.
class Member {
public:
    // Holds references to the JSON value and the file path, so both must outlive the wrapper; only
    // the member path is its own.
    Member(const json& value, std::string path, const std::filesystem::path& file)
        : value_(value), path_(std::move(path)), file_(file) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw ContentError(file_, "\"" + path_ + "\" " + problem);
    }

    const json& value() const { return value_; }
    bool Has(const char* key) const { return value_.contains(key); }

    // Checks the kind first, then rejects keys outside `allowed`. A misspelt "pivto" under the
    // sprite "frame" is reported as "sprites.frame.pivto".
    void ExpectObject(std::initializer_list<const char*> allowed) const {
        if (!value_.is_object()) Fail("must be an object");
        const std::set<std::string> known(allowed.begin(), allowed.end());
        for (const auto& [key, unused] : value_.items()) {
            if (!known.count(key)) throw ContentError(file_, "unknown member \"" + Child(key) + "\"");
        }
    }

    double Number() const {
        if (!value_.is_number() || !std::isfinite(value_.get<double>())) Fail("must be a number");
        return value_.get<double>();
    }

    // The range includes both ends. A value written as 2.0 is refused, because the JSON library
    // stores it as a floating-point number. The check is done on the wide type, so a huge value is
    // not cut down to a fitting int first.
    int Integer(int low, int high) const {
        if (!value_.is_number_integer()) Fail("must be a whole number");
        const auto number = value_.get<long long>();
        if (number < low || number > high)
            Fail("must be from " + std::to_string(low) + " to " + std::to_string(high));
        return static_cast<int>(number);
    }

    // The root has an empty path, so its members are named "pivot" and not ".pivot".
    std::string Child(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    const std::filesystem::path& file() const { return file_; }

private:
    const json& value_;
    std::string path_;
    const std::filesystem::path& file_;
};

// Call it only after `Has`: on an absent key the library's own exception is thrown, which does not
// carry the member path built here.
Member At(const Member& parent, const char* key) {
    return {parent.value().at(key), parent.Child(key), parent.file()};
}

// A pivot is replaced as a whole, so giving only one coordinate is an error; the other is not
// taken from the defaults.
SpriteSettings::Pivot ReadPivot(const Member& member) {
    member.ExpectObject({"x", "y"});
    if (!member.Has("x") || !member.Has("y")) member.Fail("needs both \"x\" and \"y\"");
    return {At(member, "x").Number(), At(member, "y").Number()};
}

double ReadPixelsPerUnit(const Member& member) {
    const double value = member.Number();
    if (value <= 0) member.Fail("must be greater than 0");
    return value;
}

// `sides` and `keys` run in parallel and must keep the same order. A side that is left out keeps
// the value of a fresh Border, and the fit against the real image is checked later, when the
// bundle is built.
SpriteSettings::Border ReadBorder(const Member& member) {
    member.ExpectObject({"l", "b", "r", "t"});
    SpriteSettings::Border border;
    int* sides[] = {&border.left, &border.bottom, &border.right, &border.top};
    const char* keys[] = {"l", "b", "r", "t"};
    for (int i = 0; i < 4; ++i) {
        if (member.Has(keys[i])) *sides[i] = At(member, keys[i]).Integer(0, PngImage::kMaxSide);
    }
    return border;
}

// Cuts just after the first "] ", so "[json.exception.type_error.302] type must be string" becomes
// "type must be string". Text without that prefix is returned unchanged.
std::string StripLibraryPrefix(const std::string& message) {
    // nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
    const std::size_t end = message.find("] ");
    return message.rfind("[json.", 0) == 0 && end != std::string::npos ? message.substr(end + 2) : message;
}

}  // namespace

// Syntax errors and errors from reading members are caught apart, so that only the former are
// labelled as bad JSON. A ContentError thrown while reading is no JSON exception and passes
// through as it is.
BundleDescription BundleDescription::Parse(const std::string& text, const std::filesystem::path& file) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        throw ContentError(file, "bad JSON: " + StripLibraryPrefix(error.what()));
    }
    try {
        return Read(document, file);
    } catch (const json::exception& error) {
        // Every problem of the file is reported against it, whatever the JSON library says.
        throw ContentError(file, StripLibraryPrefix(error.what()));
    }
}

BundleDescription BundleDescription::Read(const nlohmann::json& document, const std::filesystem::path& file) {
    const Member root{document, "", file};
    // Checked here and not left to `ExpectObject`, which would complain about a member with an
    // empty name.
    if (!document.is_object()) throw ContentError(file, "must hold a JSON object");
    root.ExpectObject({"pivot", "pixelsPerUnit", "maxSheetSize", "padding", "sprites", "templates"});

    BundleDescription description;
    // The defaults must be complete before the sprites are read below; a default read later would
    // not reach sprites already copied from it.
    if (root.Has("pivot")) description.defaults_.pivot = ReadPivot(At(root, "pivot"));
    if (root.Has("pixelsPerUnit"))
        description.defaults_.pixelsPerUnit = ReadPixelsPerUnit(At(root, "pixelsPerUnit"));
    if (root.Has("maxSheetSize"))
        description.maxSheetSize_ = At(root, "maxSheetSize").Integer(1, PngImage::kMaxSide);
    if (root.Has("padding")) description.padding_ = At(root, "padding").Integer(0, 64);

    if (root.Has("sprites")) {
        const Member sprites = At(root, "sprites");
        // The keys here are sprite names chosen by the author, so there is no list of allowed
        // members to check them against.
        if (!sprites.value().is_object()) sprites.Fail("must be an object of sprite names");
        for (const auto& [name, unused] : sprites.value().items()) {
            const Member sprite{sprites.value().at(name), sprites.Child(name), file};
            sprite.ExpectObject({"pivot", "pixelsPerUnit", "border"});
            // Starting from the defaults gives the overlay: with a bundle-wide pixelsPerUnit of
            // 50, a sprite that sets only "border" still gets 50.
            SpriteSettings settings = description.defaults_;
            if (sprite.Has("pivot")) settings.pivot = ReadPivot(At(sprite, "pivot"));
            if (sprite.Has("pixelsPerUnit"))
                settings.pixelsPerUnit = ReadPixelsPerUnit(At(sprite, "pixelsPerUnit"));
            if (sprite.Has("border")) settings.border = ReadBorder(At(sprite, "border"));
            description.sprites_[name] = settings;
        }
    }

    if (root.Has("templates")) {
        const Member templates = At(root, "templates");
        if (!templates.value().is_array()) templates.Fail("must be a list of names");
        std::set<std::string> seen;
        for (const json& entry : templates.value()) {
            if (!entry.is_string() || entry.get<std::string>().empty())
                templates.Fail("must hold only non-empty names");
            const std::string name = entry.get<std::string>();
            // `insert` reports false in `second` when the name is already in the set. The vector
            // beside it keeps the names in the order of the file.
            if (!seen.insert(name).second) templates.Fail("names \"" + name + "\" twice");
            description.templates_.push_back(name);
        }
    }
    return description;
}

BundleDescription BundleDescription::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "cannot read the file");
    std::ostringstream text;
    // An empty file gives an empty text, which the parser then rejects as bad JSON.
    text << in.rdbuf();
    return Parse(text.str(), file);
}

// A stored entry already includes the defaults, so it is returned alone with no merging here.
SpriteSettings BundleDescription::SettingsFor(const std::string& sprite) const {
    const auto found = sprites_.find(sprite);
    return found == sprites_.end() ? defaults_ : found->second;
}

std::vector<std::string> BundleDescription::describedSprites() const {
    std::vector<std::string> names;
    for (const auto& [name, unused] : sprites_) names.push_back(name);
    return names;
}

}  // namespace content
