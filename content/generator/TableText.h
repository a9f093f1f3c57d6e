#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content::generator {

// A tab-separated table whose first line names its columns: the game's config tables and our own
// catalogue files. Lines starting with "#" are comments; the rows end at the first empty line, as the
// game's loader reads them. Every accessor throws ContentError naming the file and line of a bad cell.
class TableText {
public:
    static TableText Parse(const std::string& text, const std::filesystem::path& file);
    static TableText Load(const std::filesystem::path& file);

    std::size_t size() const { return rows_.size(); }
    bool HasColumn(std::string_view column) const;

    const std::string& Text(std::size_t row, std::string_view column) const;
    int Int(std::size_t row, std::string_view column) const;
    double Number(std::size_t row, std::string_view column) const;
    // "true"/"false" in any case, or "1"/"0".
    bool Bool(std::size_t row, std::string_view column) const;
    // The ";"-separated whole numbers of a cell ("99002;99001").
    std::vector<int> IntList(std::size_t row, std::string_view column) const;

    // "<file> line <n>" of a row, for errors of callers.
    std::string Where(std::size_t row) const;
    const std::filesystem::path& file() const { return file_; }

private:
    std::size_t Column(std::string_view column) const;

    std::filesystem::path file_;
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> lines_;
};

// The whole text of a file; throws ContentError when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file);

}  // namespace content::generator
