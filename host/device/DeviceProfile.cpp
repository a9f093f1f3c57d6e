/*
 * Fills a DeviceProfile from the system and the environment. Detect reads memory and processor
 * count, takes fixed graphics values, then picks one locale string and passes it to ReadLocale,
 * which splits it into language and region and looks the language up by LanguageName.
 */
#include "host/device/DeviceProfile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <unordered_map>

namespace host {

namespace {
constexpr int kDesktopGraphicsMemory = 1024;
constexpr int kDesktopShaderLevel = 50;

// The code must already be lower case, as ReadLocale makes it. Chinese is handled before the table
// because its name depends on the region: "zh" with "HK" is traditional, and with "CN" or no
// region it is simplified.
std::string LanguageName(const std::string& code, const std::string& region) {
    if (code == "zh")
        return region == "TW" || region == "HK" || region == "MO" ? "ChineseTraditional"
                                                                  : "ChineseSimplified";
    static const std::unordered_map<std::string, std::string> names = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},  {"bg", "Bulgarian"},  {"ca", "Catalan"},
        {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
        {"en", "English"},    {"es", "Spanish"}, {"et", "Estonian"},   {"fi", "Finnish"},
        {"fr", "French"},     {"he", "Hebrew"},  {"hu", "Hungarian"},  {"id", "Indonesian"},
        {"is", "Icelandic"},  {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
        {"lt", "Lithuanian"}, {"lv", "Latvian"}, {"nb", "Norwegian"},  {"nl", "Dutch"},
        {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sk", "Slovak"},  {"sl", "Slovenian"},  {"sr", "SerboCroatian"},
        {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"hi", "Hindi"},   {"be", "Belarusian"}, {"eu", "Basque"},
    };
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : it->second;
}
}  // namespace

void DeviceProfile::ReadLocale(const std::string& locale, DeviceProfile& into) {
    // language[_REGION][.codeset][@modifier]
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") name = "en_US";
    const auto underscore = name.find('_');
    std::string code = name.substr(0, underscore);
    // The unsigned char parameter matters, since tolower is undefined for negative values other
    // than EOF.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    into.region = underscore == std::string::npos ? "" : name.substr(underscore + 1);
    into.systemLanguage = LanguageName(code, into.region);
}

DeviceProfile DeviceProfile::Detect() {
    DeviceProfile p;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell, and the size then stays 0. The product is taken
    // in long long before dividing: 2097152 pages of 4096 bytes make 8192 MB.
    if (pages > 0 && pageSize > 0)
        p.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    p.graphicsMemorySize = kDesktopGraphicsMemory;
    p.graphicsShaderLevel = kDesktopShaderLevel;
    // hardware_concurrency may return 0 when the count is unknown, so at least one processor is
    // reported.
    p.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string locale;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // A variable set to an empty text counts as unset, and the search goes on to the next one.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    ReadLocale(locale, p);
    return p;
}

}  // namespace host
