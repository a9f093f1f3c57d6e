#pragma once
// SaveSettings: a settings preset of the save store. A preset names the folder of records that the store
// reads and writes, "<data folder>/saves/<folder>" (the name made safe like a key); two presets with the
// same folder name the same storage.

#include <string>

namespace host {

struct SaveSettings {
    std::string folder = "default";

    bool operator==(const SaveSettings&) const = default;
};

}  // namespace host
