#pragma once
// UserReportService: a stand-in for the user-report service. Creating a report takes a screenshot (through
// the capture the backend plugs in; none on the null backend) and hands the report back on a later frame.
// Sending writes "<folder>/<report id>/description.txt" and "screenshot.png" and records the report; the
// folder is "user-reports" in the storage's data folder unless set.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/core/EngineService.h"
#include "host/device/UserReport.h"

namespace host {

class Engine;

class UserReportService : public EngineService {
public:
    explicit UserReportService(Engine& engine) : engine_(engine) {}
    static UserReportService& Instance();

    static constexpr const char* kFolderName = "user-reports";

    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    std::filesystem::path folder() const;
    // Takes a screenshot at the end of a frame and passes it on.
    using Capture = std::function<void(std::function<void(PixelImage)> done)>;
    void SetCapture(Capture capture) { capture_ = std::move(capture); }

    void CreateUserReport(std::function<void(UserReport)> done);
    // False (logged) when the files cannot be written.
    bool SendUserReport(const UserReport& report);

    const std::vector<UserReport>& sent() const { return sent_; }

private:
    Engine& engine_;
    std::filesystem::path folder_;
    Capture capture_;
    std::vector<UserReport> sent_;
    int made_ = 0;
};

}  // namespace host
