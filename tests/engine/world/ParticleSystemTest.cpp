/*
 * Drives a particle emitter by hand in fixed or long frames and checks how many particles it
 * emits, how long they live and where they start. The fixture seeds the shared random generator
 * and gives particles a life and a cap far beyond what the counting tests need, so that every
 * emitted particle is still there to count. Tests that care about death, the cap or randomness
 * override those values. Nothing calls Play in the fixture: a new system already emits when
 * simulated.
 */
#include "engine/world/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine::World {
namespace {

constexpr float FRAME = 1.0f / 60;

class ParticleSystemTest : public testing::Test {
protected:
    void SetUp() override {
        Random::Seed(7);
        system = &Scene::Create("Burst").AddComponent<ParticleSystem>();
        // The longest counting run is 300 frames, or 5 seconds, so nothing dies while it is being
        // counted.
        system->lifetime = {100, 100};
        system->maxParticles = 10000;
    }
    void TearDown() override { Scene::Clear(); }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            system->Simulate(FRAME);
        }
    }

    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitExactCountsOverSteppedFrames) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool looping;
        int frames;
        // A cycle lasts one second. 63 frames are 1.05 s, and 0.05 * 30 = 1.5 adds one whole
        // particle to the first 30; 205 frames are 3.417 s, and 0.417 * 30 = 12.5 adds 12. A burst
        // at time 1 still belongs to a one-shot cycle: 5 + 3 + 2 = 10.
        size_t expected;
    };
    // Frame counts keep clear of the cycle's edges, where a float's last bit would decide.
    const Case cases[] = {
        {"rate over a cycle and a bit", 30, {}, true, 63, 30 + 1},
        {"rate over three and a bit cycles", 30, {}, true, 205, 3 * 30 + 12},
        {"bursts at the start, the middle and the end", 0, {{0, 5}, {0.5f, 3}, {1, 2}}, false, 90, 10},
        {"bursts again each cycle", 0, {{0, 5}, {0.5f, 3}}, true, 140, 5 + 3 + 5 + 3 + 5},
        {"a one-shot rate stops after its cycle", 12, {{0.25f, 4}}, false, 300, 16},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Passing true also removes the living particles, which would otherwise count towards the
        // next case.
        system->Stop(true);
        system->rate = test.rate;
        system->bursts = test.bursts;
        system->looping = test.looping;
        system->Play();
        Run(test.frames);
        EXPECT_EQ(system->ParticleCount(), test.expected) << test.what;
        // Each run lasts longer than one cycle, so only the looping systems are still playing.
        EXPECT_EQ(system->IsPlaying(), test.looping) << test.what;
    }
}

TEST_F(ParticleSystemTest, OneLongFrameEmitsWhatManyShortOnesDo) {
    system->rate = 40;
    system->bursts = {{0.2f, 7}};
    // Speed scales the step: 1.25 * 2 = 2.5 seconds. Bursts fall at 0.2, 1.2 and 2.2, so 3 * 7 =
    // 21.
    system->simulationSpeed = 2;
    system->Simulate(1.25f);
    // 2.5 cycles: 100 from the rate and three bursts.
    EXPECT_EQ(system->ParticleCount(), 100u + 21u);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLivesAndNeverPassTheCap) {
    system->rate = 0;
    system->bursts = {{0, 50}};
    system->looping = false;
    system->lifetime = {0.5f, 0.5f};
    // Below the burst of 50. The surplus is dropped and not held back, as the count of 0 after the
    // first ones die shows.
    system->maxParticles = 20;
    Run(1);
    EXPECT_EQ(system->ParticleCount(), 20u);
    // A life of 0.5 s is 30 frames. At frame 29 all are alive, and at frame 31 all are gone; the
    // edge itself is avoided.
    Run(28);
    EXPECT_EQ(system->ParticleCount(), 20u);
    Run(2);
    EXPECT_EQ(system->ParticleCount(), 0u);
    // Still in its one cycle, which may have more to emit.
    EXPECT_TRUE(system->IsAlive());
    // Frame 61 is past the one-second cycle, with no particles left.
    Run(30);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    system->shape = EmitterShape::Cone;
    system->startSpeed = {1, 4};
    system->startSize = {0.1f, 0.3f};
    system->palette = {Color::Hex(0xFFC93C), Color::Hex(0xF5515F), Color::Hex(0x3E8BFF)};
    system->gravity = {0, -9.8f, 0};
    system->drag = 0.5f;
    auto run = [&] {
        // Seeded again in each run, before anything is emitted, so both draw the same random
        // numbers.
        Random::Seed(42);
        system->Stop(true);
        system->Play();
        Run(30);
        // Returned by value, so the first result survives the second run's Stop.
        return system->Particles();
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), 5u);
    for (size_t index = 0; index < first.size(); ++index) {
        EXPECT_EQ(first[index].position, second[index].position);
        EXPECT_EQ(first[index].size, second[index].size);
        EXPECT_EQ(first[index].color, second[index].color);
    }
    EXPECT_NE(first[0].position, first[1].position);
    // Gravity has bent every particle's flight downwards.
    for (const Particle& particle : first) {
        // The fastest start is 4 units a second, and a particle going straight up at that speed
        // has since been slowed by gravity and drag.
        EXPECT_LT(particle.velocity.y, 4);
    }
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimParticlesAboutTheEmittersUp) {
    system->rate = 0;
    system->looping = false;
    system->startSpeed = {1, 1};
    system->radius = 2;
    system->coneAngle = 30;
    system->GetTransform().SetPosition({10, 0, 0});
    // The upward part of a unit velocity is the cosine of its angle from up, so within 30 degrees
    // it is at least about 0.866. The small allowance covers rounding.
    const float cone = std::cos(glm::radians(30.0f)) - 1e-4f;
    system->shape = EmitterShape::Cone;
    // Emits at once without moving the clock, so positions and velocities are still those of
    // birth.
    system->Emit(200);
    for (const Particle& particle : system->Particles()) {
        EXPECT_GE(glm::normalize(particle.velocity).y, cone);
        EXPECT_LE(glm::length(particle.position - Vector3{10, 0, 0}), 2 + 1e-4f);
    }
    // Otherwise the cone's particles would be held to the circle's rules below.
    system->Clear();
    system->shape = EmitterShape::Circle;
    system->Emit(50);
    for (const Particle& particle : system->Particles()) {
        // The circle emits from its rim, not its inside, and sideways only.
        EXPECT_NEAR(glm::length(particle.position - Vector3{10, 0, 0}), 2, 1e-4f);
        EXPECT_NEAR(particle.velocity.y, 0, 1e-5f);
    }
}

}  // namespace
}  // namespace Engine::World
