/*
 * Keeps a cell's stack as a list of piece references and builds the tweens that clear it, hide its
 * label and strike its neighbours. The stack changes while a tween is being built; blocker keys,
 * sounds, signals and the release of pieces wait in callbacks until it plays. During these actions
 * the label is driven through `ShowCountBlocker`: its first key hides the label, and its last
 * release recounts the top run and scales the label back in. A key added by one callback is
 * released by a later one, so a sequence has to run to its end or the tile stays blocked.
 */
#include "board/tiles/TileEntity.h"

#include "board/level/BoardHelper.h"
#include "board/level/Builder.h"
#include "board/pieces/HexEntity.h"
#include "board/pieces/Hexagon.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "framework/audio/IVibration.h"
#include "framework/pools/PoolManagerInGame.h"
#include "framework/services/Service.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

namespace {

constexpr float LABEL_OUTLINE_DARKEN = 0.45f;
constexpr float LABEL_OUTLINE_WIDTH = 5;

/// Back to the level's piece pool; a scene without one (a preview, a test) lets the piece go.
void ReleasePiece(HexEntity& piece) {
    if (auto* pool = PoolManagerInGame<HexEntity>::Instance()) {
        pool->Release(piece);
        return;
    }
    Engine::Scene::Destroy(piece.GetObject());
}

}  // namespace

std::string TileEntity::ToString() const {
    std::string colours;
    for (auto it = HexEntities.rbegin(); it != HexEntities.rend(); ++it) {
        if (!colours.empty()) {
            colours += '|';
        }
        colours += ColorName(*it ? (*it)->hexColor : HexColor::NONE);
    }
    return fmt::format("[{}][{}][{}]", Name(), Count(), colours);
}

void TileEntity::OnCreate() {
    MonoSubscriber::OnCreate();
    // The tween is built in either case and completed at once when the key asks for it, so both
    // ways end at the same scale.
    ShowCountBlocker.OnBlocked.Subscribe(*this, [this](ShowCountBlockKey key) {
        Engine::Tween hide = HideCount();
        if (ShowCountBlockKeyExtensions::IsHideImmediate(key)) {
            hide.Complete();
        }
    });
    // `key` is the last one to leave, and it alone picks the manner: if `PlaceStack` goes first
    // and `Eat` last, the label grows in with its animation.
    ShowCountBlocker.OnUnblocked.Subscribe(*this, [this](ShowCountBlockKey key) {
        Engine::Tween show = ShowCount();
        if (ShowCountBlockKeyExtensions::IsShowImmediate(key)) {
            show.Complete();
        }
    });
}

bool TileEntity::OnSignal(const PaletteChangedSignal&) {
    OnPaletteChanged();
    return true;
}

// Outlines the count in a darker shade of the top piece: a channel of 0.8 becomes 0.36, with alpha
// kept at 1. An empty tile keeps its former outline.
void TileEntity::OnPaletteChanged() {
    HexEntity* top = Peek();
    if (!top || !topTileCount) {
        return;
    }
    const Engine::Color color = top->Color();
    topTileCount->SetOutline(Engine::Color{color.r * LABEL_OUTLINE_DARKEN, color.g * LABEL_OUTLINE_DARKEN,
                                           color.b * LABEL_OUTLINE_DARKEN, 1},
                             LABEL_OUTLINE_WIDTH);
}

void TileEntity::Push(HexEntity& hex) {
    HexEntities.emplace_back(&hex);
}

HexEntity* TileEntity::Peek() const {
    return HexEntities.empty() ? nullptr : HexEntities.back().Get();
}

// Null means either an empty stack or a slot whose piece is gone; in the second case the slot is
// still removed. Loops that drain the stack must therefore test `Empty()`, not the returned
// pointer.
HexEntity* TileEntity::Pop() {
    if (HexEntities.empty()) {
        return nullptr;
    }
    HexEntity* top = HexEntities.back().Get();
    HexEntities.pop_back();
    return top;
}

HexColor TileEntity::TopColor() const {
    const HexEntity* top = Peek();
    return top ? top->hexColor : HexColor::NONE;
}

// Counts colour changes from the top: A, A, B, A gives 3, since equal colours that are not
// adjacent form separate runs. An empty stack gives 0.
int TileEntity::ColorCount() const {
    int runs = 0;
    HexColor above = HexColor::BLACK;
    for (auto it = HexEntities.rbegin(); it != HexEntities.rend(); ++it) {
        const HexColor color = *it ? (*it)->hexColor : HexColor::NONE;
        if (color != above) {
            ++runs;
        }
        above = color;
    }
    return runs;
}

int TileEntity::TopColorCount() const {
    if (Empty()) {
        return 0;
    }
    const HexColor top = TopColor();
    int count = 0;
    // A slot without a piece ends the run, so a missing piece on top gives 0 even when the stack
    // is not empty.
    for (auto it = HexEntities.rbegin(); it != HexEntities.rend() && *it && (*it)->hexColor == top; ++it) {
        ++count;
    }
    return count;
}

bool TileEntity::IsEat() const {
    return Count() >= EAT_RUN && TopColorCount() > EAT_RUN - 1;
}

std::vector<HexColor> TileEntity::Colors() const {
    std::vector<HexColor> colors;
    colors.reserve(HexEntities.size());
    for (const auto& hex : HexEntities) {
        colors.push_back(hex ? hex->hexColor : HexColor::NONE);
    }
    return colors;
}

Engine::Vector3 TileEntity::TopStackPosition() const {
    const HexEntity* top = Peek();
    return top ? top->GetTransform().Position() : GetTransform().Position();
}

bool TileEntity::IsInsideOxz(Engine::Vector3 point) const {
    return Hexagon::IsInsideOxz(Hexagon::Vertices(GetTransform().Position(), outSideRadius), point);
}

// An empty material name leaves the mesh as it is.
void TileEntity::Set(const TileState& state) {
    if (meshRenderer && !state.material.empty()) {
        meshRenderer->SetMaterial(state.material);
    }
}

// The half step puts the centre of the lowest piece half a piece above the origin: slot 0 is at
// 0.055 and slot 3 at 0.385.
Engine::Vector3 TileEntity::StackPosition(int stackIndex) const {
    return OriginPosition + Engine::Vector3(0, 1, 0) * ((static_cast<float>(stackIndex) + 0.5f) * PIECE_HEIGHT);
}

void TileEntity::OnUpdate() {
    PlaceLabel();
}

void TileEntity::PlaceLabel() {
    Engine::Vector3 anchor = TopStackPosition();
    anchor.y += LABEL_LIFT;
    PlaceOnScreen(labelCanvas.Get(), anchor);
}

void TileEntity::PlaceOnScreen(Engine::Transform* transform, Engine::Vector3 world, Engine::Vector2 offset) {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(transform);
    const auto* camera = Engine::World::Camera::Main();
    if (!rect || !camera) {
        return;
    }
    const auto* canvas = rect->GetObject().GetComponentInParent<Engine::UI::Canvas>();
    if (!canvas) {
        return;
    }
    // Screen pixels are divided by the canvas scale to get canvas units. With the anchor in the
    // top left corner, y is negated to go down: pixel (400, 300) at scale 2 becomes (200, -150)
    // before the offset.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const float scale = canvas->ScaleFactor(Engine::World::Camera::WindowSize());
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetAnchoredPosition({screen.x / scale + offset.x, -screen.y / scale + offset.y});
}

void TileEntity::UpdateTopTileCount() {
    PlaceLabel();
    if (topTileCount) {
        topTileCount->SetText(std::to_string(TopColorCount()));
    }
}

// Text and position are refreshed even when the label is not to be shown. The early exit returns
// an empty sequence, so callers can complete or append the result without a check.
Engine::Tween TileEntity::ShowCount() {
    UpdateTopTileCount();
    if (!ShouldShowCount() || Empty() || !labelCanvas) {
        return Engine::Sequence();
    }
    OnPaletteChanged();
    // A scale tween still running must end before the scale is reset, or it would go on writing to
    // the same transform.
    Engine::Tweens::Complete(*labelCanvas);
    labelCanvas->SetLocalScale(Engine::Vector3(0));
    return Engine::Tweens::Scale(*labelCanvas, 1.0f, LABEL_SCALE_SECONDS).SetEase(Engine::Ease::OutBack);
}

Engine::Tween TileEntity::HideCount() {
    if (!labelCanvas) {
        return Engine::Sequence();
    }
    Engine::Tweens::Complete(*labelCanvas);
    labelCanvas->SetLocalScale(Engine::Vector3(1));
    return Engine::Tweens::Scale(*labelCanvas, 0.0f, LABEL_SCALE_SECONDS);
}

std::shared_ptr<Tile::Saved> TileEntity::ToSaved() const {
    return TileCreator::Instance().Save(*this);
}

void TileEntity::Load(const Tile::Saved& saved) {
    TileCreator::Instance().Load(*this, saved);
}

// Completing the tween puts the label at full size without the opening animation.
void TileEntity::LateInitialize() {
    ShowCount().Complete();
}

Engine::Tween TileEntity::Eat() {
    const HexColor color = TopColor();
    const int height = Count();
    // Measured before any piece is popped, so the burst depends on the whole stack and not on the
    // run: a run of 10 on a stack of 22 gives `Explosion`.
    const StackImpact impact = ImpactFor(height);
    auto& setting = Brackwell::Runtime::Service<IGameSetting>::Impl();
    const std::string eatMaterial = setting.GetEatEffectMaterial();
    const std::string normalMaterial = setting.GetHexMaterial(color);

    Engine::Sequence flashes;
    Engine::Sequence removes;
    flashes.SetLink(*this);
    removes.SetLink(*this);
    int n = 0;
    // Popping here lets callers see the shorter stack at once, while `hex` keeps hold of each
    // piece for the callbacks. `n` counts real pieces only, so a slot without one takes no turn in
    // the stagger.
    while (!Empty() && TopColor() == color) {
        HexEntity* piece = Pop();
        if (!piece) {
            continue;
        }
        Engine::Ref<HexEntity> hex(piece);
        const float wait = static_cast<float>(n) * delta;
        Engine::Sequence flash;
        flash.AppendInterval(wait);
        // Each piece wears the eat material for one `delta`: the third waits 0.1 s and changes
        // back at 0.15 s. The reference is tested because the piece may be gone by then.
        flash.AppendCallback([hex, eatMaterial] {
            if (hex) {
                hex->SetMaterial(eatMaterial);
            }
        });
        flash.AppendInterval(delta);
        flash.AppendCallback([hex, normalMaterial] {
            if (hex) {
                hex->SetMaterial(normalMaterial);
            }
        });
        flashes.Join(flash);

        Engine::Sequence remove;
        remove.AppendInterval(wait);
        remove.AppendCallback([this, hex, impact] {
            eatAudio.Play();
            if (hex) {
                OnStackImpact(hex->GetTransform().Position(), impact);
            }
        });
        remove.Append(Engine::Tweens::Scale(piece->GetTransform(), 0.0f, timeToSmall).SetEase(Engine::Ease::Linear));
        // The piece goes back only after it has shrunk to zero, so it does not vanish in view.
        remove.AppendCallback([hex] {
            if (hex) {
                ReleasePiece(*hex);
            }
        });
        removes.Join(remove);
        ++n;
    }
    // Slot of the lowest cleared piece: 14 pieces with a top run of 10 give 4, so slots 4 to 13
    // were emptied.
    const int startStackIndex = height - n;
    // Grows with twice the run because flashing and shrinking are played one after the other: 10
    // pieces give 0.15 + 21 * 0.05 = 1.2 s.
    const float time = timeToSmall + static_cast<float>(2 * n + 1) * delta;

    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this, color, startStackIndex, n, time] {
        ShowCountBlocker.Block(ShowCountBlockKey::Eat);
        Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Light();
        StartEatCallBack(color, startStackIndex, n, time);
    });
    sequence.Append(flashes);
    // Placed between the two phases, so the shake begins as the pieces start to shrink. Its length
    // follows the full height: 24 pieces shake for 1.2 s at strength 0.1.
    if (impact == StackImpact::Explosion || impact == StackImpact::Lighting) {
        const float duration = static_cast<float>(height) * delta;
        const float strength = impact == StackImpact::Explosion ? 0.1f : 0.2f;
        sequence.AppendCallback([duration, strength] { OnShake(duration, strength); });
    }
    sequence.Append(removes);
    // Objectives are picked out while building, but tested again when the callback runs, since an
    // earlier clear may have finished or removed the neighbour in the meantime.
    for (const auto& link : TileLinks) {
        auto* objective = link ? dynamic_cast<IObjective*>(link.Get()) : nullptr;
        if (!objective) {
            continue;
        }
        Engine::Ref<TileEntity> neighbour = link;
        sequence.AppendCallback([neighbour, color] {
            auto* target = neighbour ? dynamic_cast<IObjective*>(neighbour.Get()) : nullptr;
            if (target && target->Alive()) {
                // Holding the key around `Impact` hides the neighbour's label, and releasing it
                // scales the label in again with a fresh count, unless another key still holds it
                // back.
                neighbour->ShowCountBlocker.Block(ShowCountBlockKey::ObjectiveImpact);
                target->Impact(color);
                neighbour->ShowCountBlocker.Unblock(ShowCountBlockKey::ObjectiveImpact);
            }
        });
    }
    // The label returns before placing is allowed again: the `Eat` hold on `PlacingBlocker` lasts
    // until the whole sequence completes.
    sequence.AppendCallback([this] { ShowCountBlocker.Unblock(ShowCountBlockKey::Eat); });
    sequence.OnComplete([this] { CompleteEatCallback(); });
    return sequence;
}

// Both ends of a band are inclusive at the top: 14 is `Normal`, 15 and 20 are `Star`, 21 and 26
// are `Explosion`, 27 is `Lighting`.
TileEntity::StackImpact TileEntity::ImpactFor(int height) {
    if (height <= 14) {
        return StackImpact::Normal;
    }
    if (height <= 20) {
        return StackImpact::Star;
    }
    if (height <= 26) {
        return StackImpact::Explosion;
    }
    return StackImpact::Lighting;
}

void TileEntity::StartEatCallBack(HexColor color, int startStackIndex, int amount, float time) {
    // Starts from a blank signal so that no field survives from the previous clear.
    startEatSignal = StartEatSignal{};
    startEatSignal.tileEntity = Engine::Ref<TileEntity>(this);
    startEatSignal.hexColor = color;
    startEatSignal.startStackIndex = startStackIndex;
    startEatSignal.amount = amount;
    startEatSignal.timeEat = time;
    // Sending a local copy keeps the broadcast unchanged if the member is rewritten while it is
    // being delivered.
    const StartEatSignal sent = startEatSignal;
    Engine::Signals::Broadcast(sent, this);
    PlacingBlocker.Block(PlacingBlockKey::Eat);
}

void TileEntity::CompleteEatCallback() {
    PlacingBlocker.Unblock(PlacingBlockKey::Eat);
}

// Unlike `Eat`, this takes every colour, raises no burst and does not strike neighbours.
Engine::Tween TileEntity::RemoveAllStack() {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this] {
        PlacingBlocker.Block(PlacingBlockKey::DestroyStack);
        ShowCountBlocker.Block(ShowCountBlockKey::DestroyStack);
    });
    Engine::Sequence pieces;
    int k = 0;
    while (!Empty()) {
        HexEntity* piece = Pop();
        if (!piece) {
            continue;
        }
        Engine::Ref<HexEntity> hex(piece);
        Engine::Sequence one;
        // Pieces shrink in an overlapping wave from the top: with 5 pieces the last starts at 0.2
        // s and is gone at 0.35 s.
        one.AppendInterval(static_cast<float>(k) * delta);
        one.AppendCallback([this] { eatAudio.Play(); });
        one.Append(Engine::Tweens::Scale(piece->GetTransform(), 0.0f, timeToSmall).SetEase(Engine::Ease::Linear));
        one.AppendCallback([hex] {
            if (hex) {
                ReleasePiece(*hex);
            }
        });
        pieces.Join(one);
        ++k;
    }
    sequence.Append(pieces);
    // With the stack still empty, releasing the label key makes `ShowCount` return early, so the
    // label stays at zero scale.
    sequence.AppendCallback([this] {
        PlacingBlocker.Unblock(PlacingBlockKey::DestroyStack);
        ShowCountBlocker.Unblock(ShowCountBlockKey::DestroyStack);
    });
    return sequence;
}

// Only the lists change hands. Blockers, labels and the pieces' transforms stay with their tiles
// until the caller deals with them.
void TileEntity::Swap(TileEntity& a, TileEntity& b) {
    std::swap(a.HexEntities, b.HexEntities);
}

Engine::Transform& TileEntity::CreateBound(TileEntity& tile) {
    Engine::Object& bound = Engine::Scene::Create("Bounding " + tile.Name());
    // The position is set before the pieces are attached; set afterwards, it would drag them
    // along.
    bound.GetTransform().SetPosition(tile.GetTransform().Position());
    for (const auto& hex : tile.HexEntities) {
        if (hex) {
            hex->GetObject().SetParent(&bound, true);
        }
    }
    return bound.GetTransform();
}

// Works on the pieces that `tile` holds now. After a `Swap`, pass the tile that received the
// pieces under `bound`, not the one it was created for. They end up beside the tile, under its
// parent.
void TileEntity::DestroyBoundAndResetParent(Engine::Transform& bound, TileEntity& tile) {
    Engine::Object* board = tile.GetObject().Parent();
    for (const auto& hex : tile.HexEntities) {
        if (hex) {
            hex->GetObject().SetParent(board, true);
        }
    }
    // Must come last, because destroying an object takes its children with it.
    Engine::Scene::DestroyImmediate(bound.GetObject());
}

namespace TileEntityExtensions {

void Block(TileEntity& tile, PlacingBlockKey key) {
    tile.PlacingBlocker.Block(key);
}

void Unblock(TileEntity& tile, PlacingBlockKey key) {
    tile.PlacingBlocker.Unblock(key);
}

// Adds one hold per link, so each call needs one `UnblockNeighborTiles` with the same key and
// unchanged links. The tile itself is not blocked.
void BlockNeighborTiles(TileEntity& tile, PlacingBlockKey key) {
    for (const auto& link : tile.TileLinks) {
        if (link) {
            link->PlacingBlocker.Block(key);
        }
    }
}

void UnblockNeighborTiles(TileEntity& tile, PlacingBlockKey key) {
    for (const auto& link : tile.TileLinks) {
        if (link) {
            link->PlacingBlocker.Unblock(key);
        }
    }
}

}  // namespace TileEntityExtensions

}  // namespace Tavimo::Runtime
