#pragma once
// RecordFolder: a folder of JSON records by key, each kept as a DurableFile. Synchronous; the save store
// runs it on its I/O thread.
//
// A key becomes a safe file-name stem (KeyFileName), never a path. Each file holds
//   {"key": "<the key, escaped>", "record": <the record>}
// so a read can check that the file belongs to the key, a torn file never parses as a whole one, and the
// keys of hashed (very long) stems can still be listed.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/storage/DurableFile.h"
#include "host/storage/FileSystem.h"

namespace host {

class RecordFolder {
public:
    RecordFolder(FileSystem& fs, std::filesystem::path dir);

    // Fails with std::errc::illegal_byte_sequence when the record holds text that is not UTF-8.
    std::error_code Write(const std::string& key, const nlohmann::json& record);
    // The record, or none with why (see DurableFile).
    DurableFile::Loaded Load(const std::string& key);
    std::optional<nlohmann::json> Read(const std::string& key);
    bool Exists(const std::string& key);
    std::error_code Remove(const std::string& key);
    // Every key with a record file, sorted.
    std::vector<std::string> Keys();
    std::error_code RemoveAll();
    // Removes what interrupted writes left behind; call before the first write of a session.
    void RemoveTemporaryFiles();

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::error_code EnsureFolder();
    std::optional<std::string> KeyOfHashedStem(const std::string& stem);

    FileSystem& fs_;
    std::filesystem::path dir_;
    bool folderReady_ = false;
};

}  // namespace host
