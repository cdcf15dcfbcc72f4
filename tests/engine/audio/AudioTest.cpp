/*
 * Runs the sound calls on SDL's dummy driver: known names must play without throwing, and an
 * unknown one must throw.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(AudioTest, PlaysBuiltSoundsWithoutACardAndRefusesUnknownOnes) {
    // Set before Sounds::Open, because SDL looks up the driver name when its audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Assets::Index(Assets::DefaultFolders());
    Sounds::Open();
    EXPECT_NO_THROW(Sounds::Play("Click"));
    EXPECT_NO_THROW(Sounds::PlayMusic("home"));
    EXPECT_THROW(Sounds::Play("no-such-sound"), std::runtime_error);
    EXPECT_NO_THROW(Audio{}.Play());
}

}  // namespace
}  // namespace Engine
