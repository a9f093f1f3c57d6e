#pragma once
// ShareSheet: a stand-in for the system share sheet. Sharing copies the file into the share folder
// ("shared" in the storage's data folder unless set) under its own file name, writes the text beside it
// as "<file name>.txt", and records the request. The outcome is not reported back, as on a phone.

#include <filesystem>
#include <string>
#include <vector>

#include "host/core/EngineService.h"

namespace host {

class ShareSheet : public EngineService {
public:
    struct Request {
        std::filesystem::path file;
        std::string text;
        // Where the copy went; empty when it failed.
        std::filesystem::path copy;
    };

    static ShareSheet& Instance();

    static constexpr const char* kFolderName = "shared";

    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    std::filesystem::path folder() const;

    // False (logged) for a file that cannot be read or copied, or a name that cannot be used.
    // A second share of the same name replaces the first.
    bool Share(const std::filesystem::path& file, const std::string& text);

    const std::vector<Request>& requests() const { return requests_; }

private:
    std::filesystem::path folder_;
    std::vector<Request> requests_;
};

}  // namespace host
