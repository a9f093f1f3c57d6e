/*
 * Finds the text for an asset path, trying a .csv file under the data folder before the built-in
 * text resource, so a readable file on disk overrides the resource.
 */
#include "kit/ConfigSystem/ConfigDataTable.h"

#include <system_error>

#include "host/assets/Resources.h"
#include "host/assets/TextAsset.h"
#include "host/core/Engine.h"
#include "host/storage/StorageService.h"

namespace velmo::detail {

bool ReadAssetPathText(std::string_view path, std::string& text) {
    const std::filesystem::path file =
        host::Engine::Current().Service<host::StorageService>().folders().dataPath() /
        (std::string(path) + ".csv");
    // With an error code, a failed status check counts as no file instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
        try {
            text = ConfigTableText::ReadFile(file);
            return true;
        } catch (const std::runtime_error&) {
            // unreadable: try the built-in resources
        }
    }
    const host::Ref<host::TextAsset> asset = host::Resources::Load<host::TextAsset>(path);
    if (!asset) return false;
    text = asset->text();
    return true;
}

}  // namespace velmo::detail
