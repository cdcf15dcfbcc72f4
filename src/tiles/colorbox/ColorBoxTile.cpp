/*
 * Keeps a stack shut in coloured boxes until enough pieces of one colour have been cleared. While
 * enabled, the tile listens to StartEatSignal and passes each colour and amount to its
 * ColorCountdown, which decides whether the boxes open or the number merely counts down.
 * LateInitialize makes a box for each piece of the stack, and UnlockEffect destroys them. Opening
 * then reports one unit towards the level goal and queues a check of the tile. Impact only gives a
 * visible and audible knock and leaves the count alone.
 */
#include "tiles/colorbox/ColorBoxTile.h"

#include "board/pieces/HexEntity.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "engine/world/MeshRenderer.h"
#include "tiles/colortile/ColorTile.h"
#include "tiles/common/TileEffects.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string ColorBoxTile::Problem() const {
    if (point < 0) {
        return fmt::format("point {} is below 0", point);
    }
    // A colour is required only when there is something to count, so a tile with point 0 passes
    // with NONE.
    if (point > 0 && (color == HexColor::NONE || color == HexColor::RAINBOW)) {
        return "color must be a piece colour";
    }
    return {};
}

void ColorBoxTileEntity::OnEnable() {
    TileEntity::OnEnable();
    eatSubscription = Engine::Signals::Subscribe<StartEatSignal>(
        *this, [this](const StartEatSignal& signal) { StartEat(signal.hexColor, signal.amount); });
}

void ColorBoxTileEntity::OnDisable() {
    eatSubscription.Unsubscribe();
    TileEntity::OnDisable();
}

void ColorBoxTileEntity::SetPoint(int value) {
    counter.point = value;
    UpdateState();
}

void ColorBoxTileEntity::SetHexColor(HexColor value) {
    counter.color = value;
    UpdateColor();
}

void ColorBoxTileEntity::UpdateState() {
    counter.Show(text.Get());
    if (text) {
        text->GetObject().SetActive(!IsBoxOpen());
    }
}

void ColorBoxTileEntity::UpdateColor() {
    // The outline is the piece colour at 45 percent, which keeps the number readable against it: a
    // red channel of 0.8 becomes 0.36.
    const Engine::Color tint = PieceColor(counter.color);
    if (text) {
        text->SetOutline(Engine::Color{tint.r * 0.45f, tint.g * 0.45f, tint.b * 0.45f, 1}, 5);
    }
    for (const auto& box : boxList) {
        if (!box) {
            continue;
        }
        for (auto* renderer : box->GetObject().GetComponentsInChildren<Engine::World::MeshRenderer>()) {
            renderer->SetTint(tint);
        }
    }
}

void ColorBoxTileEntity::OnPaletteChanged() {
    TileEntity::OnPaletteChanged();
    UpdateColor();
}

void ColorBoxTileEntity::LateInitialize() {
    TileEntity::LateInitialize();
    // An open tile gets no boxes, so one restored as already open does not show them again.
    if (IsBoxOpen() || boxModelPrefab.empty()) {
        return;
    }
    for (auto it = HexEntities.rbegin(); it != HexEntities.rend(); ++it) {
        if (!*it) {
            continue;
        }
        Engine::Object& made = Engine::Templates::Instantiate(boxModelPrefab, &GetObject());
        made.GetTransform().SetPosition((*it)->GetTransform().Position());
        made.GetTransform().SetRotation((*it)->GetTransform().Rotation());
        // Only instances with a ColorBoxModel enter boxList, and both the tint and the removal
        // work from that list, so the prefab needs the component on its root object.
        if (auto* box = made.GetComponent<ColorBoxModel>()) {
            boxList.emplace_back(box);
        }
    }
    // boxList is filled just above, so a colour set earlier through SetHexColor has reached the
    // label but none of these boxes.
    UpdateColor();
}

void ColorBoxTileEntity::StartEat(HexColor color, int amount) {
    // Add returns false both for a run that did not count and for one that counted without
    // finishing; comparing with the old value tells them apart. With point 10 and 4 claimed, 3
    // matching pieces give 7 and start the countdown, while 6 or more open the boxes.
    const int before = counter.claimed;
    if (counter.Add(color, amount)) {
        UnlockEffect();
        if (text) {
            text->GetObject().SetActive(false);
        }
        Engine::Signals::Broadcast(ColorBoxSignal(1, this), this);
        TileEffects::QueueCheck(*this);
    } else if (counter.claimed != before) {
        counter.CountDown(GetTransform(), text.Get());
    }
}

// All the work is done during the call, so the sequence returned is empty and gives a caller
// nothing to wait for.
Engine::Tween ColorBoxTileEntity::UnlockEffect() {
    for (const auto& box : boxList) {
        if (box) {
            TileEffects::Burst(vfxPrefab, box->GetTransform().Position(), delayDestroy);
            Engine::Scene::Destroy(box->GetObject());
        }
    }
    boxList.clear();
    openSfx.Play();
    return Engine::Sequence();
}

Engine::Tween ColorBoxTileEntity::Impact(HexColor) {
    if (!IsBoxOpen() && counter.point > 0) {
        TileEffects::Burst(vfxPrefab, TopStackPosition(), delayDestroy);
        impactSfx.Play();
    }
    return Engine::Sequence();
}

Engine::Tween ColorBoxTileEntity::RemoveAllStack() {
    if (IsBoxOpen()) {
        return TileEntity::RemoveAllStack();
    }
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this] { Impact(HexColor::NONE); });
    return sequence;
}

void RegisterColorBoxTile() {
    Engine::Types::Component<ColorBoxModel>("ColorBoxModel");
    RegisterTileKind<ColorBoxTile, ColorBoxTileEntity>({
        .record = "Tavimo.Runtime.TileEntities.ColorBoxTileEntity.ColorBoxTile",
        .entity = "ColorBoxTileEntity",
        .prefab = "Color Box Tile Entity",
        .bind =
            [](ColorBoxTileEntity& entity, const ColorBoxTile& tile) {
                entity.Set(entity.NormalState());
                // The point has to be in place before a stored count is applied, because
                // SetClaimed takes the smaller of the two: with point still 0, a stored 7 would
                // become 0.
                entity.SetPoint(tile.point);
                entity.SetHexColor(tile.color);
            },
        .stored = {Stored(&ColorBoxTile::Saved::claimed, &ColorBoxTileEntity::Claimed,
                          &ColorBoxTileEntity::SetClaimed)},
        .restored = &ColorBoxTileEntity::UpdateState,
        .takesStacks = [](const Level&, const Level::Saved&, const ColorBoxTile& tile,
                          const ColorBoxTile::Saved& saved) { return saved.claimed >= tile.point; },
        .goal = TileGoal<ColorBoxTileCountRequirement, ColorBoxCountRequirementListener>(
            "Tavimo.Runtime.TileEntities.ColorBoxTileEntity.ColorBoxTileCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime
