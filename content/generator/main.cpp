#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>

#include "content/generator/Catalogue.h"
#include "content/generator/Generator.h"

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
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("velmo_generator: %d sprites in %d bundles and %d sounds in %.2f s\n", summary.sprites,
                    summary.bundles, summary.sounds, seconds);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "velmo_generator: " << error.what() << '\n';
        return 1;
    }
}
