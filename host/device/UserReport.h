#pragma once
// UserReport: a player's report of a problem: a screenshot of the moment and their description.

#include <string>

#include "host/render/PixelImage.h"

namespace host {

struct UserReport {
    // Made by the service; names the report's folder.
    std::string id;
    std::string description;
    // Empty when no screenshot could be taken.
    PixelImage screenshot;
};

}  // namespace host
