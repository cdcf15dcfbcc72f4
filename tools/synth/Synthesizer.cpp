#include "Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Synth {
namespace {

constexpr double TAU = 2.0 * std::numbers::pi;
constexpr std::uint32_t NOISE_SEED = 0x9E3779B9u;

/// A small generator whose sequence is the same on every machine and library, unlike the standard distributions.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : NOISE_SEED) {}

    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state;
};

// Takes the edge off a jump of a saw or square wave near phase 0, where it would otherwise alias into a harsh buzz.
double SmoothStep(double phase, double increment) {
    if (phase < increment) {
        double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Level(const Envelope& envelope, double time, double held) {
    auto sounding = [&](double t) {
        if (t < envelope.attack) {
            return t / envelope.attack;
        }
        if (t < envelope.attack + envelope.decay) {
            return 1.0 - (1.0 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
        }
        return envelope.sustain;
    };
    if (time < held) {
        return sounding(time);
    }
    if (envelope.release <= 0.0) {
        return 0.0;
    }
    return sounding(held) * std::max(0.0, 1.0 - (time - held) / envelope.release);
}

/// Adds one note of `layer` into `out`, wrapping round its end when the sound loops and cutting it off otherwise.
void AddNote(const Layer& layer, const Note& note, int sampleRate, bool loop, std::uint32_t seed,
             std::vector<double>& out) {
    const auto size = static_cast<std::int64_t>(out.size());
    const auto first = static_cast<std::int64_t>(std::llround(note.start * sampleRate));
    const auto count = static_cast<std::int64_t>(std::ceil((note.length + layer.envelope.release) * sampleRate));
    const double sweep = note.endFrequency / note.frequency;
    Noise noise(seed);
    double phase = 0.0;
    double from = 0.0;
    double to = noise.Next();
    for (std::int64_t sample = 0; sample < count; sample++) {
        std::int64_t index = first + sample;
        if (index >= size) {
            if (!loop) {
                break;
            }
            index %= size;
        }
        double time = static_cast<double>(sample) / sampleRate;
        double frequency = note.frequency;
        if (sweep != 1.0 && note.length > 0.0) {
            frequency *= std::pow(sweep, std::min(time / note.length, 1.0));
        }
        if (layer.vibrato.depth > 0.0) {
            frequency *= std::exp2(layer.vibrato.depth * std::sin(TAU * layer.vibrato.rate * time) / 12.0);
        }
        double increment = std::min(frequency / sampleRate, 1.0);

        double value = 0.0;
        switch (layer.wave) {
        case Wave::Sine:
            value = std::sin(TAU * phase);
            break;
        case Wave::Square:
            value = (phase < 0.5 ? 1.0 : -1.0) + SmoothStep(phase, increment) -
                    SmoothStep(std::fmod(phase + 0.5, 1.0), increment);
            break;
        case Wave::Triangle:
            // Shifted a quarter turn so that it starts at 0 and rises, as the sine does.
            value = 1.0 - 4.0 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
            break;
        case Wave::Saw:
            value = 2.0 * phase - 1.0 - SmoothStep(phase, increment);
            break;
        case Wave::Noise:
            value = from + (to - from) * phase;
            break;
        }
        out[index] += value * Level(layer.envelope, time, note.length);

        phase += increment;
        if (phase >= 1.0) {
            phase -= 1.0;
            from = to;
            to = noise.Next();
        }
    }
}

/// Two one-pole stages: a gentle 12 dB an octave that softens without ringing.
void LowPass(std::vector<double>& samples, double cutoff, int sampleRate, bool loop) {
    const double coefficient = 1.0 - std::exp(-TAU * cutoff / sampleRate);
    double first = 0.0;
    double second = 0.0;
    auto pass = [&](bool keep) {
        for (double& sample : samples) {
            first += coefficient * (sample - first);
            second += coefficient * (first - second);
            if (keep) {
                sample = second;
            }
        }
    };
    // A loop's start follows its end, so the filter starts from the state that the end leaves it in.
    if (loop) {
        pass(false);
    }
    pass(true);
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
    const auto size = static_cast<size_t>(std::max<long long>(1, std::llround(recipe.duration * recipe.sampleRate)));
    std::vector<double> mix(size, 0.0);
    std::vector<double> layerSamples(size);
    std::uint32_t seed = NOISE_SEED;
    for (const Layer& layer : recipe.layers) {
        std::fill(layerSamples.begin(), layerSamples.end(), 0.0);
        for (const Note& note : layer.notes) {
            AddNote(layer, note, recipe.sampleRate, recipe.loop, seed++, layerSamples);
        }
        if (layer.lowPass) {
            LowPass(layerSamples, *layer.lowPass, recipe.sampleRate, recipe.loop);
        }
        for (size_t index = 0; index < size; index++) {
            mix[index] += layerSamples[index] * layer.volume;
        }
    }
    std::vector<float> samples(size);
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [&](double value) { return static_cast<float>(value * recipe.volume); });
    return samples;
}

}  // namespace Synth
