#pragma once

#include <string>

#include "content/tool/Bundle.h"
#include "content/tool/BundleSource.h"

namespace content {

// Turns a scanned source folder into a bundle: decodes the sprites, packs them onto sheets, draws the
// sheets and writes the manifest that says where every sprite, text and audio clip is.
class BundleBuilder {
public:
    // Throws ContentError on an unreadable image, a sprite larger than a sheet or a border wider than
    // its sprite.
    static Bundle Build(const BundleSource& source, const std::string& name);
};

}  // namespace content
