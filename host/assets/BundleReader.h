#pragma once
// BundleReader: reads a bundle folder (manifest.json and the files it names) into BundleContents.
// Everything the manifest says is checked, so a damaged folder never yields half a bundle. Touches no
// host object: safe on any thread.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/assets/BundleContents.h"

namespace host {

// The folder is missing or damaged; what() says what is wrong.
class BundleReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BundleReader {
public:
    static constexpr int kFormatVersion = 1;

    // Throws BundleReadError when the folder is missing or damaged.
    static BundleContents Read(const std::filesystem::path& folder);
};

}  // namespace host
