#pragma once
// SaveStore: the asynchronous save store, key to JSON record, in folders chosen by settings presets.
//
//   Task<> saved = store.Save("EnergyModel", record);          // returns at once
//   store.Save("RoomModel", SaveRecord::Encoded(...));         // the tree made on the I/O thread (SaveRecord)
//   std::optional<nlohmann::ordered_json> r = co_await store.Load("EnergyModel");  // members in saved order
//
// The file work runs on one I/O thread of the store, in call order, so writes to one key land in the
// order of the calls and a load sees every save called before it. Each record is a DurableFile (see
// RecordFolder): a crash at any point leaves the old or the new record, and a damaged file falls back to
// the previous version with one error line. A load that finds the record but cannot read it (an I/O
// error) completes as faulted, and saves of that key are refused until a load reads it or it is deleted,
// so an unread newer version is never rotated away. Results arrive on the main thread through the poster
// (Engine::Post), in a later frame. A save or delete that fails logs an error line and completes as
// faulted.
//
//   store.SaveBatch({{"PropertiesModel", properties}, {"RoomModel", rooms}});  // all of them or none
//
// A batch lands whole: after a crash at any point, the next start sees all of its records or none (the
// folder's journal, see RecordFolder). Saves queued behind each other are written as one batch, each key
// once as the last of them, so that what is on disk is always the state after some call, never a mix.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/Task.h"
#include "host/storage/FileSystem.h"
#include "host/storage/RecordFolder.h"
#include "host/storage/SaveRecord.h"
#include "host/storage/SaveSettings.h"

namespace host {

class SaveStore {
public:
    // Runs an action on the main thread; called from the I/O thread.
    using Poster = std::function<void(std::function<void()>)>;

    // `root` holds one folder per preset. The I/O thread starts with the first operation.
    SaveStore(std::shared_ptr<FileSystem> fs, std::filesystem::path root, Poster post);
    // Finishes every queued operation (their results are still posted), then stops the I/O thread.
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // The preset used by every operation that is given none.
    void SetDefaultSettings(SaveSettings settings) { defaults_ = std::move(settings); }
    const SaveSettings& defaultSettings() const { return defaults_; }
    std::filesystem::path FolderOf(const SaveSettings& settings) const;

    // Whether a record file exists under the key (it may still read back as none when it is damaged).
    Task<bool> Exists(const std::string& key, const std::optional<SaveSettings>& settings = std::nullopt);
    // The record, or none when there is no readable one; faulted when it exists but cannot be read.
    Task<std::optional<nlohmann::ordered_json>> Load(const std::string& key,
                                             const std::optional<SaveSettings>& settings = std::nullopt);
    // Takes the record as it is at the call (an encoder holds its own copy); completes once it is on disk
    // to stay. An encoder that throws fails the save with one error line.
    Task<> Save(const std::string& key, SaveRecord record,
                const std::optional<SaveSettings>& settings = std::nullopt);
    // One record per key (a repeated key: the last one stands); completes once all are on disk to stay.
    // Refused whole when any of its keys is refused.
    using Records = std::vector<std::pair<std::string, SaveRecord>>;
    Task<> SaveBatch(Records records, const std::optional<SaveSettings>& settings = std::nullopt);
    Task<> Delete(const std::string& key, const std::optional<SaveSettings>& settings = std::nullopt);
    // Every key of the preset, sorted.
    Task<std::vector<std::string>> ListKeys(const std::optional<SaveSettings>& settings = std::nullopt);
    // Deletes every record of the preset.
    Task<> ClearAll(const std::optional<SaveSettings>& settings = std::nullopt);

    // Blocks until every operation called so far has done its file work and posted its result.
    void WaitUntilIdle();

private:
    struct Job {
        std::string folder;              // the preset's folder name
        std::optional<std::string> key;  // none: the job touches the whole folder
        bool isSave = false;
        Records records;                        // saves
        TaskCompletionSource<> waiting;         // saves
        std::function<void(RecordFolder&)> run;  // every other job
    };

    void Enqueue(Job job);
    void Serve();
    // Writes a run of queued saves of one folder as one batch; a save with a refused record fails alone.
    void RunSaves(std::vector<Job>& saves, RecordFolder& folder);
    void MarkUnreadable(const RecordFolder& folder, const std::string& key, bool unreadable);
    RecordFolder& Folder(const std::string& name);
    std::string FolderName(const std::optional<SaveSettings>& settings) const;

    // Runs work on the I/O thread and posts its result to a task.
    template <class T, class Fn>
    Task<T> Run(const std::optional<SaveSettings>& settings, std::optional<std::string> key, Fn work);

    std::shared_ptr<FileSystem> fs_;
    std::filesystem::path root_;
    Poster post_;
    SaveSettings defaults_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;

    std::map<std::string, RecordFolder> folders_;  // I/O thread only
    // Records whose stored version could not be read, by folder and key (I/O thread only).
    std::set<std::pair<std::filesystem::path, std::string>> unreadable_;
};

}  // namespace host
