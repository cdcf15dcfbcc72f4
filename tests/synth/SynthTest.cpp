/*
 * Tests the synthesizer step by step: parsing recipes, rendering samples, encoding WAV data, and
 * finally the built tool run as a process. Tone wraps one layer into a recipe and RenderText turns
 * it into samples, which Window, Peak and RisingZeroCrossings measure for loudness and pitch. The
 * tool tests work in a folder of their own, start the tool through the shell, and take the written
 * file apart with Read.
 */
#include "Recipe.h"
#include "Synthesizer.h"
#include "WavFile.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Synth {
namespace {

// Tone writes this rate into its recipes and Window converts seconds with it, so Window fits only
// sounds made through Tone.
constexpr int RATE = 8000;

std::vector<float> RenderText(std::string_view text) {
    return Render(Recipe::Parse(text));
}

// Takes the absolute value, so a negative swing counts as much as a positive one. An empty span
// gives 0.
float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// A plain wave rises through zero once a period, so the count over one second is its frequency. A
// tone that starts at zero has no sample before its first rise, which is why the tests allow for a
// miss.
int RisingZeroCrossings(std::span<const float> samples) {
    int count = 0;
    for (size_t index = 1; index < samples.size(); index++) {
        // Zero counts as already risen, so a sample of exactly 0 is not counted a second time at
        // the next one.
        count += samples[index - 1] < 0.0f && samples[index] >= 0.0f;
    }
    return count;
}

// Returns a view, not a copy: the samples must outlive it, and the range must lie inside them.
// From 0.25 to 0.5 it starts at sample 2000 and spans 2000.
std::span<const float> Window(const std::vector<float>& samples, double from, double to) {
    return std::span(samples).subspan(static_cast<size_t>(from * RATE), static_cast<size_t>((to - from) * RATE));
}

// `top` holds further fields of the recipe itself and must bring its own trailing comma, as
// "layers" follows directly. The doubled braces are fmt's way to write single ones.
std::string Tone(std::string_view layer, std::string_view top = "") {
    return fmt::format(R"({{ "sampleRate": {}, {} "layers": [{{ {} }}] }})", RATE, top, layer);
}

TEST(Recipe, ErrorsNameTheField) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Each recipe has one fault, and its expected text is a part of the message. Layers are
    // numbered from zero in the field paths.
    const std::vector<Case> cases{
        {"{ nope", "not JSON"},
        {R"({ "layers": [] })", "layers: should be a list"},
        {Tone(R"("wave": "sine", "frequency": 440, "length": 1, "volum": 1)"), "layers[0].volum: unknown field"},
        {Tone(R"("wave": "sinus", "frequency": 440, "length": 1)"), "layers[0].wave: 'sinus' is not one of"},
        {Tone(R"("wave": "sine", "frequency": 440, "length": 1, "envelope": { "sustain": 2 })"),
         "layers[0].envelope.sustain: 2 is outside 0 to 1"},
        {Tone(R"("wave": "sine", "frequency": 440, "length": 1, "envelope": { "hold": 1 })"),
         "layers[0].envelope.hold: unknown field"},
        {Tone(R"("wave": "sine", "frequency": "H4", "length": 1)"), "layers[0].frequency: 'H4' does not start"},
        {Tone(R"("wave": "sine", "frequency": 440, "notes": "A4", "length": 1)"), "needs exactly one of"},
        {Tone(R"("wave": "sine", "frequency": 440)"), "layers[0].length: is needed when the recipe has no duration"},
        {Tone(R"("wave": "sine", "notes": "A4:0")"), "layers[0].notes: 'A4:0' should end in a number of beats"},
        {Tone(R"("wave": "sine", "pattern": "1 3 5")"), "layers[0].pattern: needs the recipe's chords"},
        {Tone(R"("wave": "sine", "pattern": "1 2")", R"("chords": "C",)"), "'2' should be chord degrees"},
        {Tone(R"("wave": "sine", "pattern": "1")", R"("chords": "Cmaj9",)"), "chords: 'Cmaj9' is no chord"},
        {Tone(R"("wave": "sine", "notes": "A4")", R"("loop": true,)"), "loop: needs a duration or chords"},
        {Tone(R"("wave": "sine", "frequency": 5000, "length": 1)"), "layers[0].frequency: should be a pitch name"},
    };
    for (const Case& test : cases) {
        try {
            Recipe::Parse(test.text);
            // Records the failure without leaving the loop, so the remaining recipes are still
            // tried.
            ADD_FAILURE() << "accepted: " << test.text;
        } catch (const RecipeError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(test.message)) << test.text;
        }
    }
}

TEST(Recipe, NotesAndPatternsBecomeTimedPitches) {
    // At 120 beats a minute a beat is half a second. Am from A4 is A4, C5 and E5.
    Recipe recipe = Recipe::Parse(Tone(R"("wave": "sine", "pattern": "135 - 8", "step": 2, "gate": 0.5)",
                                       R"("chords": "Am:6 Bb:2", "duration": 5,)"));
    // Am's 6 beats hold three steps of 2: a chord of three notes, a rest and a single note. Bb's 2
    // beats hold one more chord, so 3 + 1 + 3 = 7.
    ASSERT_EQ(recipe.layers[0].notes.size(), 7u);
    const std::vector<Note>& notes = recipe.layers[0].notes;
    EXPECT_NEAR(notes[0].frequency, 440.0, 0.01);
    EXPECT_NEAR(notes[1].frequency, 523.25, 0.01);
    EXPECT_NEAR(notes[2].frequency, 659.26, 0.01);
    // A step of 2 beats lasts 1 s, and the gate of 0.5 lets the note sound for half of it.
    EXPECT_DOUBLE_EQ(notes[0].length, 0.5);
    // The rest takes its step, and the chord change starts the pattern again.
    EXPECT_DOUBLE_EQ(notes[3].start, 2.0);
    // Degree 8 is the root an octave up: 2 * 440.
    EXPECT_NEAR(notes[3].frequency, 880.0, 0.01);
    EXPECT_DOUBLE_EQ(notes[4].start, 3.0);
    EXPECT_NEAR(notes[4].frequency, 466.16, 0.01);
    // The stated duration holds, although the chords' 8 beats take only 4 s.
    EXPECT_DOUBLE_EQ(recipe.duration, 5.0);

    Recipe tune = Recipe::Parse(Tone(R"("wave": "sine", "start": 0.25, "notes": ["C4:0.5 r", "| Bb3:2"])"));
    ASSERT_EQ(tune.layers[0].notes.size(), 2u);
    EXPECT_NEAR(tune.layers[0].notes[0].frequency, 261.63, 0.01);
    // After the start of 0.25 s, C4 takes half a beat, 0.25 s, and the rest without a number takes
    // a whole one, 0.5 s. The bar sign takes no time and makes no note.
    EXPECT_DOUBLE_EQ(tune.layers[0].notes[1].start, 0.25 + 0.25 + 0.5);
    EXPECT_NEAR(tune.layers[0].notes[1].frequency, 233.08, 0.01);
    // Without a duration the sound lasts until the last note has faded: 1 s of notes, then the default release.
    EXPECT_DOUBLE_EQ(tune.duration, 2.0 + 0.05);
}

TEST(Render, PitchSweepAndEnvelope) {
    // This envelope keeps the level flat from the first sample to the last, so only the wave
    // itself is measured.
    std::vector<float> tone = RenderText(Tone(R"("wave": "sine", "frequency": "A4", "length": 1,
        "envelope": { "attack": 0, "decay": 0, "sustain": 1, "release": 0 })"));
    ASSERT_EQ(tone.size(), static_cast<size_t>(RATE));
    EXPECT_NEAR(RisingZeroCrossings(tone), 440, 1);

    std::vector<float> sweep = RenderText(Tone(R"("wave": "triangle", "frequency": 200, "sweepTo": 800, "length": 1,
        "envelope": { "attack": 0, "decay": 0, "sustain": 1, "release": 0 })"));
    // Over a tenth of a second, 21 crossings mean about 210 Hz and the 76 below about 760 Hz: the
    // pitch starts near 200 and ends near 800.
    EXPECT_NEAR(RisingZeroCrossings(Window(sweep, 0.0, 0.1)), 21, 2);
    EXPECT_NEAR(RisingZeroCrossings(Window(sweep, 0.9, 1.0)), 76, 2);

    // The level climbs to the volume of 0.5 by 0.1 s, falls to 0.5 * 0.5 = 0.25 by 0.2 s, holds
    // until 0.5 s and fades out by 0.7 s. The longer duration leaves silence to measure after
    // that.
    std::vector<float> shaped = RenderText(Tone(R"("wave": "square", "frequency": 400, "length": 0.5, "volume": 0.5,
        "envelope": { "attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2 })",
                                                R"("duration": 1,)"));
    EXPECT_LT(Peak(Window(shaped, 0.0, 0.02)), 0.15f);
    EXPECT_NEAR(Peak(Window(shaped, 0.09, 0.11)), 0.5f, 0.05f);
    EXPECT_NEAR(Peak(Window(shaped, 0.25, 0.5)), 0.25f, 0.03f);
    // Halfway through the release, half of 0.25 is left.
    EXPECT_NEAR(Peak(Window(shaped, 0.6, 0.61)), 0.125f, 0.02f);
    EXPECT_EQ(Peak(Window(shaped, 0.7, 1.0)), 0.0f);
}

TEST(Render, LowPassSoftensAndNoiseRepeats) {
    // `filter` is put in front of the envelope, so it must end in a comma or be empty.
    auto buzz = [](std::string_view filter) {
        return RenderText(Tone(fmt::format(R"("wave": "saw", "frequency": 1000, "length": 1, {}
            "envelope": {{ "attack": 0, "decay": 0, "sustain": 1, "release": 0 }})",
                                           filter)));
    };
    // The cutoff lies far below the 1000 Hz tone. Only the second half is compared, away from any
    // settling of the filter at the start.
    EXPECT_LT(Peak(Window(buzz(R"("lowPass": 100,)"), 0.5, 1.0)), 0.2f * Peak(Window(buzz(""), 0.5, 1.0)));

    std::string noise = Tone(R"("wave": "noise", "frequency": 4000, "length": 0.5)");
    std::vector<float> first = RenderText(noise);
    EXPECT_GT(Peak(first), 0.5f);
    // Compared sample for sample: the noise must not depend on the clock or on earlier renders.
    EXPECT_EQ(first, RenderText(noise));
}

TEST(Render, ALoopWrapsItsTailToTheStart) {
    // A note that starts near the end rings on past it: a loop hears the rest at its start, a one-shot loses it.
    auto render = [](bool loop) {
        // The note ends at 0.95 s and its release runs on to 1.15 s, so 0.15 s of it lies past the
        // duration and must turn up at the start of the loop.
        return RenderText(Tone(R"("wave": "sine", "frequency": 300, "start": 0.9, "length": 0.05,
            "envelope": { "attack": 0, "decay": 0, "sustain": 1, "release": 0.2 })",
                               fmt::format(R"("duration": 1, "loop": {},)", loop)));
    };
    EXPECT_GT(Peak(Window(render(true), 0.0, 0.1)), 0.3f);
    EXPECT_EQ(Peak(Window(render(false), 0.0, 0.1)), 0.0f);
}

TEST(WavFile, RefusesToClip) {
    std::vector<std::uint8_t> bytes = WavFile::Encode(std::vector<float>{1.0f, -1.0f}, RATE);
    // A header of 44 bytes and two samples of 2 bytes each.
    ASSERT_EQ(bytes.size(), 48u);
    // Low byte first: 1.0 becomes 32767, 0x7FFF, and -1.0 becomes -32767, 0x8001, so both signs
    // scale alike and -32768 is not used.
    EXPECT_EQ(std::vector(bytes.begin() + 44, bytes.end()), (std::vector<std::uint8_t>{0xFF, 0x7F, 0x01, 0x80}));
    EXPECT_THROW(WavFile::Encode(std::vector<float>{0.5f, -1.01f}, RATE), WavFile::ClippingError);
    // NaN compares false with everything, so a plain test for "greater than 1" would let it
    // through.
    EXPECT_THROW(WavFile::Encode(std::vector<float>{std::nanf("")}, RATE), WavFile::ClippingError);
}

// What the build does for every recipe: the synth tool turns it into a file that any WAV reader takes.
class SynthTool : public testing::Test {
protected:
    // CTest runs the tests side by side, so each has a folder of its own.
    std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) /
        fmt::format("synth-{}-{}", testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());

    void SetUp() override { std::filesystem::create_directories(folder); }
    // GoogleTest calls this after a failed ASSERT too, so the folder does not stay behind.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Returns the tool's exit status and sends its error output to a file. The shell empties that
    // file at each run, so Errors tells of the latest Run only.
    int Run(const std::filesystem::path& recipe, const std::filesystem::path& output) {
        std::string command = fmt::format("'{}' '{}' '{}' 2>'{}'", SYNTH_TOOL, recipe.string(), output.string(),
                                          (folder / "errors").string());
        // std::system returns a wait status, from which the exit code has to be taken.
        return WEXITSTATUS(std::system(command.c_str()));
    }

    std::string Errors() {
        std::ifstream file(folder / "errors");
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

// Puts together a little-endian number by going from the last byte to the first: 0x40 0x1F gives
// 0x1F, then 0x1F40, which is 8000. `at` throws if the file is too short.
std::uint32_t Read(const std::vector<std::uint8_t>& bytes, size_t offset, int size) {
    std::uint32_t value = 0;
    for (int index = size - 1; index >= 0; index--) {
        value = value << 8 | bytes.at(offset + index);
    }
    return value;
}

TEST_F(SynthTool, RendersTheShippedRecipes) {
    struct Case {
        std::string recipe;
        double minSeconds;
        double maxSeconds;
    };
    const std::vector<Case> cases{
        {"ui/sounds/click.sound", 0.03, 0.2},
        {"ui/sounds/popup.sound", 0.15, 0.6},
        {"music/home.sound", 20.0, 30.0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.recipe);
        // The folder "deep" does not exist yet, so the tool has to create it.
        std::filesystem::path output = folder / "deep" / "out.wav";
        ASSERT_EQ(Run(std::filesystem::path(ASSETS_FOLDER) / test.recipe, output), 0) << Errors();
        std::ifstream file(output, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        ASSERT_GE(bytes.size(), 44u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        // RIFF's size leaves out the first 8 bytes, the tag and the size field itself.
        EXPECT_EQ(Read(bytes, 4, 4), bytes.size() - 8);
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(Read(bytes, 20, 2), 1u);  // PCM
        EXPECT_EQ(Read(bytes, 22, 2), 1u);  // mono
        std::uint32_t rate = Read(bytes, 24, 4);
        // Bytes a second: one channel of 2 bytes a sample.
        EXPECT_EQ(Read(bytes, 28, 4), rate * 2);
        EXPECT_EQ(Read(bytes, 34, 2), 16u);
        EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
        std::uint32_t dataSize = Read(bytes, 40, 4);
        // An ASSERT, because the length, the loop and the mean below rest on this size.
        ASSERT_EQ(dataSize, bytes.size() - 44);
        double seconds = dataSize / 2.0 / rate;
        EXPECT_GE(seconds, test.minSeconds);
        EXPECT_LE(seconds, test.maxSeconds);

        double sum = 0.0;
        int peak = 0;
        for (size_t offset = 44; offset < bytes.size(); offset += 2) {
            // Read gives an unsigned value; the cast brings the sign back, so 0x8001 becomes
            // -32767.
            auto sample = static_cast<std::int16_t>(Read(bytes, offset, 2));
            sum += static_cast<double>(sample) * sample;
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        double rms = std::sqrt(sum / (dataSize / 2)) / 32767.0;
        // A file that is well formed but silent, or nearly so, fails here.
        EXPECT_GT(rms, 0.02);
        EXPECT_LT(peak, 32767);
    }
}

TEST_F(SynthTool, FailsWithoutLeavingAFile) {
    std::filesystem::path recipe = folder / "loud.sound";
    // The temporary stream closes at the end of this statement, so the recipe is complete on disk
    // before the tool reads it.
    std::ofstream(recipe) << Tone(R"("wave": "square", "frequency": 100, "length": 0.1, "volume": 2)");
    std::filesystem::path output = folder / "loud.wav";
    EXPECT_EQ(Run(recipe, output), 1);
    EXPECT_THAT(Errors(), testing::HasSubstr("loud.sound: the mix peaks at 2.00 times full scale"));
    EXPECT_FALSE(std::filesystem::exists(output));
    // A partly written file must not remain beside the output either.
    EXPECT_FALSE(std::filesystem::exists(folder / "loud.wav.part"));

    EXPECT_EQ(Run(folder / "missing.sound", output), 1);
    EXPECT_THAT(Errors(), testing::HasSubstr("missing.sound: cannot be read"));
}

}  // namespace
}  // namespace Synth
