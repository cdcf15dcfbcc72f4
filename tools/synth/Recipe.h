#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A sound as its recipe describes it, with every note resolved to seconds and hertz.
///
/// A recipe is a JSON object (comments allowed). Times are in seconds unless they say beats.
///
///     sampleRate   44100 by default
///     duration     optional: by default the chords' length, or else until the last note has faded
///     volume       of the whole mix, 1 by default
///     tempo        beats a minute, for notes and patterns (120)
///     beatsPerBar  4 by default
///     chords       "C G Am F": one chord a bar, or "C:2" for a chord of two beats
///     loop         true for music: what rings on past the end sounds again at the start
///     layers       a list of the sounds that are mixed together
///
/// A layer has a `wave` (sine, square, triangle, saw or noise), a `volume` (1), a `start` offset, an `envelope`
/// {attack, decay, sustain, release}, an optional `lowPass` cut-off in hertz and an optional `vibrato`
/// {rate in hertz, depth in semitones}. Its notes come from one of three forms:
///
///     tone     `frequency` (hertz or a pitch name), an optional `sweepTo` it glides to, and a `length`
///     notes    "C5:0.5 E5:0.5 r:1 | G5:2": pitches and their beats, `r` for a rest, `|` for a bar line
///     pattern  "1 3 5 8" over the chords: chord degrees sounded one `step` of beats each, "135" together, "-" silent,
///              from the root in `octave`. A 7 sounds only on chords that have a seventh.
///
/// Notes and patterns may be a list of strings, one a line, that read as one.
/// Notes and patterns hold each note for the fraction `gate` (1) of its time, before the release.
/// A noise layer's frequency is how often its noise takes a new value: the lower, the duller it sounds.
namespace Synth {

/// A recipe that cannot be read. The message names the field, as in `layers[1].wave`.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;  // the level held after the decay, from 0 to 1
    double release = 0.05;
};

struct Vibrato {
    double rate = 0.0;
    double depth = 0.0;  // semitones either way
};

struct Note {
    double start = 0.0;
    double length = 0.0;  // until the release begins
    double frequency = 0.0;
    double endFrequency = 0.0;  // reached at the end of `length`; the same as `frequency` when it does not sweep
};

struct Layer {
    Wave wave = Wave::Sine;
    double volume = 1.0;
    Envelope envelope;
    std::optional<double> lowPass;
    Vibrato vibrato;
    std::vector<Note> notes;
};

struct Recipe {
    int sampleRate = 44100;
    double duration = 0.0;
    double volume = 1.0;
    bool loop = false;
    std::vector<Layer> layers;

    /// Throws RecipeError for text that is no JSON, an unknown field, or a value out of range.
    static Recipe Parse(std::string_view text);
};

}  // namespace Synth
