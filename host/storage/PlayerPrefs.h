#pragma once
// PlayerPrefs: the preference store of the running engine: int, float and text by key.
// Every change is written to disk by the end of the frame it was made in; Save writes at once.
// Reading a missing key (or one of another type) gives the default.

#include <string>

namespace host {

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace host
