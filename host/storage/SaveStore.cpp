/*
 * Turns storage calls into jobs on a queue and works them off on one thread, which starts with the
 * first job. Serve takes jobs from the front: neighbouring saves of one folder go to RunSaves
 * together, any other job calls its own run function, and outcomes travel back through the poster
 * to complete the tasks. The queue and the busy and stopping flags are shared under the mutex. The
 * open folders and the set of unreadable records belong to the I/O thread and take no lock.
 */
#include "host/storage/SaveStore.h"

#include <map>
#include <type_traits>

#include "host/core/Debug.h"
#include "host/storage/KeyFileName.h"

namespace host {

namespace {

std::string Problem(std::error_code error) {
    if (error == std::errc::illegal_byte_sequence) return "the record holds text that is not UTF-8";
    return error.message();
}

// Runs a piece of file work; an exception counts as a failure with one error line, so that nothing
// ends the I/O thread.
template <class Work>
bool Attempt(Work&& work) {
    try {
        // A false from the work passes through without a log line here; only exceptions are
        // logged.
        return work();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Save store: ") + e.what());
    } catch (...) {
        Debug::LogError("Save store: unknown exception");
    }
    return false;
}

}  // namespace

SaveStore::SaveStore(std::shared_ptr<FileSystem> fs, std::filesystem::path root, Poster post)
    : fs_(std::move(fs)), root_(std::move(root)), post_(std::move(post)) {}

SaveStore::~SaveStore() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so that Serve cannot test its condition, miss the change and then
        // sleep through the notification.
        stopping_ = true;
    }
    wake_.notify_all();
    // Serve returns only once the queue is empty, so this waits for all queued work, and the
    // poster must stay usable until then. Without a first job there is no thread to join.
    if (thread_.joinable()) thread_.join();
}

std::filesystem::path SaveStore::FolderOf(const SaveSettings& settings) const {
    return root_ / KeyFileName::Stem(settings.folder);
}

std::string SaveStore::FolderName(const std::optional<SaveSettings>& settings) const {
    // Resolved on the calling thread at the call, so changing the default preset later does not
    // redirect jobs already queued.
    return KeyFileName::Stem(settings ? settings->folder : defaults_.folder);
}

// For a void T, work(folder) just returns whether it succeeded; otherwise work(folder, result)
// also fills in the result. False or an exception completes the task as faulted and the result is
// dropped.
template <class T, class Fn>
Task<T> SaveStore::Run(const std::optional<SaveSettings>& settings, std::optional<std::string> key, Fn work) {
    TaskCompletionSource<T> source;
    Task<T> task = source.GetTask();
    Job job;
    job.folder = FolderName(settings);
    job.key = std::move(key);
    // The source moves into the posted action, so only the main thread ever holds on to it.
    job.run = [this, source = std::move(source), work = std::move(work)](RecordFolder& folder) mutable {
        if constexpr (std::is_void_v<T>) {
            const bool ok = Attempt([&] { return work(folder); });
            // Moving the source out makes run good for a single call, which is all Serve makes.
            post_([source = std::move(source), ok]() mutable {
                ok ? source.TrySetResult() : source.TrySetFaulted();
            });
        } else {
            T result{};
            const bool ok = Attempt([&] { return work(folder, result); });
            post_([source = std::move(source), result = std::move(result), ok]() mutable {
                ok ? source.TrySetResult(std::move(result)) : source.TrySetFaulted();
            });
        }
    };
    Enqueue(std::move(job));
    return task;
}

Task<bool> SaveStore::Exists(const std::string& key, const std::optional<SaveSettings>& settings) {
    // The key is captured by copy, because the caller's string may be gone when the job runs.
    return Run<bool>(settings, key, [key](RecordFolder& folder, bool& exists) {
        exists = folder.Exists(key);
        return true;
    });
}

Task<std::optional<nlohmann::ordered_json>> SaveStore::Load(const std::string& key,
                                                    const std::optional<SaveSettings>& settings) {
    return Run<std::optional<nlohmann::ordered_json>>(
        settings, key, [this, key](RecordFolder& folder, std::optional<nlohmann::ordered_json>& record) {
            DurableFile::Loaded loaded = folder.Load(key);
            const bool unreadable = loaded.status == DurableFile::Loaded::Status::Unreadable;
            // Recorded either way: an unreadable record blocks later saves of its key in RunSaves,
            // and any other outcome of a load lifts the block.
            MarkUnreadable(folder, key, unreadable);
            record = std::move(loaded.document);
            return !unreadable;
        });
}

Task<> SaveStore::Save(const std::string& key, SaveRecord record,
                       const std::optional<SaveSettings>& settings) {
    Records records;
    // A single save is a batch of one, so it merges with its neighbours in the queue like any
    // other.
    records.emplace_back(key, std::move(record));
    return SaveBatch(std::move(records), settings);
}

Task<> SaveStore::SaveBatch(Records records, const std::optional<SaveSettings>& settings) {
    Job job;
    job.folder = FolderName(settings);
    job.isSave = true;
    job.records = std::move(records);
    Task<> task = job.waiting.GetTask();
    if (job.records.empty()) {
        // An empty batch completes right here, without waiting for earlier jobs or going through
        // the poster.
        job.waiting.TrySetResult();
        return task;
    }
    Enqueue(std::move(job));
    return task;
}

Task<> SaveStore::Delete(const std::string& key, const std::optional<SaveSettings>& settings) {
    return Run<void>(settings, key, [this, key](RecordFolder& folder) {
        const std::error_code error = folder.Remove(key);
        // With the record deleted there is no unread version left to protect; a failed delete
        // keeps the block.
        if (!error) MarkUnreadable(folder, key, false);
        if (error) Debug::LogError("Could not delete the save \"" + key + "\": " + error.message());
        return !error;
    });
}

Task<std::vector<std::string>> SaveStore::ListKeys(const std::optional<SaveSettings>& settings) {
    return Run<std::vector<std::string>>(settings, std::nullopt,
                                         [](RecordFolder& folder, std::vector<std::string>& keys) {
                                             keys = folder.Keys();
                                             return true;
                                         });
}

Task<> SaveStore::ClearAll(const std::optional<SaveSettings>& settings) {
    return Run<void>(settings, std::nullopt, [this](RecordFolder& folder) {
        const std::error_code error = folder.RemoveAll();
        if (!error) std::erase_if(unreadable_, [&](const auto& entry) { return entry.first == folder.dir(); });
        if (error)
            Debug::LogError("Could not clear the saves in " + folder.dir().string() + ": " + error.message());
        return !error;
    });
}

void SaveStore::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since Serve removes jobs before it runs them; busy_ covers
    // that time.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SaveStore::Enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        // Started under the lock, so two first calls cannot both create a thread.
        if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
    }
    wake_.notify_one();
}

void SaveStore::MarkUnreadable(const RecordFolder& folder, const std::string& key, bool unreadable) {
    if (unreadable)
        unreadable_.emplace(folder.dir(), key);
    else
        unreadable_.erase({folder.dir(), key});
}

void SaveStore::RunSaves(std::vector<Job>& saves, RecordFolder& folder) {
    std::vector<SaveJournal::Entry> batch;
    std::map<std::string, std::size_t> place;  // key -> its entry in the batch
    std::vector<TaskCompletionSource<>> written;
    for (Job& job : saves) {
        // Gathered per job first, so that a refused record leaves nothing of its job in the shared
        // batch.
        std::vector<SaveJournal::Entry> entries;
        bool refused = false;
        for (auto& item : job.records) {
            const std::string& key = item.first;
            SaveJournal::Entry entry{key, {}};
            std::error_code error;
            // Tested when the save runs, not when it was called, so a load or delete queued ahead
            // of it has already had its effect.
            if (unreadable_.count({folder.dir(), key})) {
                Debug::LogError("Could not save \"" + key + "\": its stored version could not be read");
                refused = true;
            } else if (!Attempt([&] {
                           const nlohmann::ordered_json record = item.second.Take();
                           return !(error = RecordFolder::Contents(key, record, entry.contents));
                       })) {
                // When the encoder throws, error is still empty and Attempt has logged the line,
                // so none is added here.
                if (error) Debug::LogError("Could not save \"" + key + "\": " + Problem(error));
                refused = true;
            }
            // The first refusal settles the job; its remaining encoders are not run.
            if (refused) break;
            entries.push_back(std::move(entry));
        }
        if (refused) {
            post_([source = std::move(job.waiting)]() mutable { source.TrySetFaulted(); });
            continue;
        }
        for (SaveJournal::Entry& entry : entries) {
            // batch.size() is the index the entry gets if its key is new. Saves of A=1, B=1 and
            // A=2 put A at 0 and B at 1, then the third replaces slot 0, leaving A=2, B=1.
            const auto [at, added] = place.try_emplace(entry.key, batch.size());
            if (added)
                batch.push_back(std::move(entry));
            else
                batch[at->second] = std::move(entry);
        }
        written.push_back(std::move(job.waiting));
        job.records.clear();  // a record can be large: not kept while the disk works
    }
    // Every job was refused and already answered, so there is nothing to write.
    if (written.empty()) return;
    const bool failed = !Attempt([&] {
        const std::error_code error = folder.WriteBatch(batch);
        if (error) {
            std::string keys;
            for (const SaveJournal::Entry& entry : batch) keys += (keys.empty() ? "\"" : ", \"") + entry.key + "\"";
            Debug::LogError("Could not save " + keys + ": " + Problem(error));
        }
        return !error;
    });
    // The accepted jobs share one write, so they also share its outcome.
    post_([written = std::move(written), failed]() mutable {
        for (auto& source : written) failed ? source.TrySetFaulted() : source.TrySetResult();
    });
}

RecordFolder& SaveStore::Folder(const std::string& name) {
    // Constructed on first use only. The returned reference stays valid as more folders are added,
    // because map nodes do not move.
    auto [it, added] = folders_.try_emplace(name, *fs_, root_ / name);
    if (added) {
        // What a crash left; this thread is the only writer. An interrupted batch lands before any read.
        it->second.RemoveTemporaryFiles();
        it->second.RecoverBatch();
    }
    return it->second;
}

void SaveStore::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Waking with an empty queue means stopping; while jobs remain, they are still served
        // first.
        if (queue_.empty()) return;
        // A run of saves of one folder goes out together.
        std::vector<Job> jobs;
        // Takes one job of any kind, then more only while saves of the same folder follow. Save A,
        // Save B, Load A, Save C in one folder become three rounds: both saves, the load, the last
        // save. Nothing overtakes, so the load sees A.
        do {
            jobs.push_back(std::move(queue_.front()));
            queue_.pop_front();
        } while (jobs.front().isSave && !queue_.empty() && queue_.front().isSave &&
                 queue_.front().folder == jobs.front().folder);
        // Set before the lock is released, so WaitUntilIdle never finds an empty queue with work
        // still under way.
        busy_ = true;
        lock.unlock();
        try {
            RecordFolder& folder = Folder(jobs.front().folder);
            if (jobs.front().isSave)
                RunSaves(jobs, folder);
            else
                jobs.front().run(folder);
        } catch (const std::exception& e) {
            // Nothing may end this thread; the job's callers are answered by its own handling or not at all.
            Debug::LogError(std::string("Save store: ") + e.what());
        } catch (...) {
            Debug::LogError("Save store: unknown exception");
        }
        jobs.clear();  // a record can be large: not while the callers wait for the lock
        lock.lock();
        busy_ = false;
        // Jobs queued during the work keep the waiters asleep until a later round empties the
        // queue.
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace host
