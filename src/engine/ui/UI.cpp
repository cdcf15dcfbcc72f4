/*
 * Fits the canvases to the window, draws the overlay ones and passes input on. The late phase fits
 * to the shared window size and rebuilds layouts; `Draw` stores its own size there and fits again
 * only if something changed since. Drawing then takes each graphic through its group's alpha, the
 * masks above it and its nearest effect, and hands triangles to the renderer in pixels with y
 * down. Pointer events go straight to the event system, while text, compositions and edit keys
 * reach the input field only while that system is enabled.
 */
#include "engine/ui/UI.h"

#include "engine/records/Types.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Warmup.h"
#include "engine/world/ParticleSystem.h"

namespace Engine::UI {
namespace {

// A line of sight that closes on a canvas's plane by less than this share of its length runs along it.
constexpr float PARALLEL = 1e-5f;

// Written by `SetWindowSize` and by each `Draw`; the late phase reads it afresh every frame, so a
// new size takes effect at the next fit.
Vector2Int windowSize{static_cast<int>(Canvas::REFERENCE_RESOLUTION.x),
                      static_cast<int>(Canvas::REFERENCE_RESOLUTION.y)};

// What the canvases were last fitted to: the window size, and how many canvases had been enabled by then.
struct Fitted {
    // A size no window reports, so the first fit is not skipped.
    Vector2Int size{-1, -1};
    uint64_t enabled = 0;
} fitted;

// Fits the canvases to a window size. With `again` false it skips the fit when the last one was at the same size
// and no canvas has been enabled since: drawing then finds them as the frame's late phase left them.
void Fit(Vector2Int size, bool again) {
    if (again || fitted.size != size || fitted.enabled != CanvasesEnabled()) {
        FitCanvases(size);
        fitted = {size, CanvasesEnabled()};
    }
    // Outside the condition: layouts are rebuilt even when the canvases keep their size.
    RebuildLayouts();
}

/// The clip of every mask above `graphic`, in renderer pixels (y down) of a canvas `height` tall; `toCanvas` is the
/// root's world-to-local matrix.
std::optional<Rect> ClipOf(const Graphic& graphic, const Canvas& root, const Matrix& toCanvas, float height) {
    // Stays empty when no enabled mask is found, which means unclipped, unlike an empty rectangle,
    // which hides the graphic.
    std::optional<Rect> clip;
    // Starts at the parent, so a mask does not clip a graphic on its own object.
    for (Object* at = graphic.GetObject().Parent(); at; at = at->Parent()) {
        const Mask* mask = at->GetComponent<Mask>();
        const auto* rect = at->GetTransform().As<RectTransform>();
        if (mask && mask->Enabled() && rect) {
            // Inside out at first, so the first corner sets both ends. The result is the box
            // around the four corners: a rotated mask clips to its bounding box, not to its
            // slanted edges.
            Rect box{Vector2(INFINITY), Vector2(-INFINITY)};
            for (const Vector3& corner : rect->WorldCorners()) {
                const Vector2 point = Vector2(toCanvas * Vector4(corner, 1));
                // With a height of 1920, a point at y = 1900 lands at 20. The flip swaps top and
                // bottom, which is why min and max are taken after it.
                const Vector2 flipped{point.x, height - point.y};
                box.min = glm::min(box.min, flipped);
                box.max = glm::max(box.max, flipped);
            }
            // Nested masks narrow each other: only what lies inside all of them is left.
            clip = clip ? clip->Intersection(box) : box;
        }
        if (at == &root.GetObject()) {
            break;
        }
    }
    return clip;
}

// The effect that applies to a graphic: the first enabled one on its own object, else on the
// nearest ancestor up to the root. Effects do not add up; a nearer one replaces those above it.
// Null when there is none.
const VisualEffect* EffectOf(const Graphic& graphic, const Canvas& root) {
    for (const Object* at = &graphic.GetObject(); at; at = at->Parent()) {
        const VisualEffect* found = nullptr;
        at->ForEachComponent<VisualEffect>([&](const VisualEffect& effect) {
            if (!found && effect.Enabled()) {
                found = &effect;
            }
        });
        if (found) {
            return found;
        }
        if (at == &root.GetObject()) {
            break;
        }
    }
    return nullptr;
}

void DrawGraphic(Render::Renderer& renderer, Graphic& graphic, const Canvas& root, const Matrix& rootToCanvas,
                 float height) {
    // Tested before `Geometry`, so a fully faded group costs no geometry work.
    const CanvasGroup::State group = CanvasGroup::Of(graphic.GetObject());
    if (group.alpha <= 0) {
        return;
    }
    const std::vector<Piece>& pieces = graphic.Geometry();
    if (pieces.empty()) {
        return;
    }
    const Matrix toCanvas = rootToCanvas * graphic.GetTransform().LocalToWorld();
    const std::optional<Rect> clip = ClipOf(graphic, root, rootToCanvas, height);
    if (clip && clip->Empty()) {
        return;
    }
    const VisualEffect* effect = EffectOf(graphic, root);
    // Kept between calls to reuse its storage. It is refilled for each piece, so its contents hold
    // only until the next one.
    static std::vector<Render::Vertex2D> vertices;
    for (const Piece& piece : pieces) {
        Render::Brush brush = piece.brush;
        const bool text = brush.effect == Render::Effect::Text;
        // A piece's texture coordinates span its sprite, which may be one rectangle of an atlas page.
        Rect uv{{0, 0}, {1, 1}};
        // A sprite goes before a glyph page; a piece with neither keeps the texture its brush came
        // with. The sprite's texture is taken anew at each draw because it can change between
        // draws.
        if (piece.sprite) {
            const SpriteTexture drawn = piece.sprite->Texture();
            brush.texture = drawn.texture;
            uv = drawn.uv;
        } else if (piece.page >= 0) {
            brush.texture = Label::Atlas().PageTexture(piece.page);
        }
        if (effect && !text) {
            // Text takes its effect in two parts: the outline and the vertex colours are
            // recoloured here on the CPU, and `ApplyToText` does the rest on the brush. Other
            // pieces leave everything to `Apply`.
            effect->Apply(brush);
        } else if (effect) {
            brush.outline = effect->Recolor(brush.outline);
            effect->ApplyToText(brush);
        }
        if (text) {
            // The outline's colour is in the brush, not in the vertices, so the group's alpha has
            // to be applied to it separately. This follows the recolouring, so the fade acts on
            // the final colour.
            brush.outline.a *= group.alpha;
        }
        brush.clip = clip;
        vertices.clear();
        for (const Render::Vertex2D& vertex : piece.vertices) {
            const Vector2 point = Vector2(toCanvas * Vector4(vertex.position, 0, 1));
            Color color = text && effect ? effect->Recolor(vertex.color) : vertex.color;
            color.a *= group.alpha;
            // Maps the piece's 0 to 1 coordinates into the sprite's rectangle: with `uv` from
            // (0.5, 0) to (0.75, 0.25), a vertex at (1, 1) samples (0.75, 0.25).
            vertices.push_back({{point.x, height - point.y}, uv.min + vertex.uv * uv.Size(), color});
        }
        renderer.DrawTriangles(brush, vertices, piece.indices);
    }
}

}  // namespace

void RegisterUI() {
    Types::Component<RectTransform>("RectTransform");
    Types::Component<Canvas>("Canvas");
    Types::Component<CanvasGroup>("CanvasGroup");
    Types::Component<Image>("Image");
    Types::Component<Label>("Label");
    Types::Component<Mask>("Mask");
    Types::Component<Grey>("Grey");
    Types::Component<Tint>("Tint");
    Types::Component<Shine>("Shine");
    Types::Component<HorizontalLayout>("HorizontalLayout");
    Types::Component<VerticalLayout>("VerticalLayout");
    Types::Component<GridLayout>("GridLayout");
    Types::Component<LayoutElement>("LayoutElement");
    Types::Component<ContentSizeFitter>("ContentSizeFitter");
    Types::Component<Button>("Button");
    Types::Component<Toggle>("Toggle");
    Types::Component<Slider>("Slider");
    Types::Component<ScrollView>("ScrollView");
    Types::Component<InputField>("InputField");
}

// The fit runs late in the frame, and warm-up jobs run in the input phase. The lambda reads
// `windowSize` when it runs, not when it is installed.
void InstallUI() {
    Loop::Add(Loop::Phase::Late, [] { Fit(windowSize, true); });
    Loop::Add(Loop::Phase::Input, Warmup::RunSome);
}

void SetWindowSize(Vector2Int size) {
    windowSize = size;
}

Vector2Int WindowSize() {
    return windowSize;
}

void Pointer(const PointerEvent& event) {
    EventSystem::Handle(event);
}

// Dropped, not queued, while the event system is disabled; `Compose` and `Key` do the same.
void Text(std::string_view utf8) {
    if (EventSystem::Enabled()) {
        InputField::Type(utf8);
    }
}

void Compose(std::string_view utf8) {
    if (EventSystem::Enabled()) {
        InputField::Compose(utf8);
    }
}

bool Editing() {
    return InputField::Current() != nullptr;
}

void Key(EditKey key) {
    if (EventSystem::Enabled()) {
        InputField::Press(key);
    }
}

Object* HitTest(Vector2 windowPoint) {
    return EventSystem::TapTarget(windowPoint);
}

// Unprojects the point at both ends of the depth range, moves that line into the canvas's space
// and cuts it with z = 0. Working from two points serves perspective and orthographic views alike.
std::optional<Vector2> WindowToCanvas(const Canvas& canvas, Vector2 windowPoint, Vector2Int size,
                                      const Matrix& viewProjection) {
    // In a 1080 by 1920 window, the point (540, 480) becomes (0, 0.5): y turns over, as window
    // points run down.
    const Vector2 ndc{2 * windowPoint.x / static_cast<float>(size.x) - 1,
                      1 - 2 * windowPoint.y / static_cast<float>(size.y)};
    const Matrix inverse = glm::inverse(viewProjection);
    auto unproject = [&](float depth) {
        const Vector4 point = inverse * Vector4(ndc, depth, 1);
        return Vector3(point) / point.w;
    };
    const Vector3 near = unproject(-1);
    const Vector3 far = unproject(1);
    // Into the canvas's space, where its plane is z = 0.
    const Matrix toCanvas = canvas.Rect().WorldToLocal();
    const Vector3 from = Vector3(toCanvas * Vector4(near, 1));
    const Vector3 to = Vector3(toCanvas * Vector4(far, 1));
    const float run = to.z - from.z;
    // Compared with the line's length, so the test does not depend on the canvas's scale. It also
    // keeps `run` from being zero in the division below.
    if (std::abs(run) <= PARALLEL * glm::length(to - from)) {
        return std::nullopt;
    }
    // The share of the way from near to far at which z reaches 0: from 10 to -90, `run` is -100
    // and `t` is 0.1. A value above 1, a plane beyond the far end, still counts as a hit.
    const float t = -from.z / run;
    if (t < 0) {
        return std::nullopt;
    }
    const Vector3 hit = from + (to - from) * t;
    return Vector2(hit);
}

void Draw(Render::Renderer& renderer, Vector2Int size) {
    SetWindowSize(size);
    Fit(size, false);
    // The size of the canvas last begun; layers in a row with an equal size go on in the same one.
    std::optional<Vector2> begun;
    for (const CanvasLayer* drawn : CanvasLayers()) {
        const CanvasLayer& layer = *drawn;
        if (layer.root->GetMode() != Canvas::Mode::Overlay) {
            continue;
        }
        const Vector2 canvasSize = layer.root->CanvasSize(size);
        if (begun != canvasSize) {
            renderer.BeginCanvas(canvasSize);
            begun = canvasSize;
        }
        // Renderer pixels run y down from the canvas's top, as the graphics' do.
        const Matrix toCanvas = layer.root->Rect().WorldToLocal();
        // Turns y over in pixel space, y' = height - y, after `toCanvas`. Particles get the flip
        // in their matrix, whereas `DrawGraphic` takes the unflipped matrix and flips each point
        // itself.
        Matrix toPixels(1);
        toPixels[1][1] = -1;
        toPixels[3][1] = canvasSize.y;
        toPixels = toPixels * toCanvas;
        auto particles = layer.particles.begin();
        // Each particle entry carries the index of the graphic it is drawn before. The loop goes
        // one past the last graphic so that particles above all of them are drawn too. `particles`
        // only moves forward, so the entries must be in ascending index order.
        for (size_t i = 0; i <= layer.graphics.size(); ++i) {
            for (; particles != layer.particles.end() && particles->first == i; ++particles) {
                particles->second->DrawCanvas(renderer, toPixels);
            }
            if (i < layer.graphics.size()) {
                DrawGraphic(renderer, *layer.graphics[i], *layer.root, toCanvas, canvasSize.y);
            }
        }
    }
}

void ReleaseGraphics() {
    Sprite::ReleaseTextures();
    Label::ReleaseText();
}

}  // namespace Engine::UI
