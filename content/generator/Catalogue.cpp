#include "content/generator/Catalogue.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "content/tool/ContentError.h"

namespace content::generator {

namespace {

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, separator)) cells.push_back(cell);
    if (!line.empty() && line.back() == separator) cells.emplace_back();
    return cells;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every data row of a table text with its line number; blank lines and "#" comments are skipped. `file`
// only names the table in errors.
std::vector<std::pair<int, std::vector<std::string>>> Rows(const std::string& text, const std::filesystem::path& file,
                                                           std::size_t columns) {
    std::istringstream in(text);
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    std::string line;
    int number = 0;
    bool header = true;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells = Split(line, '\t');
        if (cells.size() != columns)
            throw ContentError(file, "line " + std::to_string(number) + " has " + std::to_string(cells.size()) +
                                         " cells, not " + std::to_string(columns));
        rows.emplace_back(number, std::move(cells));
    }
    return rows;
}

template <typename T>
T Number(const std::string& text, const std::filesystem::path& file, int line) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw ContentError(file, "line " + std::to_string(line) + ": \"" + text + "\" is not a number");
    return value;
}

Colour HexCell(const std::string& text, const std::filesystem::path& file, int line) {
    const std::string digits = text.rfind('#', 0) == 0 ? text.substr(1) : text;
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw ContentError(file, "line " + std::to_string(line) + ": \"" + text + "\" is not a #RRGGBB colour");
    return Colour::Hex(digits);
}

}  // namespace

Colour ThemePalette::Variant(int colour) const {
    if (colour <= 0 || variants.empty()) return main;
    return variants[std::size_t(colour - 1) % variants.size()];
}

const ThemePalette* Catalogue::Theme(int id) const {
    for (const ThemePalette& theme : themes)
        if (theme.id == id) return &theme;
    return nullptr;
}

Catalogue Catalogue::Load(const std::filesystem::path& folder) {
    return Parse(ReadText(folder / "themes.tsv"), ReadText(folder / "decorations.tsv"), folder);
}

Catalogue Catalogue::Parse(const std::string& themesText, const std::string& decorationsText,
                           const std::filesystem::path& folder) {
    Catalogue catalogue;
    const std::filesystem::path themes = folder / "themes.tsv";
    // id name main wood fabric accent metal leaf floorA floorB wallA wallB variants
    for (const auto& [line, cells] : Rows(themesText, themes, 13)) {
        ThemePalette theme;
        theme.id = Number<int>(cells[0], themes, line);
        theme.name = cells[1];
        Colour* slots[] = {&theme.main,  &theme.wood,  &theme.fabric, &theme.accent, &theme.metal,
                           &theme.leaf, &theme.floorA, &theme.floorB, &theme.wallA,  &theme.wallB};
        for (std::size_t i = 0; i < std::size(slots); ++i) *slots[i] = HexCell(cells[i + 2], themes, line);
        for (const std::string& variant : Split(cells[12], ','))
            if (!variant.empty()) theme.variants.push_back(HexCell(variant, themes, line));
        if (catalogue.Theme(theme.id))
            throw ContentError(themes, "line " + std::to_string(line) + ": theme " + cells[0] + " twice");
        catalogue.themes.push_back(std::move(theme));
    }

    const std::filesystem::path decorations = folder / "decorations.tsv";
    // id theme sizeX sizeY sizeZ wall backLikeFront colours
    for (const auto& [line, cells] : Rows(decorationsText, decorations, 8)) {
        DecorationRow row;
        row.id = Number<int>(cells[0], decorations, line);
        row.theme = Number<int>(cells[1], decorations, line);
        row.size = {Number<double>(cells[2], decorations, line), Number<double>(cells[3], decorations, line),
                    Number<double>(cells[4], decorations, line)};
        if (row.size.x <= 0 || row.size.y <= 0 || row.size.z <= 0 || row.size.x > 40 || row.size.y > 40 ||
            row.size.z > 40)
            throw ContentError(decorations, "line " + std::to_string(line) + ": sizes must be from above 0 to 40");
        row.wall = cells[5] == "1";
        row.backLikeFront = cells[6] == "1";
        for (const std::string& colour : Split(cells[7], ','))
            if (!colour.empty()) row.colours.push_back(Number<int>(colour, decorations, line));
        if (!catalogue.Theme(row.theme))
            throw ContentError(decorations, "line " + std::to_string(line) + ": no theme " + cells[1]);
        for (const DecorationRow& other : catalogue.decorations)
            if (other.id == row.id)
                throw ContentError(decorations, "line " + std::to_string(line) + ": decoration " + cells[0] + " twice");
        catalogue.decorations.push_back(std::move(row));
    }
    return catalogue;
}

}  // namespace content::generator
