/*
 * Runs particle emitters and turns their live particles into quads. Each update first ages and
 * moves the particles, then walks the emission cycle, where Emitted works out how many are due for
 * a slice of time and Spawn fills in each one. Particles are stored either in world space or in
 * the emitter's, and SimulationToWorld bridges the two at draw time. Draw faces the quads to a
 * camera, while the UI variant flattens them into canvas vertices; both take their corners from
 * the same helper.
 */
#include "engine/world/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/MaterialLibrary.h"
#include "engine/world/MeshShape.h"
#include "engine/world/Registry.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Engine::World {

namespace {

/// However long a frame was, a cycle is never run through more often than this within it.
constexpr int MAX_CYCLES_A_STEP = 16;
/// A flipping particle seen edge-on keeps this share of its width, so it never vanishes into a line of no pixels.
constexpr float THINNEST_FLIP = 0.12f;
/// How dark the back of a flipping particle gets as it turns away.
constexpr float FLIP_SHADE = 0.35f;

// Picking the height evenly spreads directions evenly over the sphere, where an even pitch angle
// would crowd the poles. The rest of the unit length goes sideways: y = 0.6 leaves 0.8 across.
Vector3 RandomDirection(bool planar) {
    const float angle = Random::Range(0.0f, glm::two_pi<float>());
    if (planar) {
        return {std::cos(angle), std::sin(angle), 0};
    }
    const float y = Random::Range(-1.0f, 1.0f);
    const float across = std::sqrt(std::max(0.0f, 1 - y * y));
    return {across * std::cos(angle), y, across * std::sin(angle)};
}

/// A point on the ground plane (xz, or the x axis of a planar emitter) at `distance` from the centre.
Vector3 OnGround(float angle, float distance, bool planar) {
    if (planar) {
        return {distance * std::cos(angle), 0, 0};
    }
    return {distance * std::cos(angle), 0, distance * std::sin(angle)};
}

// Width over height: a confetti particle of size 0.1 is drawn 0.2 wide and 0.1 tall.
float Aspect(TextureShape shape) {
    return shape == TextureShape::Confetti ? 2.0f : 1.0f;
}

}  // namespace

void ParticleSystem::OnEnable() {
    Registry<ParticleSystem>::Add(*this);
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Registry<ParticleSystem>::Remove(*this);
}

void ParticleSystem::OnUpdate() {
    Simulate(Time::Delta());
}

// Calling this while playing leaves the cycle where it is; a stopped or finished system starts
// again from zero. Particles still alive are kept either way.
void ParticleSystem::Play() {
    if (!playing) {
        playing = true;
        cycleTime = 0;
    }
    // A negative limit would become a huge size in the cast, hence the clamp.
    particles.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Emit(int count) {
    for (int index = 0; index < count; ++index) {
        Spawn();
    }
}

void ParticleSystem::Simulate(float seconds) {
    const float step = seconds * simulationSpeed;
    if (step <= 0) {
        return;
    }
    // Clamped so that strong drag stops a particle instead of reversing it: drag 2 over a 0.6
    // second step would otherwise give -0.2.
    const float keep = std::max(0.0f, 1 - drag * step);
    for (size_t index = 0; index < particles.size();) {
        Particle& particle = particles[index];
        particle.age += step;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. The index stays put so that the moved particle is stepped too.
            particle = particles.back();
            particles.pop_back();
            continue;
        }
        particle.velocity = (particle.velocity + gravity * step) * keep;
        particle.position += particle.velocity * step;
        particle.rotation += particle.spin * step;
        particle.flip += particle.flipSpeed * step;
        ++index;
    }
    // Emission comes after the movement above, so new particles are first drawn at age zero, where
    // they spawned.
    if (!playing) {
        return;
    }
    if (duration <= 0) {
        // A cycle of no length has nowhere for a rate to spread: only bursts fire, once.
        for (const ParticleBurst& burst : bursts) {
            Emit(burst.count);
        }
        playing = false;
        return;
    }
    double from = cycleTime;
    double left = step;
    // A step may cross several cycle ends. With duration 1, 0.9 already run and a step of 0.3, it
    // emits for 0.9 to 1, then for 0 to 0.2, and leaves the cycle at 0.2. Time left over after the
    // last allowed pass is dropped.
    for (int cycle = 0; cycle < MAX_CYCLES_A_STEP && playing; ++cycle) {
        const double to = from + left;
        if (to < duration) {
            Emitted(from, to);
            cycleTime = to;
            return;
        }
        Emitted(from, duration);
        left = to - duration;
        from = 0;
        cycleTime = 0;
        if (!looping) {
            playing = false;
            // A finished one-shot reports its full duration until Play resets it.
            cycleTime = duration;
        }
    }
}

void ParticleSystem::Emitted(double from, double to) {
    // Counting from the start of the cycle keeps the total exact however the time is cut into frames.
    const bool end = to >= duration;
    // The particles due are the whole numbers passed: at rate 10, going from 0.25 to 0.45 counts
    // from 2 to 4 and emits two. The small addition keeps a product that rounds to just under a
    // whole number from being counted a slice late.
    const auto before = static_cast<int64_t>(std::floor(from * rate + 1e-6));
    const auto after = static_cast<int64_t>(std::floor(to * rate + 1e-6));
    int count = static_cast<int>(after - before);
    for (const ParticleBurst& burst : bursts) {
        // The slice excludes its end, so a burst on a frame boundary fires once, in the later
        // slice. The cycle's last slice includes it, or a burst timed exactly at `duration` would
        // never fire.
        if (burst.time >= from && (burst.time < to || (end && burst.time <= to))) {
            count += burst.count;
        }
    }
    Emit(count);
}

void ParticleSystem::Spawn() {
    // At the limit new particles are dropped, not queued for later.
    if (static_cast<int>(particles.size()) >= maxParticles) {
        return;
    }
    const bool planar = Planar();
    Vector3 position{0, 0, 0};
    Vector3 direction = UP;
    switch (shape) {
    case EmitterShape::Point:
        direction = RandomDirection(planar);
        break;
    case EmitterShape::Circle: {
        const float angle = Random::Range(0.0f, glm::two_pi<float>());
        direction = planar ? Vector3{std::cos(angle), std::sin(angle), 0} : OnGround(angle, 1, false);
        position = direction * radius;
        break;
    }
    case EmitterShape::Cone: {
        const float angle = Random::Range(0.0f, glm::two_pi<float>());
        // Even over the disc's area, not crowded at its centre.
        position = OnGround(angle, radius * std::sqrt(Random::Value()), planar);
        const float tilt = glm::radians(Random::Range(0.0f, coneAngle));
        // A planar cone is a fan: it leans left or right only.
        const float around =
            planar ? (Random::Value() < 0.5f ? 0 : glm::pi<float>()) : Random::Range(0.0f, glm::two_pi<float>());
        // Sine sideways and cosine up keep the direction at unit length, so the start speed holds
        // at any tilt: 30 degrees gives 0.5 across and 0.87 up.
        direction = OnGround(around, std::sin(tilt), planar) + UP * std::cos(tilt);
        break;
    }
    case EmitterShape::Box:
        position =
            Vector3{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), planar ? 0 : Random::Range(-0.5f, 0.5f)} *
            boxSize;
        break;
    }
    Particle& particle = particles.emplace_back();
    const float speed = startSpeed.Pick();
    if (space == SimulationSpace::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(position);
        // Only the rotation is applied, so scaling the emitter moves the start points but does not
        // change the speed.
        particle.velocity = transform.Rotation() * direction * speed;
    } else {
        particle.position = position;
        particle.velocity = direction * speed;
    }
    particle.rotation = startRotation.Pick();
    particle.spin = spin.Pick();
    // A random phase keeps the pieces of one burst from turning over in unison.
    particle.flip = Random::Value();
    particle.flipSpeed = flipSpeed.Pick();
    particle.size = startSize.Pick();
    particle.color = Lerp(startColor, startColorTo, Random::Value());
    if (!palette.empty()) {
        particle.color =
            particle.color * palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))];
    }
    // The floor keeps age divided by lifetime defined when the range yields zero or less.
    particle.lifetime = std::max(lifetime.Pick(), 1e-4f);
}

Matrix ParticleSystem::SimulationToWorld() const {
    return space == SimulationSpace::World ? Matrix(1) : GetTransform().LocalToWorld();
}

const Render::Texture& ParticleSystem::Texture() const {
    return image.empty() ? TextureCache::Shape(texture) : TextureCache::Image(image);
}

// At a flip of 0.25 turns the quad is edge-on: the cosine is 0, so the width falls to 0.12 of
// itself and the shade to 0.65. Without a flip speed both stay at 1.
void ParticleSystem::Corners(const Particle& particle, Vector2 extent, Vector2 (&corners)[4], float& shade) {
    shade = 1;
    float across = 1;
    if (particle.flipSpeed != 0) {
        const float facing = std::cos(particle.flip * glm::two_pi<float>());
        across = std::max(std::abs(facing), THINNEST_FLIP);
        shade = 1 - FLIP_SHADE * (1 - std::abs(facing));
    }
    const float radians = glm::radians(particle.rotation);
    const Vector2 x = Vector2{std::cos(radians), std::sin(radians)} * (0.5f * across * extent.x);
    const Vector2 y = Vector2{-std::sin(radians), std::cos(radians)} * (0.5f * extent.y);
    // The order is bottom left, top left, top right, bottom right before turning; Draw subtracts
    // corners by index and DrawCanvas pairs them with its UVs.
    corners[0] = -x - y;
    corners[1] = -x + y;
    corners[2] = x + y;
    corners[3] = x - y;
}

void ParticleSystem::Draw(Render::Renderer& renderer, const Camera& camera) const {
    if (particles.empty()) {
        return;
    }
    static const std::shared_ptr<SharedMesh> quad = MeshCache::Get({.kind = MeshKind::Quad});
    const Render::Mesh& mesh = quad->Gpu();
    const Render::Material& material = MaterialLibrary::Unlit(Texture());
    const Matrix toWorld = SimulationToWorld();
    const Matrix facing = glm::mat4_cast(camera.GetTransform().Rotation());
    const float aspect = Aspect(texture);
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * sizeOverLife.Evaluate(life);
        Vector2 corners[4];
        float shade = 1;
        Corners(particle, {size * aspect, size}, corners, shade);
        // The unit quad's x and y axes, turned and squashed as the corners are.
        Matrix local(1);
        local[0] = Vector4(corners[3] - corners[0], 0, 0);
        local[1] = Vector4(corners[1] - corners[0], 0, 0);
        const Vector3 centre = Vector3(toWorld * Vector4(particle.position, 1));
        // Only the centre passes through the simulation matrix, so a local emitter's turn and
        // scale move its particles without turning or resizing their quads.
        const Matrix world = glm::translate(Matrix(1), centre) * facing * local;
        Color color = particle.color * colorOverLife.Evaluate(life);
        color = {color.r * shade, color.g * shade, color.b * shade, color.a};
        renderer.DrawMesh(mesh, material, world, color);
    }
}

const std::vector<UIParticleSystem*>& UIParticleSystem::All() {
    return Registry<UIParticleSystem>::All();
}

void UIParticleSystem::OnEnable() {
    ParticleSystem::OnEnable();
    // Drawn by the UI, not by the world.
    Registry<ParticleSystem>::Remove(*this);
    Registry<UIParticleSystem>::Add(*this);
}

void UIParticleSystem::OnDisable() {
    // The base removes this from a list it already left in OnEnable, which does nothing.
    ParticleSystem::OnDisable();
    Registry<UIParticleSystem>::Remove(*this);
}

void UIParticleSystem::DrawCanvas(Render::Renderer& renderer, const Matrix& toCanvas) const {
    if (Particles().empty()) {
        return;
    }
    // Static to reuse its storage between calls; each call clears it first.
    static std::vector<Render::Vertex2D> vertices;
    vertices.clear();
    const Matrix toPixels = toCanvas * SimulationToWorld();
    const float aspect = Aspect(texture);
    constexpr Vector2 UVS[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const Particle& particle : Particles()) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * sizeOverLife.Evaluate(life);
        Vector2 corners[4];
        float shade = 1;
        Corners(particle, {size * aspect, size}, corners, shade);
        Color color = particle.color * colorOverLife.Evaluate(life);
        color = {color.r * shade, color.g * shade, color.b * shade, color.a};
        for (int corner = 0; corner < 4; ++corner) {
            // The corner is added before the matrix, so unlike in Draw a local emitter's scale and
            // turn also shape the quad.
            const Vector3 at = Vector3(toPixels * Vector4(particle.position + Vector3(corners[corner], 0), 1));
            vertices.push_back({Vector2(at), UVS[corner], color});
        }
    }
    renderer.DrawQuads({.texture = Texture()}, vertices);
}

}  // namespace Engine::World
