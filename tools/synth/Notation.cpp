/*
 * Turns pitch and chord names into numbers by way of semitone counts. Both name parsers first take
 * the letter and accidental off the front of the name, then judge what is left: an octave for a
 * pitch, a quality for a chord. Anything unreadable throws std::invalid_argument with the whole
 * name in its message.
 */
#include "Notation.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Synth::Notation {
namespace {

constexpr double A4_FREQUENCY = 440.0;
constexpr int A4_MIDI_NOTE = 69;
constexpr int SEMITONES_AN_OCTAVE = 12;

// Semitones above C of the letters A to G.
constexpr std::array LETTER_SEMITONES{9, 11, 0, 2, 4, 5, 7};

// Matched against all that follows the root, so the order of entries is free. A new quality also
// belongs in the message that ParseChord throws.
const std::array<std::pair<std::string_view, std::vector<int>>, 9> CHORD_QUALITIES{{
    {"", {0, 4, 7}},
    {"m", {0, 3, 7}},
    {"7", {0, 4, 7, 10}},
    {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}},
    {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},
    {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}},
}};

// Reads a letter and an optional sharp or flat from the front of `name`, and returns semitones above C.
int TakeNote(std::string_view& name, std::string_view whole) {
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument(fmt::format("'{}' does not start with a note letter A to G", whole));
    }
    int semitones = LETTER_SEMITONES[name[0] - 'A'];
    name.remove_prefix(1);
    if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
        // The result may leave 0 to 11: Cb gives -1 and B# gives 12.
        semitones += name[0] == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    return semitones;
}

}  // namespace

double Frequency(int midiNote) {
    return A4_FREQUENCY * std::exp2(static_cast<double>(midiNote - A4_MIDI_NOTE) / SEMITONES_AN_OCTAVE);
}

double Frequency(std::string_view pitch) {
    std::string_view rest = pitch;
    int semitones = TakeNote(rest, pitch);
    int octave = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) {
        throw std::invalid_argument(
            fmt::format("'{}' is no pitch: write a note and its octave, as in C4 or F#5", pitch));
    }
    // Octave -1 starts at note 0, so Bb4 is 5 * 12 + 10 = 70, and Cb4 is 59, the same as B3.
    return Frequency((octave + 1) * SEMITONES_AN_OCTAVE + semitones);
}

Chord ParseChord(std::string_view name) {
    std::string_view rest = name;
    int root = TakeNote(rest, name);
    for (const auto& [quality, intervals] : CHORD_QUALITIES) {
        if (rest == quality) {
            // Folds the root back into 0 to 11: Cb becomes 11 and B# becomes 0.
            return {(root + SEMITONES_AN_OCTAVE) % SEMITONES_AN_OCTAVE, intervals};
        }
    }
    throw std::invalid_argument(
        fmt::format("'{}' is no chord: after the root comes nothing, m, 7, maj7, m7, sus2, sus4, dim or aug", name));
}

}  // namespace Synth::Notation
