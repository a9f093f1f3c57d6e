#pragma once
// StorePage: a stand-in for the platform's store. Opening the app's own page builds the store address of
// Application::identifier(), records the request and hands the address to Application::OpenURL. An
// identifier that is not a package name (letters, digits, '_' and '.') is refused and logged, so the
// address never carries anything but the package.
//
//   if (StorePage::Instance().OpenAppPage()) ...   // true when the page was asked for

#include <string>
#include <vector>

#include "host/core/EngineService.h"

namespace host {

class StorePage : public EngineService {
public:
    static constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details?id=";

    struct Request {
        std::string identifier;
        // What was opened; empty when the identifier was refused.
        std::string url;
    };

    static StorePage& Instance();

    // The details page of this application.
    bool OpenAppPage();

    const std::vector<Request>& requests() const { return requests_; }

    // A package name as the stores take it: dot-separated parts of letters, digits and '_'.
    static bool IsPackageName(const std::string& identifier);

private:
    std::vector<Request> requests_;
};

}  // namespace host
