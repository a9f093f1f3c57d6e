/*
 * Writes a bundle to disk in a fixed order: check the target, clear the staging folder, fill it,
 * remove the old target, rename staging into its place. The rename comes last, so the target's
 * name appears only on a folder whose contents are finished. Errors clear the staging folder again
 * and leave as exceptions.
 */
#include "content/tool/BundleWriter.h"

#include <fstream>

#include "content/tool/ContentError.h"

namespace content {

namespace {

namespace fs = std::filesystem;

// A missing or empty folder may be used. One with contents must have the manifest as a regular
// file.
void CheckReplaceable(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) return;
    if (!fs::is_directory(folder, error)) throw ContentError(folder, "exists and is not a folder");
    if (!fs::is_empty(folder, error) && !fs::is_regular_file(folder / Bundle::kManifestFileName, error))
        throw ContentError(folder, "refusing to replace a folder that is not a bundle");
}

void WriteManifest(const Bundle& bundle, const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << bundle.manifest.dump(2) << '\n';
    // Closing flushes the buffer, so a late failure such as a full disk shows in the check that
    // follows.
    out.close();
    if (!out) throw ContentError(file, "cannot write the manifest");
}

void WriteContents(const Bundle& bundle, const fs::path& staging) {
    fs::create_directories(staging);
    WriteManifest(bundle, staging / Bundle::kManifestFileName);
    for (const Bundle::Sheet& sheet : bundle.sheets) sheet.image.Save(staging / sheet.file);
    for (const Bundle::Copy& copy : bundle.copies) {
        const fs::path to = staging / copy.to;
        // Makes "texts" or "audio" when the first file for it arrives.
        fs::create_directories(to.parent_path());
        std::error_code error;
        if (!fs::copy_file(copy.from, to, fs::copy_options::overwrite_existing, error))
            throw ContentError(copy.from, "cannot copy into the bundle (" + error.message() + ")");
    }
}

}  // namespace

void BundleWriter::Write(const Bundle& bundle, const fs::path& folder) {
    const fs::path target = folder.has_filename() ? folder : folder.parent_path();
    CheckReplaceable(target);

    // Hidden, and without the ".bundle" ending, so a half-written folder never passes for a bundle.
    const fs::path staging =
        target.parent_path() / std::string(".").append(target.filename().string()).append(".partial");
    std::error_code error;
    try {
        // Clears what an interrupted earlier run may have left.
        fs::remove_all(staging);
        WriteContents(bundle, staging);
        // A rename cannot replace a folder that still has files in it, so the old one goes first.
        fs::remove_all(target);
        fs::rename(staging, target);
    } catch (const fs::filesystem_error& failure) {
        // The error code keeps a failed clean-up from throwing in place of the real failure.
        fs::remove_all(staging, error);
        throw ContentError(target, std::string("cannot write the bundle (") + failure.code().message() + ")");
    } catch (...) {
        fs::remove_all(staging, error);
        throw;
    }
}

}  // namespace content
