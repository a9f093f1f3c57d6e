#pragma once
// ContentReport: the faults a content check finds, each naming the table, the row and the column, so one
// run lists everything to mend:
//
//   ContentReport report;
//   report.Check(type != nullptr, "ConfigRoom", room.Id, "TypeId", "names no ConfigRoomType row");
//   EXPECT_TRUE(report.Empty()) << report;

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::testing {

class ContentReport {
public:
    void Fault(std::string_view table, std::string_view row, std::string_view column,
               std::string_view problem);

    template <class Row>
    void Check(bool good, std::string_view table, const Row& row, std::string_view column,
               std::string_view problem) {
        if (good) return;
        std::ostringstream text;
        text << row;
        Fault(table, text.str(), column, problem);
    }

    bool Empty() const { return faults_.empty(); }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::vector<std::string> faults_;
};

// Every fault on a line of its own.
std::ostream& operator<<(std::ostream& out, const ContentReport& report);

}  // namespace velmo::testing
