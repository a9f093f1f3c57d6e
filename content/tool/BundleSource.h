#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/tool/BundleDescription.h"

namespace content {

// One bundle's source folder, sorted into what the bundle will carry. Kinds go by file extension,
// compared without case: .png sprites; .txt, .json, .tsv and .bytes text assets; .wav and .ogg audio
// clips; `bundle.json` is the description. An asset's name is its file name without the extension.
// Hidden files are skipped; any other file, a subfolder, or two files giving one kind the same name is
// an error, so nothing the author put there is silently left out. A .tsv table text with a CR in it
// (Windows line ends) is refused too.
class BundleSource {
public:
    struct File {
        std::string name;            // the asset's name
        std::filesystem::path path;  // where the source file is
        std::string extension;       // lower case, without the dot ("png", "json", "wav")
    };

    // Throws ContentError on a missing folder, an unexpected file or a bad description.
    static BundleSource Scan(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return folder_; }
    // Each list is sorted by name.
    const std::vector<File>& sprites() const { return sprites_; }
    const std::vector<File>& texts() const { return texts_; }
    const std::vector<File>& audio() const { return audio_; }
    const BundleDescription& description() const { return description_; }

private:
    std::filesystem::path folder_;
    std::vector<File> sprites_;
    std::vector<File> texts_;
    std::vector<File> audio_;
    BundleDescription description_;
};

}  // namespace content
