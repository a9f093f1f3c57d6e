/*
 * Times and runs a three-step generation: a catalogue is loaded from the configs and catalogue
 * folders, room maps are made with its help, and both go into the run that is given the output
 * folder. The exit code tells the caller how it went: 0 for success, 1 for an exception, 2 for a
 * wrong argument count.
 */
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

#include "content/generator/Catalogue.h"
#include "content/generator/Generator.h"
#include "content/generator/RoomMaps.h"

// velmo_generator <configs-folder> <catalogue-folder> <maps-folder> <output-folder>
int main(int argc, char** argv) {
    // `argc` counts the program name too, so four folders make 5.
    if (argc != 5) {
        std::cerr << "usage: velmo_generator <configs-folder> <catalogue-folder> <maps-folder> <output-folder>\n";
        return 2;
    }
    try {
        using namespace content::generator;
        const auto start = std::chrono::steady_clock::now();
        const Catalogue catalogue = Catalogue::Load(argv[1], argv[2]);
        const std::vector<MapBundle> maps = RoomMaps::Make(catalogue, argv[1], argv[3]);
        const Generator::Summary summary = Generator::Run(catalogue, maps, argv[4]);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("velmo_generator: %d sprites in %d bundles and %d sounds in %.2f s\n", summary.sprites,
                    summary.bundles, summary.sounds, seconds);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "velmo_generator: " << error.what() << '\n';
        return 1;
    }
}
