#pragma once
// SystemInfo: facts about the device. The unique identifier is made once and kept in the file "device-id"
// of the data folder (the storage's, unless set here), so it survives restarts; when the file cannot be
// written it lasts for the run only. Values live on the current engine.

#include <filesystem>
#include <string>

#include "host/device/DeviceProfile.h"

namespace host {

class SystemInfo {
public:
    static constexpr const char* kDeviceIdFile = "device-id";

    // Where the identifier file lives instead of the storage's data folder.
    static void SetDataFolder(const std::filesystem::path& folder);
    // 32 lowercase hexadecimal digits.
    static std::string deviceUniqueIdentifier();

    static int systemMemorySize();
    static int graphicsMemorySize();
    static int graphicsShaderLevel();
    static int processorCount();
    static std::string systemLanguage();
    static std::string region();

    static const DeviceProfile& profile();
    static void SetProfile(DeviceProfile profile);
};

}  // namespace host
