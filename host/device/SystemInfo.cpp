/*
 * Answers questions about the device from values cached on the current engine. The profile is
 * detected on first use unless one was set before. The identifier takes a longer path: memory
 * first, then the file, and a newly made one if neither holds a valid identifier.
 */
#include "host/device/SystemInfo.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/storage/StorageService.h"

namespace host {

namespace {

// An unset profile or an empty deviceId means not looked up yet; an empty dataFolder means the
// storage's folder is used.
struct SystemInfoState final : EngineService {
    std::optional<DeviceProfile> profile;
    std::filesystem::path dataFolder;
    std::string deviceId;
};

SystemInfoState& state() {
    return Engine::Current().Service<SystemInfoState>();
}

bool IsDeviceId(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewDeviceId() {
    std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kHex[entropy() % 16];
    return id;
}

std::string ReadId(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    // Damaged text counts the same as no file: the caller gets an empty string and makes a new
    // identifier.
    return IsDeviceId(text) ? text : std::string();
}

// Written to a side file and renamed, so a crash never leaves half an identifier.
bool WriteId(const std::filesystem::path& file, const std::string& id) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const auto temp = file.string() + ".tmp";
    {
        // The block closes the stream before the rename, which some systems refuse on an open
        // file. If the folder is still missing, the open and so the flush fail, which is why ec is
        // not checked above.
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace

void SystemInfo::SetDataFolder(const std::filesystem::path& folder) {
    auto& s = state();
    s.dataFolder = folder;
    // Forgetting the cached identifier makes the next call read or create one in the new folder.
    s.deviceId.clear();
}

std::string SystemInfo::deviceUniqueIdentifier() {
    auto& s = state();
    if (!s.deviceId.empty()) return s.deviceId;
    const auto folder = s.dataFolder.empty()
                            ? Engine::Current().Service<StorageService>().folders().dataPath()
                            : s.dataFolder;
    const auto file = folder / kDeviceIdFile;
    s.deviceId = ReadId(file);
    if (s.deviceId.empty()) {
        s.deviceId = NewDeviceId();
        if (!WriteId(file, s.deviceId)) Debug::LogError("SystemInfo: cannot write " + file.string());
    }
    return s.deviceId;
}

const DeviceProfile& SystemInfo::profile() {
    auto& s = state();
    if (!s.profile) s.profile = DeviceProfile::Detect();
    return *s.profile;
}

void SystemInfo::SetProfile(DeviceProfile profile) {
    // A reference got earlier from profile() shows the new values, as the stored profile is
    // assigned in place.
    state().profile = std::move(profile);
}

int SystemInfo::systemMemorySize() {
    return profile().systemMemorySize;
}
int SystemInfo::graphicsMemorySize() {
    return profile().graphicsMemorySize;
}
int SystemInfo::graphicsShaderLevel() {
    return profile().graphicsShaderLevel;
}
int SystemInfo::processorCount() {
    return profile().processorCount;
}
std::string SystemInfo::systemLanguage() {
    return profile().systemLanguage;
}
std::string SystemInfo::region() {
    return profile().region;
}

}  // namespace host
