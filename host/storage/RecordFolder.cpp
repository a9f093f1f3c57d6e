/*
 * Stores each record in its own durable file, wrapped with its escaped key, and makes writes of
 * several records all-or-nothing through a journal. WriteBatch puts the whole batch in the journal
 * first, then ApplyPending copies it to the record files and deletes the journal. pending_ mirrors
 * a journal not yet fully applied, and reads, writes and removals consult it. Call RecoverBatch
 * before other work, since the constructor does not look for a journal left by an earlier run.
 */
#include "host/storage/RecordFolder.h"

#include <algorithm>
#include <set>

#include "host/core/Debug.h"
#include "host/storage/AtomicFile.h"
#include "host/storage/DurableFile.h"
#include "host/storage/KeyFileName.h"

namespace host {

namespace {

DurableFile::Check BelongsTo(const std::string& escapedKey) {
    // The key is captured by value because the check outlives the argument. Comparing it refuses a
    // file that sits under the right name but records another key.
    return [escapedKey](const nlohmann::ordered_json& doc) {
        if (!doc.is_object() || !doc.contains("record")) return false;
        const auto key = doc.find("key");
        return key != doc.end() && key->is_string() && key->get_ref<const std::string&>() == escapedKey;
    };
}

// Used where the key is not known yet and has to be read from the file.
bool HasEscapedKey(const nlohmann::ordered_json& doc) {
    if (!doc.is_object() || !doc.contains("record")) return false;
    const auto key = doc.find("key");
    return key != doc.end() && key->is_string();
}

}  // namespace

RecordFolder::RecordFolder(FileSystem& fs, std::filesystem::path dir) : fs_(fs), dir_(std::move(dir)) {}

std::error_code RecordFolder::EnsureFolder() {
    if (folderReady_) return {};
    if (std::error_code error = DurableFile::CreateFolder(fs_, dir_)) return error;
    // Set only on success, so a failed creation is tried again by the next write.
    folderReady_ = true;
    return {};
}

std::error_code RecordFolder::Contents(const std::string& key, const nlohmann::ordered_json& record,
                                       std::string& contents) {
    // Escaped keys are plain ASCII and cannot fail here, but a record holding text that is not
    // UTF-8 makes dump throw. That becomes an error code before anything is written. Key "a/b"
    // gives {"key":"a%2Fb","record":...}.
    try {
        // Written piece by piece so the record is never copied.
        contents = "{\"key\":" + nlohmann::ordered_json(KeyFileName::Escape(key)).dump() +
                   ",\"record\":" + record.dump() + "}";
    } catch (const nlohmann::ordered_json::type_error&) {
        return std::make_error_code(std::errc::illegal_byte_sequence);
    }
    return {};
}

std::error_code RecordFolder::Write(const std::string& key, const nlohmann::ordered_json& record) {
    SaveJournal::Entry entry{key, {}};
    if (std::error_code error = Contents(key, record, entry.contents)) return error;
    return WriteBatch({std::move(entry)});
}

std::error_code RecordFolder::WriteBatch(const std::vector<SaveJournal::Entry>& entries) {
    if (entries.empty()) return {};
    if (std::error_code error = EnsureFolder()) return error;
    // A single record needs no journal, as its own file is replaced in one step. With a batch
    // pending it must still join the journal, or applying that batch later would put the older
    // contents back.
    if (entries.size() == 1 && pending_.empty())
        return DurableFile(fs_, dir_, KeyFileName::Stem(entries.front().key)).Write(entries.front().contents);

    // A batch left pending is part of the new one, so the journal always holds the newest of its keys.
    std::vector<SaveJournal::Entry> batch = pending_;
    // The later entry for a key wins, also within entries itself. Pending a=1, b=1 with new b=2,
    // c=2 gives a=1, b=2, c=2.
    for (const SaveJournal::Entry& entry : entries) {
        auto same = std::find_if(batch.begin(), batch.end(), [&](const auto& e) { return e.key == entry.key; });
        if (same != batch.end())
            same->contents = entry.contents;
        else
            batch.push_back(entry);
    }
    std::filesystem::path temp;
    std::error_code error = AtomicFile::WriteTemporary(fs_, dir_, SaveJournal::kTemporaryPrefix,
                                                       SaveJournal::Encode(batch), temp);
    // The rename is the point of commitment: before it the old journal, if there is one, is
    // untouched, and after it the new batch is there whole.
    if (!error) error = fs_.Rename(temp, JournalPath());
    if (error) {
        if (!temp.empty()) fs_.Remove(temp);
        return error;
    }
    if ((error = fs_.SyncDirectory(dir_))) {
        // The journal may still land: it holds the batch whole, and it must win over later writes.
        pending_ = std::move(batch);
        return error;
    }
    pending_ = std::move(batch);
    // The batch is durable from here: what fails now is applied again later.
    ApplyPending();
    return {};
}

// Copies the pending batch into the record files, then drops the journal. The order matters: the
// files and their names must be durable before the journal goes, or a power cut could leave half a
// batch with nothing to complete it from. A cut before that only means the same contents are
// written again. pending_ is cleared only when every step succeeded.
std::error_code RecordFolder::ApplyPending() {
    std::error_code error;
    for (const SaveJournal::Entry& entry : pending_) {
        error = DurableFile(fs_, dir_, KeyFileName::Stem(entry.key)).Write(entry.contents, false);
        if (error) break;
    }
    if (!error) error = fs_.SyncDirectory(dir_);
    if (!error) error = fs_.Remove(JournalPath());
    if (!error) error = fs_.SyncDirectory(dir_);
    if (error) {
        Debug::LogError("Could not apply the save batch in " + dir_.string() + " (" + error.message() +
                        "); it stays in the journal");
        return error;
    }
    pending_.clear();
    return {};
}

void RecordFolder::RecoverBatch() {
    std::string text;
    const std::error_code error = fs_.ReadFile(JournalPath(), text);
    if (error == std::errc::no_such_file_or_directory) return;
    if (error) {
        // The batch may be whole: it is kept, and its keys read as unreadable, until it can be read.
        Debug::LogError("Could not read the save journal " + JournalPath().string() + " (" + error.message() +
                        ")");
        return;
    }
    std::optional<std::vector<SaveJournal::Entry>> batch = SaveJournal::Decode(text);
    if (!batch) {
        Debug::LogError("Damaged save journal " + JournalPath().string() + "; its batch is dropped");
        // An empty error code tests as false, so the folder is synced only when the removal
        // worked.
        if (!fs_.Remove(JournalPath())) fs_.SyncDirectory(dir_);
        return;
    }
    // A journal was read from this folder, so the folder exists.
    folderReady_ = true;
    pending_ = std::move(*batch);
    if (pending_.empty()) {
        if (!fs_.Remove(JournalPath())) fs_.SyncDirectory(dir_);
        return;
    }
    ApplyPending();
}

bool RecordFolder::IsPending(const std::string& key) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const auto& e) { return e.key == key; });
}

DurableFile::Loaded RecordFolder::Load(const std::string& key) {
    // An error code tests true on failure, so this branch needs a failed apply and a key of that
    // batch. Such a file may hold old or new contents, so neither is returned. Keys outside the
    // batch still load normally.
    if (!pending_.empty() && ApplyPending() && IsPending(key)) {
        Debug::LogError("Could not read the save \"" + key + "\": its batch is not applied yet");
        return {DurableFile::Loaded::Status::Unreadable, std::nullopt};
    }
    DurableFile::Loaded loaded =
        DurableFile(fs_, dir_, KeyFileName::Stem(key)).Load(BelongsTo(KeyFileName::Escape(key)));
    // Callers see only the inner record, without the wrapper; BelongsTo has made sure the member
    // is there.
    if (loaded.document) loaded.document = std::move((*loaded.document)["record"]);
    return loaded;
}

std::optional<nlohmann::ordered_json> RecordFolder::Read(const std::string& key) {
    return Load(key).document;
}

bool RecordFolder::Exists(const std::string& key) {
    // A pending record counts as existing even if its file has not been written yet.
    if (IsPending(key)) return true;
    return DurableFile(fs_, dir_, KeyFileName::Stem(key)).Exists();
}

std::error_code RecordFolder::Remove(const std::string& key) {
    // The batch has to be settled first: a journal applied after the removal would bring the
    // record back.
    if (!pending_.empty())
        if (std::error_code error = ApplyPending()) return error;
    return DurableFile(fs_, dir_, KeyFileName::Stem(key)).Remove();
}

// A digest cannot be turned back into its key, so the key is read from inside the file.
std::optional<std::string> RecordFolder::KeyOfHashedStem(const std::string& stem) {
    const std::optional<nlohmann::ordered_json> doc = DurableFile(fs_, dir_, stem).Read(HasEscapedKey);
    if (!doc) return std::nullopt;
    std::optional<std::string> key = KeyFileName::Unescape((*doc)["key"].get<std::string>());
    // A file whose key does not hash to its name was not written here.
    if (!key || KeyFileName::Stem(*key) != stem) return std::nullopt;
    return key;
}

std::vector<std::string> RecordFolder::Keys() {
    std::vector<std::string> names;
    // A folder that cannot be listed gives an empty result, the same as one without records.
    if (fs_.List(dir_, names)) return {};
    // Several files may share a stem, and the set makes each stem count once. The second set
    // merges pending keys with those found on disk and returns them sorted.
    std::set<std::string> stems;
    for (const std::string& name : names)
        if (std::optional<std::string> stem = DurableFile::StemOf(name)) stems.insert(*stem);
    std::set<std::string> keys;
    for (const SaveJournal::Entry& entry : pending_) keys.insert(entry.key);
    for (const std::string& stem : stems) {
        std::optional<std::string> key =
            KeyFileName::IsHashed(stem) ? KeyOfHashedStem(stem) : KeyFileName::Unescape(stem);
        // Only names this folder makes: an escaped key that would have been hashed is someone else's file.
        if (key && KeyFileName::Stem(*key) == stem) keys.insert(std::move(*key));
    }
    return {keys.begin(), keys.end()};
}

std::error_code RecordFolder::RemoveAll() {
    if (!pending_.empty())
        if (std::error_code error = ApplyPending()) return error;
    // Keys returns its own list, so removing files does not disturb the loop. The first failure
    // ends it and leaves the remaining records in place; files that do not map to a key are not
    // touched.
    for (const std::string& key : Keys())
        if (std::error_code error = Remove(key)) return error;
    return {};
}

void RecordFolder::RemoveTemporaryFiles() {
    DurableFile::RemoveTemporaryFiles(fs_, dir_);
}

}  // namespace host
