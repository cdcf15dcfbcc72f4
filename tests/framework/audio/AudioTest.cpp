/*
 * Checks the audio and vibration services: their defaults, the short forms of Play, the scene
 * components that call them, and the settings kept between runs. Most tests register a recorder as
 * the service and compare what reaches it; others build the real Music or NiceVibration from a
 * template next to a ServiceManager. The recorders live in the test body while the services hold
 * plain pointers to them, so TearDown takes every one of them out again.
 */
#include "framework/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "framework/audio/IMusic.h"
#include "framework/audio/ISound.h"
#include "framework/audio/IVibration.h"
#include "framework/audio/Music.h"
#include "framework/audio/NiceVibration.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"
#include "providers/haptics/Haptics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Brackwell::Runtime {
namespace {

using Engine::Scene;

/// Notes every call, in order.
class RecordingHaptics : public Providers::IHaptics {
public:
    // Keeps a reference, so the list must outlive this object, including the "release" noted when
    // the vibration service goes.
    explicit RecordingHaptics(std::vector<std::string>& calls) : calls(calls) {}
    void Initialize() override { calls.emplace_back("initialise"); }
    void Release() override { calls.emplace_back("release"); }
    void Play(Providers::HapticPreset preset) override { calls.emplace_back(Providers::Name(preset)); }

private:
    std::vector<std::string>& calls;
};

struct Played {
    std::string clip;
    Engine::Vector3 point;
    float volume;
};

class RecordingSound : public ISound {
public:
    Brackwell::Runtime::Volume& Volume() override { return volume; }
    // Notes the call and returns a fixed length of half a second, whatever the clip.
    float Play(const std::string& clip, Engine::Vector3 point, float scale) override {
        played.push_back({clip, point, scale});
        return 0.5f;
    }

    std::vector<Played> played;
    Brackwell::Runtime::Volume volume{"test-sound"};
};

class RecordingMusic : public IMusic {
public:
    using IMusic::Play;
    Brackwell::Runtime::Volume& Volume() override { return volume; }
    int Track() const override { return 4; }
    // Only the full form is overridden. The short ones come from IMusic, and the using line above
    // keeps them from being hidden by this one.
    void Play(const std::string& clip, int track, float scale, bool loop) override {
        played.push_back(fmt::format("{} on {} at {} looping {}", clip, track, scale, loop));
    }
    void Stop(int /*track*/) override {}

    std::vector<std::string> played;
    Brackwell::Runtime::Volume volume{"test-music"};
};

class AudioTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must be set before Sounds opens, so that SDL picks its dummy driver and the tests run on
        // a machine without a sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Engine::Assets::Index(Engine::Assets::DefaultFolders());
        Engine::Sounds::Open();
        // Templates name components by type, so these registrations have to come before the first
        // Build.
        Engine::Types::Component<ServiceManager>("ServiceManager");
        Tavimo::Runtime::UI::RegisterAudio();
    }
    // Each test stores its settings in its own temporary folder, away from those of other tests.
    void SetUp() override { Platform::Files::SetDataFolder(folder.Path()); }
    void TearDown() override {
        // The scene goes first, so that components can still sign off from their services. The
        // lines after it drop the pointers to recorders and the log listener, which refer to
        // locals of a test body that has already ended.
        Scene::Clear();
        Service<ISound>::Set(nullptr);
        Service<IMusic>::Set(nullptr);
        Providers::SetHaptics(nullptr);
        Platform::Log::SetListener({});
    }

    static Engine::Object& Build(std::string_view text) {
        return Engine::Templates::Instantiate(Engine::Json::Parse(text));
    }

    Platform::TempFolder folder;
};

// One process a test, so each starts from an empty store.
TEST_F(AudioTest, AFreshInstallHasMusicSoundAndVibrationOn) {
    // With nothing registered, Impl gives a default implementation, so callers need no check for a
    // missing service.
    EXPECT_FLOAT_EQ(Service<IMusic>::Impl().Volume().Value(), 1.0f);
    EXPECT_FLOAT_EQ(Service<ISound>::Impl().Volume().Value(), 1.0f);
    EXPECT_TRUE(Service<IVibration>::Impl().Enable());
    EXPECT_EQ(Service<IMusic>::Impl().Track(), DummyMusic::TRACKS);
}

TEST_F(AudioTest, TheDefaultSoundGivesTheClipsLengthEvenWhenItPlaysNothing) {
    const float length = Engine::Sounds::Length("click");
    ASSERT_GT(length, 0.01f);
    ASSERT_LT(length, 5.0f);
    // A volume of 0 still gives the full length, so code that waits for a sound to end keeps its
    // timing when nothing is heard.
    EXPECT_FLOAT_EQ(Service<ISound>::Impl().Play("click", 0.0f), length);
    EXPECT_FLOAT_EQ(Service<ISound>::Impl().Play("click"), length);
    // An unknown clip throws instead of passing as a length of 0.
    EXPECT_THROW(Service<ISound>::Impl().Play("no-such-sound"), std::runtime_error);
}

TEST_F(AudioTest, ShortPlaysMeanTheOriginAndFullVolume) {
    RecordingSound sound;
    Service<ISound>::Set(&sound);
    RecordingMusic music;
    Service<IMusic>::Set(&music);
    Service<ISound>::Impl().Play("pop");
    Service<ISound>::Impl().Play("pop", 0.25f);
    // The short form for music takes clip, track and loop; the volume scale is filled in as 1.
    Service<IMusic>::Impl().Play("home", 2, false);
    ASSERT_EQ(sound.played.size(), 2u);
    EXPECT_EQ(sound.played[0].point, Engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(sound.played[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(sound.played[1].volume, 0.25f);
    EXPECT_EQ(music.played, std::vector<std::string>{"home on 2 at 1 looping false"});
}

TEST_F(AudioTest, AnAudioWithoutAClipLogsAndPlaysNothing) {
    RecordingSound sound;
    Service<ISound>::Set(&sound);
    std::vector<std::string> errors;
    Platform::Log::SetListener([&](Platform::Log::Level level, std::string_view text) {
        // Other levels are ignored, so additional debug or info lines do not break the comparison
        // below.
        if (level == Platform::Log::Level::Error) {
            errors.emplace_back(text);
        }
    });
    // A default Audio has no clip: it logs one error and never reaches the sound service.
    Tavimo::Runtime::Audio{}.Play();
    EXPECT_EQ(errors, std::vector<std::string>{"Audio clip = null"});
    EXPECT_TRUE(sound.played.empty());
    Tavimo::Runtime::Audio{"pop", 0.5f}.Play();
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0].clip, "pop");
    EXPECT_FLOAT_EQ(sound.played[0].volume, 0.5f);
}

TEST_F(AudioTest, SceneAudioPlaysThroughTheServices) {
    RecordingSound sound;
    Service<ISound>::Set(&sound);
    RecordingMusic music;
    Service<IMusic>::Set(&music);
    Engine::Object& object = Build(R"({"name": "Scene", "components": [
        {"$type": "MusicOnStart", "audioClip": "home", "volumeScale": 0.8, "track": 1},
        {"$type": "AudioOnActive", "audioClip": "pop", "volumeScale": 0.3}]})");
    // MusicOnStart plays when starts are run, so the music would still be missing before this
    // call.
    Scene::RunStartsAndUpdates();
    // The template does not mention looping; the component asks for it by itself.
    EXPECT_EQ(music.played, std::vector<std::string>{"home on 1 at 0.8 looping true"});
    // Switching off plays nothing. Only becoming active does, hence two sounds and not three.
    object.SetActive(false);
    object.SetActive(true);
    ASSERT_EQ(sound.played.size(), 2u) << "once when made, once when switched on again";
    EXPECT_FLOAT_EQ(sound.played[1].volume, 0.3f);
}

TEST_F(AudioTest, TheMusicServiceKeepsAClipPerTrackAndLivesWithItsManager) {
    Engine::Object& object = Build(R"({"name": "Audio", "components": [{"$type": "ServiceManager"},
                                                                    {"$type": "Music", "tracks": 4}]})");
    auto& music = *object.GetComponent<Music>();
    // The component has registered itself as the music service.
    EXPECT_EQ(&Service<IMusic>::Impl(), &music);
    music.Play("home", 1, true);
    EXPECT_EQ(music.Playing(1), "home");
    // Stopping a track leaves the others alone: track 1 keeps its clip until it is stopped itself.
    music.Stop(0);
    EXPECT_EQ(music.Playing(1), "home");
    music.Stop(1);
    EXPECT_EQ(music.Playing(1), "");
    // Four tracks are numbered 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(music.Play("home", 4, true), std::out_of_range);
    // Destroying the object must also remove the service, or Impl would hand out a component that
    // no longer exists.
    Scene::DestroyImmediate(object);
    EXPECT_FALSE(Service<IMusic>::Registered());
}

TEST_F(AudioTest, VibrationSwitchedOffIsSilentAndStaysOffAfterARestart) {
    std::vector<std::string> calls;
    Providers::SetHaptics(std::make_unique<RecordingHaptics>(calls));
    const char* scene =
        R"({"name": "Haptics", "components": [{"$type": "ServiceManager"}, {"$type": "NiceVibration"}]})";
    Engine::Object& object = Build(scene);
    IVibration& vibration = Service<IVibration>::Impl();
    ASSERT_EQ(&vibration, object.GetComponent<NiceVibration>());
    vibration.Light();
    vibration.Selection();
    vibration.SetEnable(false);
    // Both calls after the switch-off are swallowed by the service, so the list ends with
    // "selection".
    vibration.Failure();
    vibration.Heavy();
    EXPECT_EQ(calls, (std::vector<std::string>{"initialise", "light impact", "selection"}));
    Scene::DestroyImmediate(object);
    // The haptics are released even though vibration is off.
    EXPECT_EQ(calls.back(), "release");

    // The fallback passed here is true, so a false can only come from the store.
    EXPECT_FALSE(Resource<bool>::Load(IVibration::ENABLE_KEY, true)) << "stored for the next run";
    calls.clear();
    // Building the scene a second time stands for a restart. The haptics are initialised again
    // even while vibration is off, but Success stays silent.
    Build(scene);
    Service<IVibration>::Impl().Success();
    EXPECT_EQ(calls, std::vector<std::string>{"initialise"});
    Service<IVibration>::Impl().SetEnable(true);
    Service<IVibration>::Impl().Success();
    EXPECT_EQ(calls.back(), "success");
    // The service releases the haptics as it goes, while `calls` still exists.
    Scene::Clear();
}

TEST_F(AudioTest, TheDesktopHapticsOnlyLogAtDebugLevel) {
    std::vector<std::string> lines;
    Platform::Log::SetListener([&](Platform::Log::Level level, std::string_view text) {
        lines.push_back(fmt::format("{} {}", static_cast<int>(level), text));
    });
    // No haptics are set in this test, so the default one answers and its only effect is a single
    // line at debug level.
    Providers::Haptics().Play(Providers::HapticPreset::MediumImpact);
    EXPECT_EQ(lines, std::vector<std::string>{
                         fmt::format("{} Haptics: medium impact", static_cast<int>(Platform::Log::Level::Debug))});
}

}  // namespace
}  // namespace Brackwell::Runtime
