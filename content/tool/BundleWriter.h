#pragma once

#include <filesystem>

#include "content/tool/Bundle.h"

namespace content {

// Writes a bundle folder so that it holds exactly the bundle: everything goes to a hidden staging
// folder beside it first, which then replaces the old bundle, so no file of an earlier pack lingers and
// a failed write leaves the old bundle as it was. It replaces only an empty folder or an earlier bundle
// (a folder with a manifest), never anything else a wrong path might point at.
class BundleWriter {
public:
    // Throws ContentError when the folder cannot be written or holds something that is not a bundle.
    static void Write(const Bundle& bundle, const std::filesystem::path& folder);
};

}  // namespace content
