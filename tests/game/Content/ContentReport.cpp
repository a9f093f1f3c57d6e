/*
 * Turns each fault into a line such as "ConfigRoom row 101000 column Energy: must be positive",
 * without the column part when the column is empty, and prints the lines in the order found.
 */
#include "tests/game/Content/ContentReport.h"

namespace velmo::testing {

void ContentReport::Fault(std::string_view table, std::string_view row, std::string_view column,
                          std::string_view problem) {
    std::string text(table);
    text += " row ";
    text += row;
    if (!column.empty()) {
        text += " column ";
        text += column;
    }
    text += ": ";
    text += problem;
    faults_.push_back(std::move(text));
}

std::ostream& operator<<(std::ostream& out, const ContentReport& report) {
    for (const std::string& fault : report.faults()) out << "\n  " << fault;
    return out;
}

}  // namespace velmo::testing
