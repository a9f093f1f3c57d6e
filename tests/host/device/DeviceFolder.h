/*
 * Ties a randomly named folder to the lifetime of an object, which creates it and later deletes it
 * with its contents. Static helpers read and write whole files as raw bytes.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace host::testing {

class DeviceFolder {
public:
    DeviceFolder() {
        std::random_device r;
        path = std::filesystem::temp_directory_path() /
               ("velmo-device-" + std::to_string(r()) + std::to_string(r()));
        std::filesystem::create_directories(path);
    }
    ~DeviceFolder() {
        // Takes the error code so that a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    DeviceFolder(const DeviceFolder&) = delete;
    DeviceFolder& operator=(const DeviceFolder&) = delete;

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path path;
};

}  // namespace host::testing
