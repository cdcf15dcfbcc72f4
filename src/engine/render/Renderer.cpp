#include "engine/render/Renderer.h"

#include "engine/render/GlMesh.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Engine::Render {

namespace {

/// How far a shadow moves away from the light, as a share of its radius.
constexpr float SHADOW_SHIFT = 0.18f;
/// Lifts shadows off the plane they lie on, as a share of their radius, so the plane cannot hide them.
constexpr float SHADOW_LIFT = 0.01f;
constexpr int SHADOW_TEXTURE_SIZE = 64;
/// Floats an instance: the world matrix's 16, then the tint's 4.
constexpr int INSTANCE_FLOATS = 20;
/// How long a frame waits for the one before it to be drawn, at most: a second.
constexpr GLuint64 FRAME_WAIT_NANOSECONDS = 1'000'000'000;

constexpr const char* MESH_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aWorld;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aWorld) * aNormal;
    vUv = aUv;
    vColor = aColor * aTint;
    gl_Position = uViewProjection * world;
}
)";

// Colours are sRGB throughout: the look is flat cartoon colour, not physical light.
constexpr const char* MESH_FRAGMENT = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uBase;
uniform bool uLit;
uniform float uEmission;
uniform float uRim;
uniform float uHighlight;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
    vec4 color = uBase * vColor;
    vec4 albedo = texture(uTexture, vUv) * vec4(color.rgb * color.a, color.a);
    if (!uLit) {
        fragColor = albedo;
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vWorld);
    // Wrapped diffuse keeps the terminator soft; the hemisphere tint colours what the light misses.
    float diffuse = max((dot(n, uToLight) + 0.35) / 1.35, 0.0);
    vec3 light = uAmbient + mix(uGround, uSky, n.y * 0.5 + 0.5) + uLightColor * diffuse;
    vec3 rgb = albedo.rgb * mix(light, vec3(1.0), uEmission);
    float highlight = pow(max(dot(n, normalize(uToLight + v)), 0.0), 12.0) * uHighlight;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * uRim;
    rgb += (uLightColor * highlight + vec3(rim)) * albedo.a;
    fragColor = vec4(min(rgb, vec3(albedo.a)), albedo.a);
}
)";

constexpr const char* CANVAS_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in float aKind;
uniform mat4 uCanvas;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec2 vCanvas;
out float vKind;
void main() {
    vUv = aUv;
    vKind = aKind;
    vColor = aColor;
    vOutline = aOutline;
    vCanvas = aPosition;
    gl_Position = uCanvas * vec4(aPosition, 0.0, 1.0);
}
)";

// The canvas draws with one of three programs, the cheapest that a batch's contents allow: a software rasteriser runs
// every branch of a shader for every pixel, so plain colour and text alone skip the picture and glyph reads they do
// not need. Each computes what the whole program would for the same pixel.
constexpr const char* CANVAS_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec2 vCanvas;
in float vKind;
uniform sampler2D uTexture;
uniform sampler2D uGlyphs;
uniform int uEffect;
uniform vec4 uTint;
uniform float uShine;
uniform float uShineWidth;
uniform vec4 uBounds;
out vec4 fragColor;
float Band() {
    vec2 across = (vCanvas - uBounds.xy) / max(uBounds.zw, vec2(1.0));
    float centre = mix(-0.35, 1.35, uShine);
    return 1.0 - smoothstep(0.0, uShineWidth, abs(across.x + across.y * 0.35 - 0.175 - centre));
}
void main() {
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
    // Sampled before any branch, where the derivatives that choose its mipmap are defined.
    vec4 picture = texture(uTexture, vUv);
    if (vKind > 0.5 && vKind < 1.5) {
        vec2 coverage = textureLod(uGlyphs, vUv, 0.0).rg;
        vec4 face = color * coverage.r;
        vec4 outline = vec4(vOutline.rgb * vOutline.a, vOutline.a) * vColor.a * coverage.g;
        if (uEffect == 3) {
            // The band whitens the faces and lifts the outline, so it reads on light and dark letters alike.
            float band = Band();
            face.rgb = min(face.rgb + vec3(0.85 * band) * face.a, vec3(face.a));
            outline.rgb = min(outline.rgb + vec3(0.4 * band) * outline.a, vec3(outline.a));
        }
        fragColor = face + outline * (1.0 - face.a);
        return;
    }
    vec4 texel = (vKind < 0.5 ? picture : vec4(1.0)) * color;
    if (uEffect == 1) {
        texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
    } else if (uEffect == 2) {
        texel.rgb = mix(texel.rgb, uTint.rgb * texel.a, uTint.a);
    } else if (uEffect == 3) {
        texel.rgb = min(texel.rgb + vec3(0.55 * Band()) * texel.a, vec3(texel.a));
    }
    fragColor = texel;
}
)";

/// Plain colour without an effect.
constexpr const char* PLAIN_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

/// Text without a shine.
constexpr const char* TEXT_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
    vec2 coverage = textureLod(uGlyphs, vUv, 0.0).rg;
    vec4 face = color * coverage.r;
    vec4 outline = vec4(vOutline.rgb * vOutline.a, vOutline.a) * vColor.a * coverage.g;
    fragColor = face + outline * (1.0 - face.a);
}
)";

/// Throws what the driver says of `name` when `done` is false, after deleting it.
void Check(GLint done, GLuint name, std::string_view what, auto getLog, auto destroy) {
    if (done) {
        return;
    }
    std::string log(1024, '\0');
    GLsizei length = 0;
    getLog(name, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(static_cast<size_t>(length));
    destroy(name);
    throw std::runtime_error(fmt::format("{}: {}", what, log));
}

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Check(compiled, shader, "a shader does not compile", glGetShaderInfoLog, glDeleteShader);
    return shader;
}

GLuint Link(const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    Check(linked, program, "a shader program does not link", glGetProgramInfoLog, glDeleteProgram);
    return program;
}

/// A linked program and where its uniforms are.
struct Program {
    GLuint name = 0;
    std::unordered_map<std::string, GLint> uniforms;

    Program(const char* vertex, const char* fragment) : name(Link(vertex, fragment)) {}
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    GLint operator[](const std::string& uniform) {
        auto found = uniforms.find(uniform);
        if (found == uniforms.end()) {
            found = uniforms.emplace(uniform, glGetUniformLocation(name, uniform.c_str())).first;
        }
        return found->second;
    }
};

void SetColor3(GLint location, Color color) {
    glUniform3f(location, color.r, color.g, color.b);
}

/// Adds the time until it goes to `seconds`: put around a stretch of GL calls.
class GlTimer {
public:
    explicit GlTimer(double& seconds) : seconds(seconds), start(std::chrono::steady_clock::now()) {}
    GlTimer(const GlTimer&) = delete;
    ~GlTimer() { seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    double& seconds;
    std::chrono::steady_clock::time_point start;
};

/// One mesh and one material of a pass, which its instances name by index. Holds its own copies, so a caller's may
/// go before the pass is drawn.
struct MeshSet {
    Mesh mesh;
    Material material;
    bool transparent = false;
    /// Its instances, in the order they were given, once the pass is flushed.
    size_t first = 0;
    size_t count = 0;
    /// The depth of its nearest opaque instance.
    float nearest = 0;
};

/// Instances in a row of one set, as one call draws them.
struct Run {
    const MeshSet* set;
    size_t first;
    size_t count;
};

/// The depth order that an opaque set had in the last scene pass that drew it: positions among its instances, in the
/// order they were given. A set whose things keep their order from the camera is then not sorted again.
struct KeptOrder {
    const void* mesh;
    const void* material;
    std::vector<uint32_t> positions;
    bool used;
};

/// What a 2D vertex is part of, which the canvas shader reads per vertex so that one call can draw all three.
enum class VertexKind : uint8_t {
    /// Sampled from the batch's picture.
    Picture,
    /// Glyph coverage from the batch's glyph page.
    Text,
    /// The vertex colour alone.
    Plain,
};

/// The outline colour travels with the vertices, so that labels of different outlines still share one call.
struct CanvasVertex {
    Vector2 position;
    Vector2 uv;
    uint8_t color[4];
    uint8_t outline[4];
    VertexKind kind;
};

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(Clamp01(value) * 255));
}

void ToBytes(Color color, uint8_t (&bytes)[4]) {
    for (int channel = 0; channel < 4; ++channel) {
        bytes[channel] = ToByte(channel == 0 ? color.r : channel == 1 ? color.g : channel == 2 ? color.b : color.a);
    }
}

/// Reaches the shader with no alpha.
bool Transparent(Color color) {
    return ToByte(color.a) == 0;
}

/// Plain colour without an effect, which draws with a program of its own.
bool IsPlain(const Brush& brush) {
    return !brush.texture.Valid() && brush.effect == Effect::None;
}

/// Draws in a row that one call can take. Text is drawn from its own texture unit and ignores the effect, so it
/// joins pictures and coloured effects; those share the effect, and pictures the texture. Plain colour without an
/// effect keeps to calls of its own, which need no texture. A shine spans the bounds of what it is drawn over, so it
/// takes a call of its own, and so does a text with a shine across it.
struct CanvasBatch {
    /// The pictures' texture, and the glyph page; either may be unset while nothing in the batch needs it.
    Texture picture;
    Texture glyphs;
    /// Whether a picture or plain colour has set the effect, its tint and its shine.
    bool painted = false;
    Effect effect = Effect::None;
    Color tint = TRANSPARENT;
    float shine = 0;
    float shineWidth = 0.14f;
    /// A text's own call, with the shine across it.
    bool shiningText = false;
    std::optional<Rect> clip;
    /// Holds plain colour without an effect alone.
    bool plain = false;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    Rect bounds{Vector2{std::numeric_limits<float>::max()}, Vector2{std::numeric_limits<float>::lowest()}};

    bool Takes(const Brush& brush) const {
        if (brush.clip != clip || IsPlain(brush) != plain || brush.effect == Effect::Shine ||
            (painted && effect == Effect::Shine) || shiningText) {
            return false;
        }
        if (brush.effect == Effect::Text) {
            return !brush.shineText && (!glyphs.Valid() || glyphs == brush.texture);
        }
        if (painted &&
            (brush.effect != effect || brush.tint != tint || brush.shine != shine || brush.shineWidth != shineWidth)) {
            return false;
        }
        return !brush.texture.Valid() || !picture.Valid() || picture == brush.texture;
    }

    void Add(const Brush& brush) {
        if (brush.effect == Effect::Text) {
            glyphs = brush.texture;
            if (brush.shineText) {
                // Nothing else joins this call, so the effect serves the text alone.
                shiningText = true;
                effect = Effect::Shine;
                shine = brush.shine;
                shineWidth = brush.shineWidth;
            }
            return;
        }
        painted = true;
        effect = brush.effect;
        tint = brush.tint;
        shine = brush.shine;
        shineWidth = brush.shineWidth;
        if (brush.texture.Valid()) {
            picture = brush.texture;
        }
    }
};

/// A blurred disc, dark in the middle and fading to nothing at the rim.
Texture ShadowTexture() {
    Image image({SHADOW_TEXTURE_SIZE, SHADOW_TEXTURE_SIZE});
    float half = SHADOW_TEXTURE_SIZE * 0.5f;
    for (int y = 0; y < SHADOW_TEXTURE_SIZE; ++y) {
        for (int x = 0; x < SHADOW_TEXTURE_SIZE; ++x) {
            float distance = glm::length(Vector2{x + 0.5f - half, y + 0.5f - half}) / half;
            float alpha = Clamp01(1 - distance);
            image.SetPixel(x, y, {0, 0, 0, alpha * alpha * (3 - 2 * alpha)});
        }
    }
    return Texture(image);
}

MeshData ShadowQuad() {
    MeshData quad;
    quad.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    quad.normals.assign(4, UP);
    quad.uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    return quad;
}

}  // namespace

Camera Camera::Perspective(Vector3 eye, Vector3 target, float fovDegrees, float aspect, float near, float far) {
    return {glm::lookAt(eye, target, UP), glm::perspective(glm::radians(fovDegrees), aspect, near, far)};
}

Camera Camera::Orthographic(Vector3 eye, Vector3 target, float height, float aspect, float near, float far) {
    float halfHeight = height * 0.5f;
    float halfWidth = halfHeight * aspect;
    return {glm::lookAt(eye, target, UP), glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, near, far)};
}

Vector3 Camera::Position() const {
    return Vector3(glm::inverse(view)[3]);
}

struct Renderer::State {
    enum class Pass { None, Scene, Canvas };

    Program meshProgram{MESH_VERTEX, MESH_FRAGMENT};
    Program canvasProgram{CANVAS_VERTEX, CANVAS_FRAGMENT};
    Program plainProgram{CANVAS_VERTEX, PLAIN_FRAGMENT};
    Program textProgram{CANVAS_VERTEX, TEXT_FRAGMENT};
    GLuint instanceBuffer = 0;
    GLuint canvasArray = 0;
    GLuint canvasVertices = 0;
    GLuint canvasIndices = 0;
    Texture white{Vector2Int{1, 1}, std::array<uint8_t, 4>{255, 255, 255, 255}, {.mipmaps = false}};
    Mesh shadowMesh{ShadowQuad()};
    Material shadowMaterial{{.texture = ShadowTexture(), .lit = false, .transparent = true}};

    Pass pass = Pass::None;
    Vector2Int targetSize{0, 0};
    /// Marks the end of the last frame's commands. A frame that ends waits for the one before it, so a driver that
    /// queues without bound (a software one, with no display to pace it) holds two frames' worth of work at most.
    GLsync previousFrame = nullptr;
    FrameStats stats;

    Camera camera;
    Lighting lighting;
    std::vector<MeshSet> sets;
    /// The set that was drawn last, which the next draw most likely shares.
    size_t lastSet = 0;
    /// The pass's instances in the order given, and the set of each.
    std::vector<MeshInstance> drawn;
    std::vector<uint32_t> setOf;
    std::vector<MeshInstance> shadows;
    // Kept from frame to frame, so that a frame allocates nothing once they have grown.
    std::vector<KeptOrder> keptOrders;
    std::vector<uint32_t> bySet;
    std::vector<float> depths;
    std::vector<uint32_t> opaqueSets;
    std::vector<uint32_t> transparentOrder;
    std::vector<Run> runs;
    std::vector<float> instanceData;

    Vector2 canvasSize{1, 1};
    std::vector<CanvasVertex> canvasVertexData;
    std::vector<uint32_t> canvasIndexData;
    std::vector<CanvasBatch> batches;

    State() {
        glGenBuffers(1, &instanceBuffer);
        glGenVertexArrays(1, &canvasArray);
        glGenBuffers(1, &canvasVertices);
        glGenBuffers(1, &canvasIndices);
        glBindVertexArray(canvasArray);
        glBindBuffer(GL_ARRAY_BUFFER, canvasVertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, canvasIndices);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                              reinterpret_cast<void*>(offsetof(CanvasVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                              reinterpret_cast<void*>(offsetof(CanvasVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CanvasVertex),
                              reinterpret_cast<void*>(offsetof(CanvasVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CanvasVertex),
                              reinterpret_cast<void*>(offsetof(CanvasVertex, outline)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 1, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(CanvasVertex),
                              reinterpret_cast<void*>(offsetof(CanvasVertex, kind)));
        glBindVertexArray(0);
    }
    State(const State&) = delete;
    ~State() {
        if (previousFrame != nullptr) {
            glDeleteSync(previousFrame);
        }
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteVertexArrays(1, &canvasArray);
        glDeleteBuffers(1, &canvasVertices);
        glDeleteBuffers(1, &canvasIndices);
    }

    void Flush() {
        if (pass == Pass::Scene) {
            FlushScene();
        } else if (pass == Pass::Canvas) {
            FlushCanvas();
        }
        pass = Pass::None;
    }

    uint32_t SetOf(const Mesh& mesh, const Material& material) {
        const auto same = [&](const MeshSet& set) {
            return set.mesh.Id() == mesh.Id() && set.material.Id() == material.Id();
        };
        if (lastSet < sets.size() && same(sets[lastSet])) {
            return static_cast<uint32_t>(lastSet);
        }
        auto found = std::find_if(sets.begin(), sets.end(), same);
        if (found == sets.end()) {
            found = sets.insert(sets.end(), {mesh, material, material.Properties().transparent});
        }
        lastSet = static_cast<size_t>(found - sets.begin());
        return static_cast<uint32_t>(lastSet);
    }

    /// The kept depth order of an opaque set, brought up to date: nearest first, and in the order given where two
    /// lie at one depth.
    const std::vector<uint32_t>& DepthOrder(const MeshSet& set) {
        auto kept = std::find_if(keptOrders.begin(), keptOrders.end(), [&](const KeptOrder& order) {
            return order.mesh == set.mesh.Id() && order.material == set.material.Id();
        });
        if (kept == keptOrders.end()) {
            kept = keptOrders.insert(keptOrders.end(), {set.mesh.Id(), set.material.Id(), {}, false});
        }
        kept->used = true;
        std::vector<uint32_t>& positions = kept->positions;
        if (positions.size() != set.count) {
            positions.resize(set.count);
            std::iota(positions.begin(), positions.end(), 0U);
        }
        const uint32_t* instances = bySet.data() + set.first;
        const auto nearer = [&](uint32_t a, uint32_t b) {
            const float depthA = depths[instances[a]];
            const float depthB = depths[instances[b]];
            return depthA != depthB ? depthA < depthB : a < b;
        };
        if (!std::is_sorted(positions.begin(), positions.end(), nearer)) {
            std::sort(positions.begin(), positions.end(), nearer);
        }
        return positions;
    }

    void Put(const MeshInstance& instance, float*& to) {
        to = std::copy_n(glm::value_ptr(instance.world), 16, to);
        *to++ = instance.tint.r;
        *to++ = instance.tint.g;
        *to++ = instance.tint.b;
        *to++ = instance.tint.a;
    }

    void FlushScene() {
        // Each set's instances in the order given, and how far each instance lies from the camera.
        for (MeshSet& set : sets) {
            set.count = 0;
        }
        for (uint32_t set : setOf) {
            ++sets[set].count;
        }
        size_t start = 0;
        for (MeshSet& set : sets) {
            set.first = start;
            start += set.count;
            set.count = 0;
        }
        bySet.resize(drawn.size());
        depths.resize(drawn.size());
        for (size_t index = 0; index < drawn.size(); ++index) {
            MeshSet& set = sets[setOf[index]];
            bySet[set.first + set.count++] = static_cast<uint32_t>(index);
            depths[index] = (camera.view * drawn[index].world[3]).z;
        }

        // Opaque: one run per set, nearest first, and the runs by their nearest instance.
        instanceData.resize((drawn.size() + shadows.size()) * INSTANCE_FLOATS);
        float* to = instanceData.data();
        runs.clear();
        opaqueSets.clear();
        transparentOrder.clear();
        for (uint32_t index = 0; index < sets.size(); ++index) {
            if (!sets[index].transparent) {
                opaqueSets.push_back(index);
            }
        }
        for (uint32_t index : opaqueSets) {
            MeshSet& set = sets[index];
            const std::vector<uint32_t>& order = DepthOrder(set);
            set.nearest = depths[bySet[set.first + order.front()]];
            for (uint32_t position : order) {
                Put(drawn[bySet[set.first + position]], to);
            }
        }
        // The sets' instances went in by set, in the order of `sets`; the runs draw them nearest set first.
        {
            size_t first = 0;
            for (uint32_t index : opaqueSets) {
                runs.push_back({&sets[index], first, sets[index].count});
                first += sets[index].count;
            }
            std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
                if (a.set->nearest != b.set->nearest) {
                    return a.set->nearest < b.set->nearest;
                }
                return a.set->mesh.Id() != b.set->mesh.Id() ? a.set->mesh.Id() < b.set->mesh.Id()
                                                            : a.set->material.Id() < b.set->material.Id();
            });
        }
        const size_t opaqueRuns = runs.size();
        const size_t shadowStart = static_cast<size_t>(to - instanceData.data()) / INSTANCE_FLOATS;
        for (const MeshInstance& shadow : shadows) {
            Put(shadow, to);
        }
        // Transparent: farthest first, and in the order given where two lie at one depth.
        for (uint32_t index = 0; index < drawn.size(); ++index) {
            if (sets[setOf[index]].transparent) {
                transparentOrder.push_back(index);
            }
        }
        std::sort(transparentOrder.begin(), transparentOrder.end(),
                  [&](uint32_t a, uint32_t b) { return depths[a] != depths[b] ? depths[a] > depths[b] : a < b; });
        size_t next = shadowStart + shadows.size();
        for (uint32_t index : transparentOrder) {
            Put(drawn[index], to);
            const MeshSet* set = &sets[setOf[index]];
            if (runs.size() > opaqueRuns && runs.back().set == set) {
                ++runs.back().count;
            } else {
                runs.push_back({set, next, 1});
            }
            ++next;
        }

        const GlTimer timer(stats.glSeconds);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)), instanceData.data(),
                     GL_STREAM_DRAW);

        UseMeshProgram();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        for (size_t index = 0; index < runs.size(); ++index) {
            const Run& run = runs[index];
            if (index == opaqueRuns && !shadows.empty()) {
                DrawRun(shadowMesh, shadowMaterial, shadowStart, shadows.size(), true);
            }
            DrawRun(run.set->mesh, run.set->material, run.first, run.count, false);
        }
        if (runs.size() == opaqueRuns && !shadows.empty()) {
            DrawRun(shadowMesh, shadowMaterial, shadowStart, shadows.size(), true);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        ClearScene();
    }

    /// Drops the pass's instances and its sets, whose meshes and materials must not outlive the frame.
    void ClearScene() {
        sets.clear();
        drawn.clear();
        setOf.clear();
        shadows.clear();
    }

    void UseMeshProgram() {
        Program& program = meshProgram;
        glUseProgram(program.name);
        Matrix viewProjection = camera.projection * camera.view;
        glUniformMatrix4fv(program["uViewProjection"], 1, GL_FALSE, glm::value_ptr(viewProjection));
        Vector3 toLight = -Normalized(lighting.direction);
        glUniform3f(program["uToLight"], toLight.x, toLight.y, toLight.z);
        SetColor3(program["uLightColor"], lighting.color);
        SetColor3(program["uAmbient"], lighting.ambient);
        SetColor3(program["uSky"], lighting.sky);
        SetColor3(program["uGround"], lighting.ground);
        Vector3 eye = camera.Position();
        glUniform3f(program["uEye"], eye.x, eye.y, eye.z);
        glUniform1i(program["uTexture"], 0);
    }

    void DrawRun(const Mesh& mesh, const Material& materialHandle, size_t first, size_t count, bool isShadow) {
        const Mesh::Gpu& buffers = mesh.Buffers();
        const MaterialProperties& material = materialHandle.Properties();
        Program& program = meshProgram;
        Color base = material.baseColor;
        glUniform4f(program["uBase"], base.r, base.g, base.b, base.a);
        glUniform1i(program["uLit"], material.lit);
        glUniform1f(program["uEmission"], material.emission);
        glUniform1f(program["uRim"], material.rim);
        glUniform1f(program["uHighlight"], material.highlight);
        glActiveTexture(GL_TEXTURE0);
        (material.texture.Valid() ? material.texture : white).Bind();
        if (material.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        if (isShadow) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1, -1);
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
        }

        glBindVertexArray(buffers.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        size_t stride = INSTANCE_FLOATS * sizeof(float);
        size_t offset = first * stride;
        for (GLuint column = 0; column < 5; ++column) {
            GLuint location = MESH_WORLD + column;
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                                  reinterpret_cast<void*>(offset + column * 4 * sizeof(float)));
            glVertexAttribDivisor(location, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(buffers.indexCount),
                                buffers.shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
        glBindVertexArray(0);
        ++stats.drawCalls;
        stats.instances += static_cast<int>(count);
        stats.triangles += buffers.indexCount / 3 * count;
    }

    void Add(const Brush& brush, std::span<const Vertex2D> vertices, auto&& indices, size_t indexCount) {
        if (pass != Pass::Canvas) {
            throw std::logic_error("2D drawing needs BeginCanvas first");
        }
        for (size_t index = 0; index < indexCount; ++index) {
            if (indices(index) >= vertices.size()) {
                throw std::out_of_range("a 2D index points past its vertices");
            }
        }
        // Whatever the brush, no program draws where the vertex colour is transparent, so a run transparent at every
        // corner (an invisible area that takes taps, say) is left out: it costs no fill and splits no call.
        if (std::all_of(vertices.begin(), vertices.end(),
                        [](const Vertex2D& vertex) { return Transparent(vertex.color); })) {
            return;
        }
        if (batches.empty() || !batches.back().Takes(brush)) {
            batches.push_back({.clip = brush.clip, .plain = IsPlain(brush), .firstIndex = canvasIndexData.size()});
        }
        CanvasBatch& batch = batches.back();
        batch.Add(brush);
        const VertexKind kind = brush.effect == Effect::Text ? VertexKind::Text
                                : brush.texture.Valid()      ? VertexKind::Picture
                                                             : VertexKind::Plain;
        auto base = static_cast<uint32_t>(canvasVertexData.size());
        for (const Vertex2D& vertex : vertices) {
            CanvasVertex& stored = canvasVertexData.emplace_back();
            stored.position = vertex.position;
            // Plain colour reads one texel of whatever picture the batch samples, which costs least.
            stored.uv = kind == VertexKind::Plain ? Vector2{0, 0} : vertex.uv;
            ToBytes(vertex.color, stored.color);
            ToBytes(brush.outline, stored.outline);
            stored.kind = kind;
            batch.bounds.min = glm::min(batch.bounds.min, vertex.position);
            batch.bounds.max = glm::max(batch.bounds.max, vertex.position);
        }
        for (size_t index = 0; index < indexCount; ++index) {
            canvasIndexData.push_back(base + indices(index));
        }
        batch.indexCount += indexCount;
    }

    void FlushCanvas() {
        if (batches.empty()) {
            return;
        }
        const GlTimer timer(stats.glSeconds);
        glBindVertexArray(canvasArray);
        glBindBuffer(GL_ARRAY_BUFFER, canvasVertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvasVertexData.size() * sizeof(CanvasVertex)),
                     canvasVertexData.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvasIndexData.size() * sizeof(uint32_t)),
                     canvasIndexData.data(), GL_STREAM_DRAW);
        // Canvas pixels from the top left map onto the whole target.
        const Matrix projection = glm::orthoLH_NO(0.0f, canvasSize.x, canvasSize.y, 0.0f, -1.0f, 1.0f);
        for (Program* program : {&canvasProgram, &plainProgram, &textProgram}) {
            glUseProgram(program->name);
            glUniformMatrix4fv((*program)["uCanvas"], 1, GL_FALSE, glm::value_ptr(projection));
            glUniform1i((*program)["uTexture"], 0);
            glUniform1i((*program)["uGlyphs"], 1);
        }
        const Program* used = &textProgram;
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Vector2 scale = Vector2(targetSize) / canvasSize;
        for (const CanvasBatch& batch : batches) {
            if (batch.clip) {
                Rect clip = *batch.clip;
                auto left = static_cast<GLint>(std::lround(clip.min.x * scale.x));
                auto right = static_cast<GLint>(std::lround(clip.max.x * scale.x));
                auto top = static_cast<GLint>(std::lround(clip.min.y * scale.y));
                auto bottom = static_cast<GLint>(std::lround(clip.max.y * scale.y));
                glEnable(GL_SCISSOR_TEST);
                glScissor(left, targetSize.y - bottom, std::max(right - left, 0), std::max(bottom - top, 0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            Program& program = batch.plain                                                    ? plainProgram
                               : batch.glyphs.Valid() && !batch.painted && !batch.shiningText ? textProgram
                                                                                              : canvasProgram;
            if (&program != used) {
                glUseProgram(program.name);
                used = &program;
            }
            if (!batch.plain) {
                glActiveTexture(GL_TEXTURE1);
                (batch.glyphs.Valid() ? batch.glyphs : white).Bind();
            }
            if (&program == &canvasProgram) {
                glActiveTexture(GL_TEXTURE0);
                (batch.picture.Valid() ? batch.picture : white).Bind();
                glUniform1i(program["uEffect"], static_cast<int>(batch.effect));
                glUniform4f(program["uTint"], batch.tint.r, batch.tint.g, batch.tint.b, batch.tint.a);
                glUniform1f(program["uShine"], batch.shine);
                glUniform1f(program["uShineWidth"], std::max(batch.shineWidth, 0.001f));
                Vector2 size = batch.bounds.Size();
                glUniform4f(program["uBounds"], batch.bounds.min.x, batch.bounds.min.y, size.x, size.y);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
            ++stats.drawCalls;
            stats.triangles += batch.indexCount / 3;
        }
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        canvasVertexData.clear();
        canvasIndexData.clear();
        batches.clear();
    }
};

Renderer::Renderer() : state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::Begin(Vector2Int size, Color clear) {
    if (size.x <= 0 || size.y <= 0) {
        throw std::invalid_argument("a frame needs a target with an area");
    }
    // What a frame that threw half-way left behind is dropped.
    state->ClearScene();
    state->canvasVertexData.clear();
    state->canvasIndexData.clear();
    state->batches.clear();
    state->pass = State::Pass::None;
    state->targetSize = size;
    state->stats = {};
    const GlTimer timer(state->stats.glSeconds);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::BeginScene(const Camera& camera, const Lighting& lighting) {
    state->Flush();
    state->pass = State::Pass::Scene;
    state->camera = camera;
    state->lighting = lighting;
    const GlTimer timer(state->stats.glSeconds);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Renderer::DrawMesh(const Mesh& mesh, const Material& material, const Matrix& world, Color tint) {
    DrawMeshes(mesh, material, 1).front() = {world, tint};
}

std::span<MeshInstance> Renderer::DrawMeshes(const Mesh& mesh, const Material& material, size_t count) {
    if (state->pass != State::Pass::Scene) {
        throw std::logic_error("meshes need BeginScene first");
    }
    if (!mesh.Valid() || !material.Valid()) {
        throw std::invalid_argument("DrawMesh needs a mesh and a material");
    }
    if (count == 0) {
        return {};
    }
    const uint32_t set = state->SetOf(mesh, material);
    const size_t first = state->drawn.size();
    state->drawn.resize(first + count);
    state->setOf.resize(first + count, set);
    return std::span(state->drawn).subspan(first);
}

void Renderer::DrawShadow(Vector3 ground, float radius, float opacity) {
    if (state->pass != State::Pass::Scene) {
        throw std::logic_error("shadows need BeginScene first");
    }
    Vector3 away = state->lighting.direction;
    Vector2 shift = glm::length(Vector2{away.x, away.z}) > 0 ? glm::normalize(Vector2{away.x, away.z}) : Vector2{};
    Vector3 centre = ground + Vector3{shift.x, 0, shift.y} * (radius * SHADOW_SHIFT) + UP * (radius * SHADOW_LIFT);
    Matrix world = glm::scale(glm::translate(Matrix{1}, centre), Vector3{radius, 1, radius});
    state->shadows.push_back({world, WHITE.WithAlpha(opacity)});
}

void Renderer::BeginCanvas(Vector2 size) {
    if (size.x <= 0 || size.y <= 0) {
        throw std::invalid_argument("a canvas needs an area");
    }
    state->Flush();
    state->pass = State::Pass::Canvas;
    state->canvasSize = size;
}

void Renderer::DrawQuads(const Brush& brush, std::span<const Vertex2D> vertices) {
    constexpr std::array<uint32_t, 6> QUAD{0, 1, 2, 0, 2, 3};
    size_t quads = vertices.size() / 4;
    state->Add(
        brush, vertices.first(quads * 4), [&](size_t index) { return index / 6 * 4 + QUAD[index % 6]; }, quads * 6);
}

void Renderer::DrawTriangles(const Brush& brush, std::span<const Vertex2D> vertices,
                             std::span<const uint32_t> indices) {
    state->Add(
        brush, vertices, [&](size_t index) { return indices[index]; }, indices.size() / 3 * 3);
}

void Renderer::DrawStrip(const Brush& brush, std::span<const Vertex2D> vertices) {
    size_t triangles = vertices.size() >= 3 ? vertices.size() - 2 : 0;
    // Every other triangle of a strip turns the other way; 2D draws are not culled, so the order only keeps them whole.
    state->Add(
        brush, vertices, [](size_t index) { return static_cast<uint32_t>(index / 3 + index % 3); }, triangles * 3);
}

void Renderer::End() {
    state->Flush();
    {
        const GlTimer timer(state->stats.glSeconds);
        if (state->previousFrame != nullptr) {
            glClientWaitSync(state->previousFrame, GL_SYNC_FLUSH_COMMANDS_BIT, FRAME_WAIT_NANOSECONDS);
            glDeleteSync(state->previousFrame);
        }
        state->previousFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    // The depth orders of sets this frame did not draw are forgotten.
    std::erase_if(state->keptOrders, [](const KeptOrder& order) { return !order.used; });
    for (KeptOrder& order : state->keptOrders) {
        order.used = false;
    }
    lastFrame = state->stats;
    ++framesDrawn;
}

void Renderer::Finish() {
    glFinish();
}

}  // namespace Engine::Render
