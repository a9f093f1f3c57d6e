#pragma once
// Whole-file text reads and writes for the device tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace host::testing {

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace host::testing
