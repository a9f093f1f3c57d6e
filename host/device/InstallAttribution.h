#pragma once
// InstallAttribution: a stand-in for the install-attribution service that credits a cross-promotion with
// the installs it brings and opens the promoted package's store page. Here it only records each request;
// the store page is the caller's to open (StorePage).
//
//   InstallAttribution::Instance().AttributeAndOpenStore(
//       {"com.example.other", "cross_promo", {{"game_name", "Other"}, {"source_game", "Velmo Rooms"}}});

#include <string>
#include <utility>
#include <vector>

#include "host/core/EngineService.h"

namespace host {

class InstallAttribution : public EngineService {
public:
    struct Request {
        std::string packageName;
        std::string campaign;
        // The user parameters, in the order given.
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    static InstallAttribution& Instance();

    // Records the request. A package that is not a package name (StorePage::IsPackageName) is refused
    // with one error line and recorded all the same, so a caller's mistake stays visible.
    bool AttributeAndOpenStore(Request request);

    const std::vector<Request>& requests() const { return requests_; }

private:
    std::vector<Request> requests_;
};

}  // namespace host
