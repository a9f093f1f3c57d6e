#pragma once
// DeviceProfile: what the machine says about itself. Detected at start-up; the backend or a test may
// replace it.

#include <string>

namespace host {

struct DeviceProfile {
    // Megabytes.
    int systemMemorySize = 0;
    int graphicsMemorySize = 0;
    // Shader model times ten (45 is model 4.5).
    int graphicsShaderLevel = 0;
    int processorCount = 0;
    // The language's English name ("English", "French", "ChineseSimplified", "Unknown").
    std::string systemLanguage;
    // The region code ("US").
    std::string region;

    // This machine: memory and processors from the system, language and region from the locale
    // environment (LC_ALL, LC_MESSAGES, LANG); the C locale reads as English in the US. Graphics values
    // are those of a desktop until the backend knows better.
    static DeviceProfile Detect();
    // The language and region of a locale name such as "pt_BR.UTF-8".
    static void ReadLocale(const std::string& locale, DeviceProfile& into);
};

}  // namespace host
