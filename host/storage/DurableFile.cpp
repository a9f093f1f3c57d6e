/*
 * Stores a JSON document by rotating files: Write turns the current file into the previous one
 * before the new text takes its name, and Load examines the current file first and the previous
 * one only when the current is missing or damaged. Examine sorts each file into one of four
 * states, and Load decides from the pair what to return, log or set aside. The static helpers
 * prepare the folder and recognize or clear files by name. Parsing goes through a SAX handler that
 * builds the document event by event.
 */
#include "host/storage/DurableFile.h"

#include <cerrno>
#include <optional>
#include <unordered_map>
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


// Parses into ordered JSON with each member appended in constant time: nlohmann's own parser inserts through
// the ordered object's linear search, which makes a large object (a thousand rooms) quadratic. A repeated
// member replaces the earlier one in its place, as that parser does.
class OrderedParse final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    using Json = nlohmann::ordered_json;

    explicit OrderedParse(Json& root) : root_(root) {}

    std::string problem;

    // Put returns the place where the value landed, never null here, so the value handlers tell
    // the parser to go on.
    bool null() override { return Put(nullptr) != nullptr; }
    bool boolean(bool value) override { return Put(value) != nullptr; }
    bool number_integer(number_integer_t value) override { return Put(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) override { return Put(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) override { return Put(value) != nullptr; }
    bool string(string_t& value) override { return Put(std::move(value)) != nullptr; }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))) != nullptr; }
    bool start_object(std::size_t) override {
        // Put runs before the push, so the new object is attached to its parent and only then
        // becomes the innermost open value.
        open_.push_back({Put(Json::object()), {}});
        return true;
    }
    bool key(string_t& name) override {
        Open& object = open_.back();
        // As the plain list it is: the object's own operator[] takes a name.
        auto& members = static_cast<Json::object_t::Container&>(object.value->get_ref<Json::object_t&>());
        // The index is built once, when a key arrives at an object that already holds 16 members,
        // usually for the 17th. From then on it is non-empty and each new member is added to it.
        if (members.size() == kIndexFrom && object.index.empty())
            for (std::size_t i = 0; i < members.size(); ++i) object.index.emplace(members[i].first, i);
        std::optional<std::size_t> at;
        if (!object.index.empty()) {
            if (const auto found = object.index.find(name); found != object.index.end()) at = found->second;
        } else {
            for (std::size_t i = 0; i < members.size() && !at; ++i)
                if (members[i].first == name) at = i;
        }
        // An unknown name is appended with a null placeholder that the coming value overwrites.
        // For {"a":1,"b":2,"a":3} the second "a" finds position 0, so the result keeps the order
        // a, b with a = 3.
        if (!at) {
            at = members.size();
            // The index copies the name first, because the next step moves it away.
            if (!object.index.empty()) object.index.emplace(name, *at);
            members.emplace_back(std::move(name), nullptr);
        }
        // Taken after the append, which may reallocate the list and would invalidate an earlier
        // pointer.
        member_ = &members[*at].second;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        open_.push_back({Put(Json::array()), {}});
        return true;
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        // The parser also reports other errors here, such as a number out of range; those keep
        // their own text because a byte position would not describe them.
        problem = dynamic_cast<const nlohmann::json::parse_error*>(&error)
                      ? "bad JSON at byte " + std::to_string(position)
                      : error.what();
        return false;
    }

private:
    static constexpr std::size_t kIndexFrom = 16;  // smaller objects are searched member by member
    struct Open {
        Json* value;
        std::unordered_map<std::string, std::size_t> index;  // member positions, for large objects
    };

    // Only the innermost open value grows, so pointers to the open ones stay valid.
    Json* Put(Json value) {
        // With nothing open the value is the root itself. Otherwise the innermost container
        // decides: an array appends it, an object stores it in the member chosen by the last key.
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& container = *open_.back().value;
        if (container.is_array()) return &container.emplace_back(std::move(value));
        *member_ = std::move(value);
        return member_;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Open> open_;
    // Set by key and used by the value that follows at once. After a nested object closes it still
    // points into that object, which does no harm: the parent's next value is either an array
    // element or preceded by a new key.
    Json* member_ = nullptr;
};
}  // namespace

// The outcome of examining one file. The document may be half built when the state is Damaged, so
// it is used only when Valid; problem is the text for the log.
struct DurableFile::Version {
    enum class State { Missing, Unreadable, Damaged, Valid };
    State state = State::Missing;
    nlohmann::ordered_json document;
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

// With v1 as previous and v2 as current, writing v3 leaves v2 as previous and v3 as current. The
// new text is complete under its temporary name before either existing file is touched.
std::error_code DurableFile::Write(std::string_view contents, bool syncFolder) {
    std::filesystem::path temp;
    std::error_code error = AtomicFile::WriteTemporary(fs_, dir_, stem_ + std::string(kTemporary), contents, temp);
    if (!error) {
        // Must come before the second rename, which would otherwise replace the current document
        // and lose it as the previous version. When there is no current file, the previous one
        // stays untouched.
        error = fs_.Rename(currentPath(), previousPath());
        if (IsMissing(error)) error = {};  // the first write, or one after an interrupted write
    }
    if (!error) error = fs_.Rename(temp, currentPath());
    if (error) {
        // The result is ignored so that the caller gets the error that stopped the write.
        if (!temp.empty()) fs_.Remove(temp);
        return error;
    }
    return syncFolder ? fs_.SyncDirectory(dir_) : std::error_code();
}

DurableFile::Version DurableFile::Examine(const std::filesystem::path& path, const Check& check) {
    Version version;
    std::string text;
    if (std::error_code error = fs_.ReadFile(path, text)) {
        // Only a file that does not exist counts as missing; any other failure may hide a good
        // document, and Load treats it differently.
        version.state = IsMissing(error) ? Version::State::Missing : Version::State::Unreadable;
        version.problem = error.message();
        return version;
    }
    // Assumed damaged until every test has passed, so each early return below needs to set only
    // the problem.
    version.state = Version::State::Damaged;
    if (text.empty()) {
        version.problem = "empty file";
        return version;
    }
    // Whatever the parser or the check throws on hostile content makes the file damaged, nothing more.
    try {
        OrderedParse parse(version.document);
        if (!nlohmann::ordered_json::sax_parse(text, &parse)) {
            version.problem = parse.problem;
            return version;
        }
        // Without a check, any JSON that parses is accepted.
        if (check && !check(version.document)) {
            version.problem = "unexpected content";
            return version;
        }
    } catch (const nlohmann::ordered_json::parse_error& e) {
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
    // Reached only when the current file is missing or damaged, so an ordinary load reads one
    // file.
    Version previous = Examine(previousPath(), check);
    if (previous.state == State::Unreadable) {
        Debug::LogError("Could not read save file " + previousPath().string() + " (" + previous.problem + ")");
        return {Status::Unreadable, std::nullopt};
    }
    // A missing current file beside a valid previous one is the gap between Write's two renames,
    // so it is not logged. Both missing means nothing was saved; a damaged previous file leaves
    // nothing to return.
    if (current.state == State::Missing) {
        if (previous.state == State::Valid) return {Status::Found, std::move(previous.document)};
        if (previous.state == State::Missing) return {Status::Missing, std::nullopt};
        Debug::LogError("Damaged save file " + previousPath().string() + " (" + previous.problem +
                        "); no readable version");
        return {Status::Damaged, std::nullopt};
    }
    // With no valid fallback the damaged current file keeps its name, and the result is Damaged
    // even if the previous file is simply absent.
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

// The previous file alone counts, because Load can still return its document.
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
        // The folder needs syncing only if at least one name really went away.
        removed = removed || !error;
    }
    return removed ? fs_.SyncDirectory(dir_) : std::error_code();
}

std::error_code DurableFile::CreateFolder(FileSystem& fs, const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> missing;
    // Collected before anything is created, since afterwards the missing folders could no longer
    // be told apart. For /a/b/c with only /a present, the list is /a/b/c, /a/b.
    for (std::filesystem::path p = dir; !p.empty() && !fs.Exists(p); p = p.parent_path()) {
        missing.push_back(p);
        // The parent of a root is the root itself, so without this stop the loop would not end.
        if (p == p.root_path()) break;
    }
    if (missing.empty()) return {};
    if (std::error_code error = fs.CreateDirectories(dir)) return error;
    // Goes from the outermost folder inward: in the example /a is synced first, making b's entry
    // durable, then /a/b for c.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (std::error_code error = fs.SyncDirectory(it->parent_path())) return error;
    return {};
}

std::optional<std::string> DurableFile::StemOf(std::string_view fileName) {
    // The suffix starts at the first dot, so "S.prev.json" gives S, while "S.damaged.json" and
    // "a.b.json" match neither suffix and give none.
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
        // Compares the whole part before the first dot, so stem "a" does not take "ab.tmp-1" with
        // it.
        if (!stem.empty() && name.substr(0, name.find('.')) != stem) continue;
        // Remove stands first in the expression; the other way round, short-circuiting would skip
        // every file after the first success.
        removed = !fs.Remove(dir / name) || removed;
    }
    if (removed) fs.SyncDirectory(dir);
}

}  // namespace host
