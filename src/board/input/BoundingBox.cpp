/*
 * Keeps a spawn box's stack, its counting label and its collider in step. `SetEntities` stacks the
 * pieces bottom first, and the top queries read the list from its back, so list order is height
 * order. The label's scale doubles as its visible state: zero is hidden, and `OnUpdate`
 * repositions it only above zero. `ShowTopCountLabel` and `Revert` return sequences whose
 * callbacks act when they are played, not when they are built.
 */
#include "board/input/BoundingBox.h"

#include "board/level/BoardHelper.h"
#include "board/pieces/HexEntity.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace Tavimo::Runtime {

void BoundingBox::OnCreate() {
    MonoSubscriber::OnCreate();
    HideTopCountImmediate();
}

void BoundingBox::SetEntities(std::vector<Engine::Ref<HexEntity>> pieces) {
    entities = std::move(pieces);
    for (size_t i = 0; i < entities.size(); ++i) {
        if (HexEntity* piece = entities[i].Get()) {
            piece->GetObject().SetParent(&GetObject(), false);
            // The half step puts a piece's centre, not its base, at its level: with a height of
            // 0.11 the first three stand at 0.055, 0.165 and 0.275.
            piece->GetTransform().SetLocalPosition({0, (static_cast<float>(i) + 0.5f) * BoardHelper::PIECE_HEIGHT, 0});
        }
    }
}

// Stops at the first piece of another colour or at an empty reference. From the bottom, RED, BLUE,
// RED, RED gives 2, not 3.
int BoundingBox::TopColorCount() const {
    if (entities.empty() || !entities.back()) {
        return 0;
    }
    const HexColor top = entities.back()->hexColor;
    int count = 0;
    for (auto piece = entities.rbegin(); piece != entities.rend() && *piece && (*piece)->hexColor == top; ++piece) {
        ++count;
    }
    return count;
}

// Falls back to the box's own position when there is no top piece.
Engine::Vector3 BoundingBox::TopStackPosition() const {
    if (!entities.empty() && entities.back()) {
        return entities.back()->GetTransform().Position();
    }
    return GetTransform().Position();
}

Engine::Color BoundingBox::TopColor() const {
    if (!entities.empty() && entities.back()) {
        return entities.back()->Color();
    }
    return Engine::TRANSPARENT;
}

void BoundingBox::PlaceLabel(Engine::Vector3 topPosition) {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(labelCanvas.Get());
    const auto* camera = Engine::World::Camera::Main();
    const auto* canvas = rect ? rect->GetObject().GetComponentInParent<Engine::UI::Canvas>() : nullptr;
    // Without a main camera, a parent canvas or a `RectTransform` to move, the label stays where
    // it is.
    if (!camera || !canvas) {
        return;
    }
    const Engine::Vector3 box = GetTransform().Position();
    // Takes x and z from the box and only the height from the stack, which keeps the label centred
    // over the box.
    const Engine::Vector3 screen = camera->WorldToScreenPoint({box.x, topPosition.y + LABEL_LIFT, box.z});
    const float scale = canvas->ScaleFactor(Engine::World::Camera::WindowSize());
    // Anchored to the canvas's top left corner, with y negated because screen y grows downwards
    // here. Dividing by the scale turns pixels into canvas units: (600, 400) at scale 2 becomes
    // (300, -200).
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetAnchoredPosition({screen.x / scale, -screen.y / scale});
}

void BoundingBox::OnUpdate() {
    // The label rides with the stack while it is dragged or comes home.
    if (labelCanvas && labelCanvas->LocalScale().x > 0 && !Empty()) {
        PlaceLabel(TopStackPosition());
    }
}

void BoundingBox::UpdateTopTileCount(Engine::Vector3 topPosition, int count) {
    if (!labelCanvas || !topTileCount) {
        return;
    }
    PlaceLabel(topPosition);
    topTileCount->SetText(std::to_string(count));
    const Engine::Color top = TopColor();
    // Each channel is darkened but alpha is fixed at 1, so a channel of 0.8 becomes 0.44 in an
    // opaque outline.
    topTileCount->SetOutline(
        {top.r * LABEL_OUTLINE_DARKEN, top.g * LABEL_OUTLINE_DARKEN, top.b * LABEL_OUTLINE_DARKEN, 1},
        LABEL_OUTLINE_WIDTH);
}

Engine::Tween BoundingBox::ShowTopCountLabel() {
    Engine::Sequence sequence;
    if (Empty() || !labelCanvas) {
        // An empty sequence, so callers can play or chain the result without checking it.
        return sequence;
    }
    sequence.SetLink(*this);
    // Counted when the sequence plays, so pieces changed after it was built are still reflected.
    sequence.AppendCallback([this] { UpdateTopTileCount(TopStackPosition(), TopColorCount()); });
    sequence.Join(Engine::Tweens::Scale(*labelCanvas, 1, LABEL_SECONDS).SetEase(Engine::Ease::OutBack));
    return sequence;
}

void BoundingBox::HideTopCountImmediate() {
    if (labelCanvas) {
        // A show tween still running would write the scale again and bring the label back, so it
        // is stopped first.
        Engine::Tweens::Kill(*labelCanvas);
        labelCanvas->SetLocalScale(Engine::Vector3(0));
    }
}

void BoundingBox::SetColliderEnabled(bool enabled) {
    if (collider) {
        collider->SetEnabled(enabled);
    }
}

// The collider goes off before the move so that the finger's ray can't hit the box on its way
// home. `OriginLocalPosition` is read while building, so it has to be set before this call.
Engine::Sequence BoundingBox::Revert(bool enable) {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this] { SetColliderEnabled(false); });
    sequence.Append(
        Engine::Tweens::LocalMove(GetTransform(), OriginLocalPosition, REVERT_SECONDS).SetEase(Engine::Ease::Linear));
    sequence.Join(Engine::Tweens::Scale(GetTransform(), 1, REVERT_SECONDS).SetEase(Engine::Ease::Linear));
    sequence.AppendCallback([this, enable] { SetColliderEnabled(enable); });
    return sequence;
}

bool BoundingBox::OnSignal(const PaletteChangedSignal&) {
    // The outline is derived from the top piece's display colour, which a palette change can
    // alter; an empty box has nothing to redraw.
    if (topTileCount && !Empty()) {
        UpdateTopTileCount(TopStackPosition(), TopColorCount());
    }
    return true;
}

}  // namespace Tavimo::Runtime
