#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

/// The bytes of a WAV file of 16-bit mono PCM, the form that every audio library reads.
namespace Synth::WavFile {

/// Samples beyond full scale, which the file could hold only by clipping them.
class ClippingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws ClippingError when a sample lies beyond -1 to 1, and names how loud the loudest one is.
std::vector<std::uint8_t> Encode(std::span<const float> samples, int sampleRate);

}  // namespace Synth::WavFile
