/*
 * Reads a tab-separated text into rows of string cells and converts a cell only when a typed
 * accessor asks for it. Parse fixes the header, checks that each row is wide enough and remembers
 * its line number; the accessors then find the column by name, trim, convert and report a bad cell
 * through ContentError. That width check is what lets Text index a row by column without checking
 * again.
 */
#include "content/generator/TableText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "content/tool/ContentError.h"

namespace content::generator {

namespace {

// Keeps empty cells and returns at least one: "a;;b" gives three cells, an empty line one empty
// cell, and a trailing separator an empty last cell.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        cells.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return cells;
        start = end + 1;
    }
}

// For text of spaces only, the forward search stops at the end and the backward one at the start,
// so the comparison fails and an empty string comes back.
std::string Trimmed(const std::string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    const auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); });
    return first < last.base() ? std::string(first, last.base()) : std::string();
}

// The number a whole trimmed cell spells, or none.
template <class T>
std::optional<T> NumberOf(const std::string& text) {
    // std::from_chars ignores the locale and takes neither leading spaces nor a plus sign.
    // Stopping early ("12a") or leaving the type's range also yields none.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file) {
    // Binary mode leaves line ends as they are in the file; Parse removes the carriage returns
    // itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TableText TableText::Load(const std::filesystem::path& file) {
    return Parse(ReadTextFile(file), file);
}

TableText TableText::Parse(const std::string& text, const std::filesystem::path& file) {
    TableText table;
    table.file_ = file;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts comments and blank lines too, so that error messages match the line an editor
        // shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Tested before the empty-line rule, so a comment between rows is skipped and does not end
        // the table.
        if (!line.empty() && line.front() == '#') continue;
        if (table.header_.empty()) {
            // Blank lines are skipped only until the header is found; after it, the first one ends
            // the rows.
            if (line.empty()) continue;
            table.header_ = Split(line, '\t');
            continue;
        }
        if (line.empty()) break;
        std::vector<std::string> cells = Split(line, '\t');
        // Extra cells are accepted but cannot be reached by a column name; missing ones would make
        // Text read past the row.
        if (cells.size() < table.header_.size())
            throw ContentError(file, "line " + std::to_string(number) + " has " + std::to_string(cells.size()) +
                                         " cells, not " + std::to_string(table.header_.size()));
        table.rows_.push_back(std::move(cells));
        // Kept in step with rows_: the same index gives a row and its line number.
        table.lines_.push_back(number);
    }
    if (table.header_.empty()) throw ContentError(file, "has no header line");
    return table;
}

bool TableText::HasColumn(std::string_view column) const {
    return std::find(header_.begin(), header_.end(), column) != header_.end();
}

// If a name occurs twice in the header, the first column wins.
std::size_t TableText::Column(std::string_view column) const {
    const auto at = std::find(header_.begin(), header_.end(), column);
    if (at == header_.end()) throw ContentError(file_, "has no column \"" + std::string(column) + "\"");
    return std::size_t(at - header_.begin());
}

// Gives only the line part; the accessors here pass the file to ContentError separately.
std::string TableText::Where(std::size_t row) const {
    return "line " + std::to_string(lines_.at(row));
}

// Returns the cell untrimmed, as a reference into the table, so it must not outlive the table. A
// bad row index throws std::out_of_range, not ContentError.
const std::string& TableText::Text(std::size_t row, std::string_view column) const {
    return rows_.at(row)[Column(column)];
}

int TableText::Int(std::size_t row, std::string_view column) const {
    const std::string text = Trimmed(Text(row, column));
    const std::optional<int> value = NumberOf<int>(text);
    if (!value) throw ContentError(file_, Where(row) + ": " + std::string(column) + " \"" + text + "\" is not a whole number");
    return *value;
}

double TableText::Number(std::size_t row, std::string_view column) const {
    const std::string text = Trimmed(Text(row, column));
    const std::optional<double> value = NumberOf<double>(text);
    if (!value) throw ContentError(file_, Where(row) + ": " + std::string(column) + " \"" + text + "\" is not a number");
    return *value;
}

bool TableText::Bool(std::size_t row, std::string_view column) const {
    std::string text = Trimmed(Text(row, column));
    // std::tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw ContentError(file_, Where(row) + ": " + std::string(column) + " \"" + text + "\" is not true or false");
}

std::vector<int> TableText::IntList(std::size_t row, std::string_view column) const {
    std::vector<int> values;
    for (const std::string& part : Split(Text(row, column), ';')) {
        const std::string text = Trimmed(part);
        // Empty parts are dropped, so "5;;7;" gives 5 and 7 and an empty cell gives an empty list.
        if (text.empty()) continue;
        const std::optional<int> value = NumberOf<int>(text);
        if (!value)
            throw ContentError(file_, Where(row) + ": " + std::string(column) + " \"" + text + "\" is not a whole number");
        values.push_back(*value);
    }
    return values;
}

}  // namespace content::generator
