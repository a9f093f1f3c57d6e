#pragma once
// StorePage: a stand-in for the platform's store. Opening a page builds the store address of a package
// (the app's own is Application::identifier()), records the request and hands the address to
// Application::OpenURL. An identifier that is not a package name (letters, digits, '_' and '.') is refused
// and logged, so the address never carries anything but the package.
//
//   if (StorePage::Instance().OpenAppPage()) ...                      // true when the page was asked for
//   StorePage::Instance().OpenPackagePage("com.example.other");       // another game's page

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
    // The details page of another package, with the same check.
    bool OpenPackagePage(const std::string& packageName);

    const std::vector<Request>& requests() const { return requests_; }

    // A package name as the stores take it: dot-separated parts of letters, digits and '_'.
    static bool IsPackageName(const std::string& identifier);

private:
    std::vector<Request> requests_;
};

}  // namespace host
