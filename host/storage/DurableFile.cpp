#include "host/storage/DurableFile.h"

#include <cerrno>
#include <vector>

#include "host/core/Debug.h"
#include "host/storage/AtomicFile.h"

namespace host {

namespace {

constexpr std::string_view kCurrent = ".json";
constexpr std::string_view kPrevious = ".prev.json";
constexpr std::string_view kDamaged = ".damaged.json";
constexpr std::string_view kTemporary = ".tmp-";

bool IsMissing(std::error_code error) {
    return error == std::errc::no_such_file_or_directory;
}

}  // namespace

struct DurableFile::Version {
    enum class State { Missing, Unreadable, Damaged, Valid };
    State state = State::Missing;
    nlohmann::json document;
    std::string problem;
};

DurableFile::DurableFile(FileSystem& fs, std::filesystem::path dir, std::string stem)
    : fs_(fs), dir_(std::move(dir)), stem_(std::move(stem)) {}

std::filesystem::path DurableFile::currentPath() const {
    return dir_ / (stem_ + std::string(kCurrent));
}
std::filesystem::path DurableFile::previousPath() const {
    return dir_ / (stem_ + std::string(kPrevious));
}
std::filesystem::path DurableFile::damagedPath() const {
    return dir_ / (stem_ + std::string(kDamaged));
}

std::error_code DurableFile::Write(std::string_view contents) {
    std::filesystem::path temp;
    std::error_code error = AtomicFile::WriteTemporary(fs_, dir_, stem_ + std::string(kTemporary), contents, temp);
    if (!error) {
        error = fs_.Rename(currentPath(), previousPath());
        if (IsMissing(error)) error = {};  // the first write, or one after an interrupted write
    }
    if (!error) error = fs_.Rename(temp, currentPath());
    if (error) {
        if (!temp.empty()) fs_.Remove(temp);
        return error;
    }
    return fs_.SyncDirectory(dir_);
}

DurableFile::Version DurableFile::Examine(const std::filesystem::path& path, const Check& check) {
    Version version;
    std::string text;
    if (std::error_code error = fs_.ReadFile(path, text)) {
        version.state = IsMissing(error) ? Version::State::Missing : Version::State::Unreadable;
        version.problem = error.message();
        return version;
    }
    version.state = Version::State::Damaged;
    if (text.empty()) {
        version.problem = "empty file";
        return version;
    }
    // Whatever the parser or the check throws on hostile content makes the file damaged, nothing more.
    try {
        version.document = nlohmann::json::parse(text);
        if (check && !check(version.document)) {
            version.problem = "unexpected content";
            return version;
        }
    } catch (const nlohmann::json::parse_error& e) {
        version.problem = "bad JSON at byte " + std::to_string(e.byte);
        return version;
    } catch (const std::exception& e) {
        version.problem = e.what();
        return version;
    }
    version.state = Version::State::Valid;
    return version;
}

DurableFile::Loaded DurableFile::Load(const Check& check) {
    using State = Version::State;
    using Status = Loaded::Status;
    Version current = Examine(currentPath(), check);
    if (current.state == State::Valid) return {Status::Found, std::move(current.document)};
    if (current.state == State::Unreadable) {
        // An older version in its place would be saved over the unread newer one.
        Debug::LogError("Could not read save file " + currentPath().string() + " (" + current.problem + ")");
        return {Status::Unreadable, std::nullopt};
    }
    Version previous = Examine(previousPath(), check);
    if (previous.state == State::Unreadable) {
        Debug::LogError("Could not read save file " + previousPath().string() + " (" + previous.problem + ")");
        return {Status::Unreadable, std::nullopt};
    }
    if (current.state == State::Missing) {
        if (previous.state == State::Valid) return {Status::Found, std::move(previous.document)};
        if (previous.state == State::Missing) return {Status::Missing, std::nullopt};
        Debug::LogError("Damaged save file " + previousPath().string() + " (" + previous.problem +
                        "); no readable version");
        return {Status::Damaged, std::nullopt};
    }
    if (previous.state != State::Valid) {
        Debug::LogError("Damaged save file " + currentPath().string() + " (" + current.problem +
                        "); no readable previous version");
        return {Status::Damaged, std::nullopt};
    }
    Debug::LogError("Damaged save file " + currentPath().string() + " (" + current.problem +
                    "); loaded the previous version");
    // Set the damaged file aside so that the next write keeps the good previous version.
    if (!fs_.Rename(currentPath(), damagedPath())) fs_.SyncDirectory(dir_);
    return {Status::Found, std::move(previous.document)};
}

bool DurableFile::Exists() {
    return fs_.Exists(currentPath()) || fs_.Exists(previousPath());
}

std::error_code DurableFile::Remove() {
    // The current file goes last: while it exists a read must not fall back to an older version, and
    // a failure stops here for the same reason.
    bool removed = false;
    for (const auto& path : {previousPath(), damagedPath(), currentPath()}) {
        const std::error_code error = fs_.Remove(path);
        if (error && !IsMissing(error)) return error;
        removed = removed || !error;
    }
    return removed ? fs_.SyncDirectory(dir_) : std::error_code();
}

std::error_code DurableFile::CreateFolder(FileSystem& fs, const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path p = dir; !p.empty() && !fs.Exists(p); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.root_path()) break;
    }
    if (missing.empty()) return {};
    if (std::error_code error = fs.CreateDirectories(dir)) return error;
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (std::error_code error = fs.SyncDirectory(it->parent_path())) return error;
    return {};
}

std::optional<std::string> DurableFile::StemOf(std::string_view fileName) {
    const auto dot = fileName.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view suffix = fileName.substr(dot);
    if (suffix != kCurrent && suffix != kPrevious) return std::nullopt;
    return std::string(fileName.substr(0, dot));
}

bool DurableFile::IsTemporary(std::string_view fileName) {
    const auto dot = fileName.find('.');
    return dot != std::string_view::npos && fileName.substr(dot).starts_with(kTemporary);
}

void DurableFile::RemoveTemporaryFiles(FileSystem& fs, const std::filesystem::path& dir, std::string_view stem) {
    std::vector<std::string> names;
    if (fs.List(dir, names)) return;
    bool removed = false;
    for (const std::string& name : names) {
        if (!IsTemporary(name)) continue;
        if (!stem.empty() && name.substr(0, name.find('.')) != stem) continue;
        removed = !fs.Remove(dir / name) || removed;
    }
    if (removed) fs.SyncDirectory(dir);
}

}  // namespace host
