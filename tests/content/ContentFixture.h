#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "content/tool/PngImage.h"

namespace content {

// A fresh temporary folder per test, and the small source bundle most tests pack: four sprites of
// different shapes (one stored as grey with alpha), two texts, an audio clip and a description.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& root() const { return root_; }

    // An image whose every pixel differs from its neighbours, so a misplaced copy shows.
    static PngImage Pattern(int width, int height, int seed);
    static void WriteFile(const std::filesystem::path& file, const std::string& bytes);
    static std::string ReadFile(const std::filesystem::path& file);
    static nlohmann::json ReadManifest(const std::filesystem::path& bundle);
    // Writes a grey-and-alpha PNG, the way some editors save monochrome art.
    static void WriteGreyAlphaPng(const std::filesystem::path& file, int width, int height);

    // Sprites "frame" 40x30 with a pivot, border and pixels-per-unit of its own, "icon" 16x16, "tall"
    // 10x50 and "shade" 24x12 (grey with alpha); texts "rooms" (.json) and "names" (.tsv); audio "click".
    std::filesystem::path MakeFixtureSource();

private:
    std::filesystem::path root_;
};

}  // namespace content
