// synth RECIPE OUTPUT: renders a sound recipe (see Recipe.h) into a WAV file. The build runs it for every .sound file.

#include "Recipe.h"
#include "Synthesizer.h"
#include "WavFile.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: synth RECIPE OUTPUT\n");
        return 2;
    }
    const std::filesystem::path recipePath = argv[1];
    const std::filesystem::path outputPath = argv[2];
    try {
        std::ifstream input(recipePath, std::ios::binary);
        if (!input) {
            throw std::runtime_error("cannot be read");
        }
        std::stringstream text;
        text << input.rdbuf();
        const Synth::Recipe recipe = Synth::Recipe::Parse(text.str());
        const std::vector<std::uint8_t> bytes = Synth::WavFile::Encode(Synth::Render(recipe), recipe.sampleRate);

        // Written aside and then moved, so that a failed run never leaves a file that looks finished.
        if (outputPath.has_parent_path()) {
            std::filesystem::create_directories(outputPath.parent_path());
        }
        std::filesystem::path partial = outputPath;
        partial += ".part";
        {
            std::ofstream output(partial, std::ios::binary | std::ios::trunc);
            output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!output.flush()) {
                throw std::runtime_error(fmt::format("{} cannot be written", partial.string()));
            }
        }
        std::filesystem::rename(partial, outputPath);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", recipePath.string(), error.what());
        return 1;
    }
    return 0;
}
