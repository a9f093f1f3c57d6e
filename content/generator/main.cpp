#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

#include "content/generator/Catalogue.h"
#include "content/generator/ContactSheet.h"
#include "content/generator/Generator.h"
#include "content/generator/RoomComposer.h"

namespace {

void SaveSampleRoom(const content::generator::Catalogue& catalogue, const std::filesystem::path& layout,
                    const std::filesystem::path& file) {
    using namespace content::generator;
    NamedSprite room{"sample room", RoomComposer::Compose(catalogue, RoomComposer::LoadLayout(catalogue, layout)), {}};
    ContactSheet::Compose("sample room at twice its size", {room}, Colour::Hex("F3E3C7"), 2, 800).Save(file);
}

}  // namespace

// velmo_generator <catalogue-folder> <output-folder>
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmo_generator <catalogue-folder> <output-folder>\n";
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const auto catalogue = content::generator::Catalogue::Load(argv[1]);
        const auto summary = content::generator::Generator::Run(catalogue, argv[2]);
        // The sample room shows the pieces together, until the real room maps are composed.
        const std::filesystem::path layout = std::filesystem::path(argv[1]) / "sample_room.tsv";
        if (std::filesystem::exists(layout))
            SaveSampleRoom(catalogue, layout, std::filesystem::path(argv[2]) / "contact-sheets" / "sample_room.png");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("velmo_generator: %d sprites in %d bundles and %d sounds in %.2f s\n", summary.sprites,
                    summary.bundles, summary.sounds, seconds);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "velmo_generator: " << error.what() << '\n';
        return 1;
    }
}
