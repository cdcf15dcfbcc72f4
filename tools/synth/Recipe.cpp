/*
 * Reads a JSON recipe into layers of notes timed in seconds. Parse settles tempo, chords and
 * duration in a Timing first, because the layers work out their notes from it. Objects are read
 * through Fields, which remembers the keys asked for; its Finish has to come after the last read,
 * or valid fields would count as unknown. Bad note and chord names surface as
 * std::invalid_argument, which Naming turns into a RecipeError with the field's path.
 */
#include "Recipe.h"

#include "Notation.h"

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <utility>

namespace Synth {
namespace {

constexpr int MIN_SAMPLE_RATE = 8000;
constexpr int MAX_SAMPLE_RATE = 192000;
constexpr double MAX_DURATION = 600.0;
constexpr double SECONDS_A_MINUTE = 60.0;
constexpr int OCTAVE = 12;  // semitones

// The message in ReadLayer lists these names by hand, so a new wave has to be added there too.
const std::array<std::pair<std::string_view, Wave>, 5> WAVES{{
    {"sine", Wave::Sine},
    {"square", Wave::Square},
    {"triangle", Wave::Triangle},
    {"saw", Wave::Saw},
    {"noise", Wave::Noise},
}};

/// One JSON object of the recipe. Each field is read at most once; Finish() rejects those that nobody read, so that a
/// misspelt field is an error and not a silent default.
class Fields {
public:
    Fields(const boost::json::value& value, std::string path) : path(std::move(path)) {
        if (!value.is_object()) {
            throw RecipeError(fmt::format("{}: should be an object", Where()));
        }
        object = &value.as_object();
    }

    // Does not mark the key as read, so a field that is only tested for still fails in Finish.
    bool Has(std::string_view key) const { return object->contains(key); }

    // Marks the key as read even when it is absent. The other readers go through here, which is
    // what lets Finish tell known fields from unknown ones. The pointer leads into the parsed JSON
    // and is null for a missing key.
    const boost::json::value* Find(std::string_view key) {
        read.insert(std::string(key));
        return object->if_contains(key);
    }

    std::optional<double> Number(std::string_view key, double low, double high) {
        const boost::json::value* value = Find(key);
        if (!value) {
            return std::nullopt;
        }
        if (!value->is_number()) {
            throw RecipeError(fmt::format("{}: should be a number", Path(key)));
        }
        double number = value->to_number<double>();
        // Both bounds are allowed. The negated form also turns away NaN, for which each comparison
        // is false.
        if (!(number >= low && number <= high)) {
            throw RecipeError(fmt::format("{}: {} is outside {} to {}", Path(key), number, low, high));
        }
        return number;
    }

    // Only a number from the recipe is checked against the range; the fallback is returned as it
    // is.
    double Number(std::string_view key, double low, double high, double fallback) {
        return Number(key, low, high).value_or(fallback);
    }

    std::optional<std::string_view> Text(std::string_view key) {
        const boost::json::value* value = Find(key);
        if (!value) {
            return std::nullopt;
        }
        if (!value->is_string()) {
            throw RecipeError(fmt::format("{}: should be a string", Path(key)));
        }
        // A view into the parsed JSON, valid only while that document lives.
        return std::string_view(value->as_string());
    }

    std::string_view RequiredText(std::string_view key) {
        if (auto text = Text(key)) {
            return *text;
        }
        throw RecipeError(fmt::format("{}: is missing", Path(key)));
    }

    /// A string, or a list of strings that read as one with blanks between them, for music that runs over lines.
    std::string RequiredScore(std::string_view key) {
        const boost::json::value* value = Find(key);
        if (value && value->is_string()) {
            return std::string(value->as_string());
        }
        std::string score;
        for (const auto& line : value && value->is_array() ? value->as_array() : boost::json::array()) {
            if (!line.is_string()) {
                // Shares the error below with a missing field or one of the wrong type.
                value = nullptr;
                break;
            }
            // The blank keeps the last word of one line apart from the first of the next: ["C5
            // E5", "G5"] becomes "C5 E5 G5 ".
            score.append(line.as_string()).append(" ");
        }
        if (!value || score.empty()) {
            throw RecipeError(fmt::format("{}: should be a string or a list of strings", Path(key)));
        }
        return score;
    }

    bool Flag(std::string_view key) {
        const boost::json::value* value = Find(key);
        if (value && !value->is_bool()) {
            throw RecipeError(fmt::format("{}: should be true or false", Path(key)));
        }
        return value && value->as_bool();
    }

    void Finish() const {
        for (const auto& field : *object) {
            if (!read.contains(std::string(field.key()))) {
                throw RecipeError(fmt::format("{}: unknown field", Path(field.key())));
            }
        }
    }

    std::string Path(std::string_view key) const {
        return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
    }
    // The top-level object has an empty path, so messages about it say "recipe" while its fields
    // go by their bare names.
    std::string Where() const { return path.empty() ? "recipe" : path; }

private:
    // Points into the JSON value given to the constructor, which has to outlive this reader.
    const boost::json::object* object = nullptr;
    std::string path;
    std::set<std::string, std::less<>> read;
};

/// Calls `action` and gives what it throws for a bad note or chord name the path of the field it came from.
template <class Action>
auto Naming(const std::string& path, Action&& action) {
    try {
        return action();
    } catch (const std::invalid_argument& error) {
        throw RecipeError(fmt::format("{}: {}", path, error.what()));
    }
}

// Splits at runs of blanks, so no word is empty, and blank text gives an empty list. The words are
// views into `text`, so callers keep the score in a variable for as long as they use them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    constexpr std::string_view BLANKS = " \t\r\n";
    for (size_t begin = text.find_first_not_of(BLANKS); begin != std::string_view::npos;) {
        // After the last word the search finds no blank and returns npos, which the minimum turns
        // into the end of the text.
        size_t end = std::min(text.find_first_of(BLANKS, begin), text.size());
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(BLANKS, end);
    }
    return words;
}

/// Splits "NAME:BEATS" into its name and beats, which are `fallback` when the word gives none.
std::pair<std::string_view, double> NameAndBeats(std::string_view word, double fallback) {
    size_t colon = word.find(':');
    if (colon == std::string_view::npos) {
        return {word, fallback};
    }
    std::string_view digits = word.substr(colon + 1);
    double beats = 0.0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), beats);
    // The number has to fill everything after the colon: "G5:2" gives G5 and 2 beats, while "G5:",
    // "G5:2x" and "G5:0" are refused.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !(beats > 0.0)) {
        throw std::invalid_argument(fmt::format("'{}' should end in a number of beats above 0", word));
    }
    return {word.substr(0, colon), beats};
}

struct ChordSpan {
    Notation::Chord chord;
    double start = 0.0;
    double length = 0.0;
};

/// What a recipe's top level says that its layers need.
struct Timing {
    double beat = 0.5;  // seconds
    double beatsPerBar = 4.0;
    std::vector<ChordSpan> chords;
    std::optional<double> duration;
};

/// The object `key` of `parent` read into a `T` by `read`, or the default `T` when there is none.
template <class T, class Read>
T ReadObject(Fields& parent, std::string_view key, Read&& read) {
    // The defaults in `T` double as fallbacks: `read` passes each member's present value to
    // Number, so an object may name just the fields it changes.
    T target;
    if (const boost::json::value* value = parent.Find(key)) {
        Fields fields(*value, parent.Path(key));
        read(fields, target);
        fields.Finish();
    }
    return target;
}

Envelope ReadEnvelope(Fields& layer) {
    return ReadObject<Envelope>(layer, "envelope", [](Fields& fields, Envelope& envelope) {
        envelope.attack = fields.Number("attack", 0.0, MAX_DURATION, envelope.attack);
        envelope.decay = fields.Number("decay", 0.0, MAX_DURATION, envelope.decay);
        envelope.sustain = fields.Number("sustain", 0.0, 1.0, envelope.sustain);
        envelope.release = fields.Number("release", 0.0, MAX_DURATION, envelope.release);
    });
}

Vibrato ReadVibrato(Fields& layer) {
    return ReadObject<Vibrato>(layer, "vibrato", [](Fields& fields, Vibrato& vibrato) {
        vibrato.rate = fields.Number("rate", 0.0, 100.0, vibrato.rate);
        vibrato.depth = fields.Number("depth", 0.0, 12.0, vibrato.depth);
    });
}

// Accepts a pitch name such as "A4" or a plain number of hertz. The upper limit for hertz is half
// the sample rate, the highest frequency that samples at that rate can represent.
double ReadFrequency(Fields& fields, std::string_view key, double nyquist) {
    const boost::json::value* value = fields.Find(key);
    if (!value) {
        throw RecipeError(fmt::format("{}: is missing", fields.Path(key)));
    }
    if (value->is_string()) {
        return Naming(fields.Path(key), [&] { return Notation::Frequency(std::string_view(value->as_string())); });
    }
    if (value->is_number() && value->to_number<double>() > 0.0 && value->to_number<double>() <= nyquist) {
        return value->to_number<double>();
    }
    throw RecipeError(fmt::format("{}: should be a pitch name or hertz above 0, up to {}", fields.Path(key), nyquist));
}

void ReadTone(Fields& fields, Layer& layer, double start, const Timing& timing, double nyquist) {
    Note note;
    note.start = start;
    note.frequency = ReadFrequency(fields, "frequency", nyquist);
    // Without a sweep both ends are equal, which marks a steady tone.
    note.endFrequency = fields.Has("sweepTo") ? ReadFrequency(fields, "sweepTo", nyquist) : note.frequency;
    if (auto length = fields.Number("length", 0.0, MAX_DURATION)) {
        note.length = *length;
    } else if (timing.duration) {
        // Leaves room for the release, so that the tone has faded when the recipe ends: with a
        // duration of 2, a start of 0.5 and a release of 0.05 the length is 1.45. This needs the
        // layer's envelope to be read already. A start too late for that gives 0 and not a
        // negative length.
        note.length = std::max(0.0, *timing.duration - start - layer.envelope.release);
    } else {
        throw RecipeError(fmt::format("{}: is needed when the recipe has no duration", fields.Path("length")));
    }
    layer.notes.push_back(note);
}

void ReadNotes(Fields& fields, Layer& layer, double start, double gate, const Timing& timing) {
    std::string path = fields.Path("notes");
    double time = start;
    std::string score = fields.RequiredScore("notes");
    for (std::string_view word : Words(score)) {
        if (word == "|") {
            continue;
        }
        auto [name, beats] = Naming(path, [&] { return NameAndBeats(word, 1.0); });
        double length = beats * timing.beat;
        if (name != "r") {
            double frequency = Naming(path, [&] { return Notation::Frequency(name); });
            // The gate shortens the sound but not the time the note takes up: at 0.5 s a beat,
            // "C5:0.5" with a gate of 0.8 sounds for 0.2 s, and the next note begins 0.25 s after
            // it. A rest moves only the time.
            layer.notes.push_back({time, length * gate, frequency, frequency});
        }
        time += length;
    }
}

void ReadPattern(Fields& fields, Layer& layer, double start, double gate, const Timing& timing) {
    std::string path = fields.Path("pattern");
    if (timing.chords.empty()) {
        throw RecipeError(fmt::format("{}: needs the recipe's chords", path));
    }
    std::string pattern = fields.RequiredScore("pattern");
    std::vector<std::string_view> steps = Words(pattern);
    for (std::string_view degrees : steps) {
        // A dash has to stand alone as a step; "1-3" is refused.
        if (degrees != "-" && degrees.find_first_not_of("13578") != std::string_view::npos) {
            throw RecipeError(fmt::format("{}: '{}' should be chord degrees 1, 3, 5, 7 or 8, or -", path, degrees));
        }
    }
    if (steps.empty()) {
        throw RecipeError(fmt::format("{}: is empty", path));
    }
    double step = fields.Number("step", 1.0 / 64, 64.0, 1.0) * timing.beat;
    // A fraction is cut off, so 4.7 means octave 4.
    int octave = static_cast<int>(fields.Number("octave", 0.0, 8.0, 4.0));
    for (const ChordSpan& span : timing.chords) {
        // A MIDI note number: octave 4 and a G chord, whose root is 7, give 5 * 12 + 7 = 67.
        int root = (octave + 1) * OCTAVE + span.chord.root;
        // Each chord starts the pattern afresh, so that it lines up with the bar.
        for (size_t index = 0; index * step < span.length - 1e-9; index++) {
            std::string_view degrees = steps[index % steps.size()];
            double time = start + span.start + index * step;
            // The last step is cut where the chord ends: steps of 0.75 s over a chord of 2 s begin
            // at 0, 0.75 and 1.5, and the third lasts 0.5 s before the gate applies.
            double length = std::min(step, span.length - index * step) * gate;
            for (char degree : degrees) {
                std::optional<int> interval;
                const std::vector<int>& intervals = span.chord.intervals;
                // Has to come before the general case, whose formula would give 8 the same index
                // as 7.
                if (degree == '8') {
                    interval = OCTAVE;
                } else if (degree != '-' && static_cast<size_t>((degree - '1') / 2) < intervals.size()) {
                    interval = intervals[(degree - '1') / 2];
                }
                if (interval) {
                    double frequency = Notation::Frequency(root + *interval);
                    layer.notes.push_back({time, length, frequency, frequency});
                }
            }
        }
    }
}

Layer ReadLayer(const boost::json::value& value, std::string path, const Timing& timing, int sampleRate) {
    Fields fields(value, std::move(path));
    Layer layer;
    std::string_view wave = fields.RequiredText("wave");
    auto known = std::find_if(WAVES.begin(), WAVES.end(), [&](const auto& entry) { return entry.first == wave; });
    if (known == WAVES.end()) {
        throw RecipeError(
            fmt::format("{}: '{}' is not one of sine, square, triangle, saw, noise", fields.Path("wave"), wave));
    }
    layer.wave = known->second;
    layer.volume = fields.Number("volume", 0.0, 16.0, 1.0);
    // Read before the notes, because ReadTone subtracts the release.
    layer.envelope = ReadEnvelope(fields);
    layer.vibrato = ReadVibrato(fields);
    double nyquist = sampleRate / 2.0;
    layer.lowPass = fields.Number("lowPass", 1.0, nyquist);
    double start = fields.Number("start", 0.0, MAX_DURATION, 0.0);

    int forms = fields.Has("frequency") + fields.Has("notes") + fields.Has("pattern");
    if (forms != 1) {
        throw RecipeError(fmt::format("{}: needs exactly one of frequency, notes or pattern", fields.Where()));
    }
    if (fields.Has("frequency")) {
        ReadTone(fields, layer, start, timing, nyquist);
    } else {
        // Read only for notes and patterns, so a `gate` beside `frequency` is left over and Finish
        // rejects it.
        double gate = fields.Number("gate", 0.01, 1.0, 1.0);
        if (fields.Has("notes")) {
            ReadNotes(fields, layer, start, gate, timing);
        } else {
            ReadPattern(fields, layer, start, gate, timing);
        }
    }
    fields.Finish();
    return layer;
}

std::vector<ChordSpan> ReadChords(Fields& fields, const Timing& timing) {
    std::vector<ChordSpan> chords;
    auto text = fields.Text("chords");
    if (!text) {
        return chords;
    }
    double time = 0.0;
    for (std::string_view word : Words(*text)) {
        Naming(fields.Path("chords"), [&] {
            auto [name, beats] = NameAndBeats(word, timing.beatsPerBar);
            chords.push_back({Notation::ParseChord(name), time, beats * timing.beat});
            time += beats * timing.beat;
        });
    }
    if (chords.empty()) {
        throw RecipeError(fmt::format("{}: is empty", fields.Path("chords")));
    }
    return chords;
}

}  // namespace

Recipe Recipe::Parse(std::string_view text) {
    boost::json::parse_options options;
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    boost::system::error_code error;
    // With an error code passed in, bad syntax is reported through it and becomes a RecipeError
    // below.
    boost::json::value json = boost::json::parse(text, error, {}, options);
    if (error) {
        throw RecipeError(fmt::format("not JSON: {}", error.message()));
    }

    Fields fields(json, "");
    Recipe recipe;
    recipe.sampleRate = static_cast<int>(fields.Number("sampleRate", MIN_SAMPLE_RATE, MAX_SAMPLE_RATE, 44100));
    recipe.volume = fields.Number("volume", 0.0, 16.0, 1.0);
    recipe.loop = fields.Flag("loop");

    Timing timing;
    timing.beat = SECONDS_A_MINUTE / fields.Number("tempo", 1.0, 1000.0, 120.0);
    timing.beatsPerBar = fields.Number("beatsPerBar", 1.0, 64.0, timing.beatsPerBar);
    timing.chords = ReadChords(fields, timing);
    // The least duration is one sample, so the sample rate has to be known by now.
    timing.duration = fields.Number("duration", 1.0 / recipe.sampleRate, MAX_DURATION);
    if (!timing.duration && !timing.chords.empty()) {
        // Chords lie end to end, so the last one's end is their whole length.
        timing.duration = timing.chords.back().start + timing.chords.back().length;
    }
    if (recipe.loop && !timing.duration) {
        throw RecipeError("loop: needs a duration or chords, which tell where the loop ends");
    }

    const boost::json::value* layers = fields.Find("layers");
    if (!layers || !layers->is_array() || layers->as_array().empty()) {
        throw RecipeError("layers: should be a list of at least one layer");
    }
    for (size_t index = 0; index < layers->as_array().size(); index++) {
        recipe.layers.push_back(
            ReadLayer(layers->as_array()[index], fmt::format("layers[{}]", index), timing, recipe.sampleRate));
    }
    // Comes after `layers` is read, the last of the top-level fields.
    fields.Finish();

    if (timing.duration) {
        recipe.duration = *timing.duration;
    } else {
        for (const Layer& layer : recipe.layers) {
            for (const Note& note : layer.notes) {
                // The sound ends when the last release does: a note at 1 s with a length of 0.5
                // and a release of 0.05 gives 1.55 s.
                recipe.duration = std::max(recipe.duration, note.start + note.length + layer.envelope.release);
            }
        }
    }
    // Checked again because a duration worked out from chords or notes has not passed through
    // Number. Layers without a single note leave it at 0 and fail here.
    if (!(recipe.duration > 0.0 && recipe.duration <= MAX_DURATION)) {
        throw RecipeError(fmt::format("duration: {} s is outside 0 to {} s", recipe.duration, MAX_DURATION));
    }
    return recipe;
}

}  // namespace Synth
