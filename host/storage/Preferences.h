#pragma once
// Preferences: the preference store's contents, kept in memory and written through to one file with
// Flush. PlayerPrefs is the game's face of it; this class is the part that needs no engine.
//
// File: "<data folder>/prefs.json", a DurableFile (replaced atomically, previous version kept):
//   {"int": {"key": 1}, "float": {"key": 0.5}, "string": {"key": "text"}}
// A key lives in exactly one of the three maps. Floats are written as the double of the same value, so
// they read back bit for bit; NaN and the infinities, which JSON has not got, as "NaN", "Infinity" and
// "-Infinity". Text that is not UTF-8 is written with U+FFFD in its place.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <variant>

#include "host/storage/FileSystem.h"
#include "host/storage/LatestTextWriter.h"

namespace host {

class Preferences {
public:
    // Reads the file at once (an absent or damaged one leaves the store empty) and removes the temp files of
    // writes that were cut short. A file that exists but cannot be read (an I/O error) also leaves the store
    // empty, and every Flush then fails rather than write over it.
    Preferences(std::shared_ptr<FileSystem> fs, std::filesystem::path dataDir);

    // A missing key, or one holding another type, gives the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    ~Preferences();

    // Whether changes are waiting for Flush.
    bool dirty() const { return dirty_; }
    // Writes the contents when they changed since the last write, after any write handed to the worker.
    // A failed write logs one error line (until a write succeeds again), leaves the changes waiting, and
    // returns false.
    bool Flush();
    // The same without waiting: the contents as they are now go to a worker thread that writes them in
    // order. The outcome is taken at the next call (or Flush, or WaitForWrites): a failed write logs as
    // above and makes the changes due again.
    void FlushInBackground();
    // Blocks until the worker has written everything handed to it, and takes the outcome.
    void WaitForWrites();

    std::filesystem::path path() const;

private:
    using Value = std::variant<int, float, std::string>;
    void Set(const std::string& key, Value value);
    void Load();
    std::string Serialize() const;
    std::error_code Write(const std::string& text) const;
    // False (with the error line, once) when the stored file was never read and must not be replaced.
    bool MayWrite();
    void TakeOutcome();
    void Failed(const std::string& why);

    std::shared_ptr<FileSystem> fs_;
    std::filesystem::path dir_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool failing_ = false;
    bool unreadable_ = false;
    std::unique_ptr<LatestTextWriter> writer_;  // last: it stops before the members it writes with go
};

}  // namespace host
