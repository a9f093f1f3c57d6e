#pragma once
// Record files of the save store written and read by hand, as a damaged or crafted entry would be on disk.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/storage/KeyFileName.h"

namespace velmo::testing {

// Writes the entry of key with the record text (any text: it need not be JSON) into the folder.
inline void PutRecordFile(const std::filesystem::path& folder, const std::string& key,
                          const std::string& recordText) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (host::KeyFileName::Stem(key) + ".json"))
        << R"({"key":")" << host::KeyFileName::Escape(key) << R"(","record":)" << recordText << "}";
}

// The whole file of the entry of key, empty when there is none.
inline std::string RecordFileText(const std::filesystem::path& folder, const std::string& key) {
    std::ifstream in(folder / (host::KeyFileName::Stem(key) + ".json"));
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace velmo::testing
