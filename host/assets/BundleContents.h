#pragma once
// BundleContents: what a bundle folder's manifest describes, read and checked, with its texts loaded.
// Plain data, so it can be read off the main thread; the objects are made from it on the main thread.

#include <filesystem>
#include <string>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/audio/AudioClip.h"

namespace host {

struct BundleContents {
    struct Sheet {
        std::filesystem::path file;  // absolute: the folder joined with the manifest's path
        int width = 0;
        int height = 0;
    };
    struct SpriteEntry {
        std::string name;
        int sheet = 0;
        Sprite::Settings settings;
    };
    struct Text {
        std::string name;
        std::string content;
    };
    struct Audio {
        std::string name;
        std::filesystem::path file;
        AudioFormat format = AudioFormat::Wav;
    };

    std::string name;
    std::string atlas;
    std::vector<Sheet> sheets;
    std::vector<SpriteEntry> sprites;
    std::vector<Text> texts;
    std::vector<Audio> audio;
    std::vector<std::string> templates;
};

}  // namespace host
