#pragma once

#include "engine/records/Json.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/world/Curve.h"
#include "engine/world/TextureCache.h"

#include <string>
#include <vector>

namespace Engine::World {

class Camera;

/// Where particles start and which way they fly, about the emitter's up (+y).
enum class EmitterShape {
    /// From the centre, in any direction.
    Point,
    /// From a ring of `radius` in the emitter's ground plane (its xy plane for UI particles), outwards.
    Circle,
    /// From a disc of `radius` in the ground plane, within `coneAngle` of up.
    Cone,
    /// From anywhere inside `boxSize`, straight up.
    Box,
};
DESCRIBE_ENUM(EmitterShape, Point, Circle, Cone, Box)

enum class SimulationSpace {
    /// Particles stay where they were emitted when the emitter moves.
    World,
    /// Particles move with the emitter.
    Local,
};
DESCRIBE_ENUM(SimulationSpace, World, Local)

struct ParticleBurst {
    /// Seconds into each cycle.
    float time = 0;
    int count = 10;

    DESCRIBE(ParticleBurst, (), (time, count))
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    /// Degrees about the view axis, and its speed.
    float rotation = 0;
    float spin = 0;
    /// Confetti turning over: the phase in turns, and turns a second.
    float flip = 0;
    float flipSpeed = 0;
    float size = 1;
    Color color;
    float age = 0;
    float lifetime = 1;
};

/// Emits, moves and draws small textured quads: bursts for a board clear, confetti for a win. The simulation runs
/// on scaled time in the object's update, picks every random value from the engine's generator, and never grows its
/// storage past `maxParticles`.
///
/// A cycle lasts `duration`; bursts fire at their times in each cycle, and `rate` emits evenly through it. A looping
/// system starts a new cycle at the end of one; a one-shot system stops emitting and ends when its last particle dies.
class ParticleSystem : public Component {
public:
    void Play();
    /// Stops emitting; live particles run out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    /// Emits now, whatever the cycle.
    void Emit(int count);
    /// Advances by `seconds` of the system's own time (before `simulationSpeed`).
    void Simulate(float seconds);

    bool IsPlaying() const { return playing; }
    /// Playing, or with particles left.
    bool IsAlive() const { return playing || !particles.empty(); }
    size_t ParticleCount() const { return particles.size(); }
    const std::vector<Particle>& Particles() const { return particles; }
    /// How much of the current cycle has run, in seconds.
    float CycleTime() const { return static_cast<float>(cycleTime); }

    /// Adds the particles to `camera`'s scene pass, facing it.
    void Draw(Render::Renderer& renderer, const Camera& camera) const;

    float duration = 1;
    bool looping = true;
    bool playOnEnable = true;
    float simulationSpeed = 1;
    int maxParticles = 200;
    /// Particles a second through each cycle.
    float rate = 10;
    std::vector<ParticleBurst> bursts;

    FloatRange lifetime{1, 1};
    FloatRange startSpeed{1, 1};
    FloatRange startSize{0.1f, 0.1f};
    FloatRange startRotation{0, 0};
    FloatRange spin{0, 0};
    /// Turns a second; above zero, particles turn over like paper, which gives confetti its flutter.
    FloatRange flipSpeed{0, 0};
    /// Mixed between the two at random.
    Color startColor = WHITE;
    Color startColorTo = WHITE;
    /// When not empty, each particle takes one of these at random, times the start colour.
    std::vector<Color> palette;
    /// Units a second squared, in world space (or the emitter's, simulating locally).
    Vector3 gravity{0, 0, 0};
    /// The share of speed lost each second, so confetti drifts once its burst is spent.
    float drag = 0;
    /// Over each particle's life, 0 to 1.
    Curve sizeOverLife;
    Gradient colorOverLife;

    EmitterShape shape = EmitterShape::Point;
    float radius = 0.5f;
    float coneAngle = 25;
    Vector3 boxSize{1, 1, 1};
    SimulationSpace space = SimulationSpace::World;

    TextureShape texture = TextureShape::SoftCircle;
    /// An image asset's key, drawn in place of `texture` when set.
    std::string image;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Particles of the UI live in its plane.
    virtual bool Planar() const { return false; }
    /// The world from the space particles are stored in.
    Matrix SimulationToWorld() const;
    const Render::Texture& Texture() const;
    /// A particle's quad corners in its own plane around its centre, `extent` wide and tall before it is turned and,
    /// when it flips, squashed; `shade` darkens it as it turns away.
    static void Corners(const Particle& particle, Vector2 extent, Vector2 (&corners)[4], float& shade);

private:
    void Spawn();
    void Emitted(double from, double to);

    std::vector<Particle> particles;
    bool playing = false;
    double cycleTime = 0;  // double, so that a frame ends exactly where the next begins

    DESCRIBE(ParticleSystem, (),
             (duration, looping, playOnEnable, simulationSpeed, maxParticles, rate, bursts, lifetime, startSpeed,
              startSize, startRotation, spin, flipSpeed, startColor, startColorTo, palette, gravity, drag, sizeOverLife,
              colorOverLife, shape, radius, coneAngle, boxSize, space, texture, image))
};

/// Particles on a UI canvas: the same system, simulating in its object's plane (x and y) where units are canvas
/// pixels, drawn by the UI through `DrawCanvas` in its canvas pass rather than by the world draw.
class UIParticleSystem : public ParticleSystem {
public:
    /// Draws into the current canvas pass; `toCanvas` maps the particles' world space to canvas pixels.
    void DrawCanvas(Render::Renderer& renderer, const Matrix& toCanvas) const;

    /// Every enabled one, for the UI draw.
    static const std::vector<UIParticleSystem*>& All();

protected:
    bool Planar() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBE(UIParticleSystem, (ParticleSystem), ())
};

}  // namespace Engine::World
