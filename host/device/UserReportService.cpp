/*
 * Builds a report in two steps and writes it in a third. CreateUserReport names the report and
 * asks for a screenshot, deliver stores the image and posts the callback to the engine, and
 * SendUserReport puts the files on disk.
 */
#include "host/device/UserReportService.h"

#include <fstream>
#include <memory>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/device/SafeFileName.h"
#include "host/render/PngCodec.h"
#include "host/storage/StorageService.h"

namespace host {

UserReportService& UserReportService::Instance() {
    return Engine::Current().Service<UserReportService>();
}

std::filesystem::path UserReportService::folder() const {
    if (!folder_.empty()) return folder_;
    return engine_.Service<StorageService>().folders().dataPath() / kFolderName;
}

void UserReportService::CreateUserReport(std::function<void(UserReport)> done) {
    auto report = std::make_shared<UserReport>();
    // The counter keeps two reports made in the same millisecond apart.
    report->id = "report-" + std::to_string(engine_.clock().UtcNowMs()) + "-" + std::to_string(++made_);
    auto deliver = [this, report, done = std::move(done)](PixelImage shot) {
        report->screenshot = std::move(shot);
        // Posting on both paths keeps done from running inside CreateUserReport, even with no
        // capture set.
        engine_.Post([report, done] {
            if (done) done(*report);
        });
    };
    if (capture_)
        capture_(std::move(deliver));
    else
        deliver(PixelImage{});
}

bool UserReportService::SendUserReport(const UserReport& report) {
    // Recorded before anything can fail, so sent() also lists reports that were refused or not
    // written.
    sent_.push_back(report);
    const auto name = SafeFileName::From(report.id);
    if (!name) {
        Debug::LogError("UserReportService: cannot send report " + report.id);
        return false;
    }
    const auto dir = folder() / *name;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::ofstream out(dir / "description.txt", std::ios::trunc | std::ios::binary);
    out << report.description;
    bool ok = !ec && static_cast<bool>(out.flush());
    // Encoding stands before "&& ok", so the screenshot is still tried when the description
    // failed.
    if (!report.screenshot.empty())
        ok = PngCodec::EncodeToFile(report.screenshot, dir / "screenshot.png") && ok;
    if (!ok) Debug::LogError("UserReportService: cannot write report " + report.id);
    return ok;
}

}  // namespace host
