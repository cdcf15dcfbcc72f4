/*
 * Encodes float samples as a WAV file in memory. The peak is checked before any byte is written,
 * since the later conversion relies on that range. The Put calls then append header and samples in
 * turn, so their order is the file's layout.
 */
#include "WavFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Synth::WavFile {
namespace {

constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t CHANNELS = 1;
constexpr std::uint16_t BITS = 16;
constexpr std::uint16_t BYTES_A_SAMPLE = BITS / 8 * CHANNELS;
constexpr std::uint32_t FORMAT_CHUNK_SIZE = 16;
// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header, matching what Encode
// writes.
constexpr std::uint32_t HEADER_SIZE = 44;
constexpr double FULL_SCALE = 32767.0;

// WAV numbers are little-endian, whatever the machine's own order.
void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int index = 0; index < size; index++) {
        // Lowest byte first: 0x1234 with size 2 becomes 34 12.
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
}

void Put(std::vector<std::uint8_t>& bytes, std::string_view tag) {
    bytes.insert(bytes.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<std::uint8_t> Encode(std::span<const float> samples, int sampleRate) {
    auto loudest =
        std::max_element(samples.begin(), samples.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    // Empty input has no loudest sample and gives a bare header.
    if (loudest != samples.end() && !(std::abs(*loudest) <= 1.0f)) {
        throw ClippingError(fmt::format("the mix peaks at {:.2f} times full scale ({:+.1f} dB): lower the volumes",
                                        std::abs(*loudest), 20.0 * std::log10(std::abs(*loudest))));
    }
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * BYTES_A_SAMPLE);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(HEADER_SIZE + dataSize);
    Put(bytes, "RIFF");
    // Leaves out the tag and this size field themselves: two samples give 44 - 8 + 4 = 40.
    Put(bytes, HEADER_SIZE - 8 + dataSize, 4);
    Put(bytes, "WAVE");
    Put(bytes, "fmt ");
    Put(bytes, FORMAT_CHUNK_SIZE, 4);
    Put(bytes, PCM_FORMAT, 2);
    Put(bytes, CHANNELS, 2);
    Put(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    Put(bytes, static_cast<std::uint32_t>(sampleRate) * BYTES_A_SAMPLE, 4);
    Put(bytes, BYTES_A_SAMPLE, 2);
    Put(bytes, BITS, 2);
    Put(bytes, "data");
    Put(bytes, dataSize, 4);
    for (float sample : samples) {
        // Scales symmetrically: -1 becomes -32767, and -32768 goes unused.
        auto value = static_cast<std::int16_t>(std::lround(sample * FULL_SCALE));
        Put(bytes, static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

}  // namespace Synth::WavFile
