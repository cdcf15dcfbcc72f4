/*
 * Plays a generated tone through the audio device, once with SDL's dummy driver and once with a
 * driver name that cannot be opened. The fixture writes a valid and a broken WAV file into a
 * temporary folder before each test and closes the device afterwards. The device is process-wide
 * state behind static functions, so each test picks its driver through the environment before
 * opening it.
 */
#include "platform/AudioDevice.h"

#include "TempFolder.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

namespace Platform {
namespace {

// A short mono tone as 16-bit PCM in a WAV file.
void WriteTone(const std::filesystem::path& file, int samples) {
    constexpr int RATE = 22'050;
    // The bytes go out in the machine's own order, and WAV wants little-endian, so this relies on
    // a little-endian machine.
    const auto put32 = [](std::ofstream& out, uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    const auto put16 = [](std::ofstream& out, uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows its own field: 36 bytes of headers and two bytes per
    // sample, 8856 for 4410 samples.
    put32(out, 36 + samples * 2);
    out << "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, RATE);
    // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree
    // for 16-bit mono.
    put32(out, RATE * 2);
    put16(out, 2);
    put16(out, 16);
    out << "data";
    put32(out, samples * 2);
    for (int i = 0; i < samples; ++i) {
        // The value goes through int16_t first because converting a negative floating-point number
        // straight to an unsigned type is undefined.
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * std::numbers::pi * 440 / RATE))));
    }
}

class Audio : public testing::Test {
protected:
    void SetUp() override {
        // 4410 samples at 22,050 per second last 0.2 seconds.
        WriteTone(folder / "tone.wav", 4410);
        std::ofstream(folder / "broken.wav") << "RIFF but nothing more";
    }
    // Runs even when an ASSERT has ended the test early, and before the folder with the sound
    // files is destroyed.
    void TearDown() override { AudioDevice::Close(); }

    TempFolder folder;
};

TEST_F(Audio, TheDummyDevicePlaysSoundsAndMusic) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    EXPECT_TRUE(AudioDevice::IsOpen());
    const AudioDevice::Sound tone = AudioDevice::LoadSound(folder / "tone.wav");
    EXPECT_TRUE(tone);
    EXPECT_FALSE(AudioDevice::LoadSound(folder / "broken.wav"));
    EXPECT_FALSE(AudioDevice::LoadSound(folder / "missing.ogg"));
    for (int i = 0; i < 40; ++i) {
        AudioDevice::Play(tone, 0.5f);  // more than there are channels
    }
    // The tone must still be sounding here, so the 40 calls have to finish within its 0.2 seconds.
    EXPECT_EQ(Mix_Playing(-1), 16);

    ASSERT_TRUE(AudioDevice::PlayMusic(folder / "tone.wav", 0.3f, true));
    EXPECT_TRUE(AudioDevice::IsMusicPlaying());
    AudioDevice::PauseAll();
    EXPECT_FALSE(AudioDevice::IsMusicPlaying());
    AudioDevice::ResumeAll();
    EXPECT_TRUE(AudioDevice::IsMusicPlaying());
    AudioDevice::SetMusicVolume(2);
    // A failed start also ends the music that was playing before.
    EXPECT_FALSE(AudioDevice::PlayMusic(folder / "missing.ogg"));
    EXPECT_FALSE(AudioDevice::IsMusicPlaying());
    ASSERT_TRUE(AudioDevice::PlayMusic(folder / "tone.wav"));
    AudioDevice::StopMusic();
    EXPECT_FALSE(AudioDevice::IsMusicPlaying());

    // A handle from before a reopening names no sound of the new device.
    AudioDevice::Close();
    ASSERT_TRUE(AudioDevice::Open());
    const AudioDevice::Sound again = AudioDevice::LoadSound(folder / "tone.wav");
    // Both handles have the same index, so the silence that follows cannot come from an index out
    // of range.
    ASSERT_EQ(again.index, tone.index);
    AudioDevice::Play(tone);
    EXPECT_EQ(Mix_Playing(-1), 0);
    AudioDevice::Play(again);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Audio, WithoutADeviceEverythingIsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_FALSE(AudioDevice::IsOpen());
    const AudioDevice::Sound tone = AudioDevice::LoadSound(folder / "tone.wav");
    EXPECT_FALSE(tone);
    // With no device the calls from here on have only to return without harm.
    AudioDevice::Play(tone);
    EXPECT_FALSE(AudioDevice::PlayMusic(folder / "tone.wav"));
    EXPECT_FALSE(AudioDevice::IsMusicPlaying());
    AudioDevice::SetMusicVolume(0.5f);
    AudioDevice::PauseAll();
    AudioDevice::ResumeAll();
    AudioDevice::StopMusic();
}

}  // namespace
}  // namespace Platform
