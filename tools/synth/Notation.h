#pragma once

#include <string_view>
#include <vector>

/// Music as recipes write it: pitch names such as "C5", "F#3" or "Bb4", and chord names such as "C", "Am", "G7",
/// "Fmaj7" or "Dsus4". Octaves count as on a piano: A4 is 440 Hz and C4 the C below it.
namespace Synth::Notation {

/// The frequency of a pitch name. Throws std::invalid_argument when the name is none.
double Frequency(std::string_view pitch);

/// The frequency of a MIDI note number: 69 is A4.
double Frequency(int midiNote);

struct Chord {
    int root = 0;                // semitones above C
    std::vector<int> intervals;  // semitones above the root, the root first
};

/// Throws std::invalid_argument when the name is none.
Chord ParseChord(std::string_view name);

}  // namespace Synth::Notation
