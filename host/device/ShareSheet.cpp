/*
 * Shares a file by copying it into the share folder under a cleaned name, with the text beside it
 * as "<name>.txt". Each attempt is recorded first, and its copy path is filled in only on success.
 */
#include "host/device/ShareSheet.h"

#include <fstream>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/device/SafeFileName.h"
#include "host/storage/StorageService.h"

namespace host {

ShareSheet& ShareSheet::Instance() {
    return Engine::Current().Service<ShareSheet>();
}

std::filesystem::path ShareSheet::folder() const {
    if (!folder_.empty()) return folder_;
    return Engine::Current().Service<StorageService>().folders().dataPath() / kFolderName;
}

bool ShareSheet::Share(const std::filesystem::path& file, const std::string& text) {
    Request& r = requests_.emplace_back(Request{file, text, {}});
    const auto name = SafeFileName::From(file.filename().string());
    const auto dir = folder();
    if (!name) {
        Debug::LogError("ShareSheet: cannot share " + file.string());
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const auto copy = dir / *name;
    // Copying a file onto itself is an error, so that case is skipped. Otherwise copy_file sets ec
    // afresh, so the check below sees the copy's result.
    if (!std::filesystem::equivalent(file, copy, ec))  // sharing the copy itself again
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, ec);
    std::ofstream out(dir / (*name + ".txt"), std::ios::trunc | std::ios::binary);
    out << text;
    // flush forces the text out, so a failed write is noticed before success is reported.
    if (ec || !out.flush()) {
        Debug::LogError("ShareSheet: cannot share " + file.string());
        return false;
    }
    r.copy = copy;
    return true;
}

}  // namespace host
