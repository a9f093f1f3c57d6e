#include "host/storage/RecordFolder.h"

#include <set>

#include "host/storage/DurableFile.h"
#include "host/storage/KeyFileName.h"

namespace host {

namespace {

DurableFile::Check BelongsTo(const std::string& escapedKey) {
    return [escapedKey](const nlohmann::json& doc) {
        if (!doc.is_object() || !doc.contains("record")) return false;
        const auto key = doc.find("key");
        return key != doc.end() && key->is_string() && key->get_ref<const std::string&>() == escapedKey;
    };
}

bool HasEscapedKey(const nlohmann::json& doc) {
    if (!doc.is_object() || !doc.contains("record")) return false;
    const auto key = doc.find("key");
    return key != doc.end() && key->is_string();
}

}  // namespace

RecordFolder::RecordFolder(FileSystem& fs, std::filesystem::path dir) : fs_(fs), dir_(std::move(dir)) {}

std::error_code RecordFolder::EnsureFolder() {
    if (folderReady_) return {};
    if (std::error_code error = DurableFile::CreateFolder(fs_, dir_)) return error;
    folderReady_ = true;
    return {};
}

std::error_code RecordFolder::Write(const std::string& key, const nlohmann::json& record) {
    std::string contents;
    try {
        // Written piece by piece so the record is never copied.
        contents = "{\"key\":" + nlohmann::json(KeyFileName::Escape(key)).dump() +
                   ",\"record\":" + record.dump() + "}";
    } catch (const nlohmann::json::type_error&) {
        return std::make_error_code(std::errc::illegal_byte_sequence);
    }
    if (std::error_code error = EnsureFolder()) return error;
    return DurableFile(fs_, dir_, KeyFileName::Stem(key)).Write(contents);
}

DurableFile::Loaded RecordFolder::Load(const std::string& key) {
    DurableFile::Loaded loaded =
        DurableFile(fs_, dir_, KeyFileName::Stem(key)).Load(BelongsTo(KeyFileName::Escape(key)));
    if (loaded.document) loaded.document = std::move((*loaded.document)["record"]);
    return loaded;
}

std::optional<nlohmann::json> RecordFolder::Read(const std::string& key) {
    return Load(key).document;
}

bool RecordFolder::Exists(const std::string& key) {
    return DurableFile(fs_, dir_, KeyFileName::Stem(key)).Exists();
}

std::error_code RecordFolder::Remove(const std::string& key) {
    return DurableFile(fs_, dir_, KeyFileName::Stem(key)).Remove();
}

std::optional<std::string> RecordFolder::KeyOfHashedStem(const std::string& stem) {
    const std::optional<nlohmann::json> doc = DurableFile(fs_, dir_, stem).Read(HasEscapedKey);
    if (!doc) return std::nullopt;
    std::optional<std::string> key = KeyFileName::Unescape((*doc)["key"].get<std::string>());
    // A file whose key does not hash to its name was not written here.
    if (!key || KeyFileName::Stem(*key) != stem) return std::nullopt;
    return key;
}

std::vector<std::string> RecordFolder::Keys() {
    std::vector<std::string> names;
    if (fs_.List(dir_, names)) return {};
    std::set<std::string> stems;
    for (const std::string& name : names)
        if (std::optional<std::string> stem = DurableFile::StemOf(name)) stems.insert(*stem);
    std::set<std::string> keys;
    for (const std::string& stem : stems) {
        std::optional<std::string> key =
            KeyFileName::IsHashed(stem) ? KeyOfHashedStem(stem) : KeyFileName::Unescape(stem);
        // Only names this folder makes: an escaped key that would have been hashed is someone else's file.
        if (key && KeyFileName::Stem(*key) == stem) keys.insert(std::move(*key));
    }
    return {keys.begin(), keys.end()};
}

std::error_code RecordFolder::RemoveAll() {
    for (const std::string& key : Keys())
        if (std::error_code error = Remove(key)) return error;
    return {};
}

void RecordFolder::RemoveTemporaryFiles() {
    DurableFile::RemoveTemporaryFiles(fs_, dir_);
}

}  // namespace host
