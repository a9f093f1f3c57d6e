#pragma once
// ConfigTableText: the text handling shared by every table: rows and cells of a table text, lines as a
// line reader sees them, and the decoding of table files.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class ConfigTableText {
public:
    // A table text ready to be split at LF: CR LF line ends become LF (spreadsheets on Windows write them,
    // and a CR left in the last cell would break keys), then every "sep=" TAB LF is removed.
    static std::string Normalize(std::string_view data);

    // Splits a row at each TAB into `cells` (cleared first); empty cells count.
    static void SplitCells(std::string_view row, std::vector<std::string_view>& cells);

    // The next line from `offset`, as a line reader ends lines: at LF, CR or CR LF. False at the end.
    static bool ReadLine(std::string_view text, std::size_t& offset, std::string_view& line);

    // The bytes of a file as UTF-8: a UTF-8 mark is dropped, UTF-16 and UTF-32 (either byte order) are
    // converted, text without a mark is taken as UTF-8. Throws std::runtime_error when the file cannot be
    // read.
    static std::string ReadFile(const std::filesystem::path& path);
    static std::string DecodeBytes(std::string_view bytes);
};

}  // namespace velmo
