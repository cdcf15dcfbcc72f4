/*
 * Runs the cover over a tile's stack: the number `layers` decides what a strike does, and the
 * placed models only display it. LateInitialize sizes the piece models by that number, so it has
 * to be set earlier. Impact then lowers it and takes one part from the models, and both ways of
 * removing the stack go through Impact while layers are left.
 */
#include "tiles/common/CoverTileEntity.h"

#include "board/pieces/HexEntity.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "tiles/common/TileEffects.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tavimo::Runtime {

void CoverModel::Initialize(int layers) {
    const int shown = std::clamp(layers, 0, Layers());
    // The shown parts are the indices from `next` up to, not including, `end`. With 5 parts and 2
    // layers, keepsLast gives next 3 and end 5, so parts 3 and 4 show; otherwise next 0 and end 2
    // show parts 0 and 1.
    next = keepsLast ? Layers() - shown : 0;
    end = next + shown;
    for (int i = 0; i < Layers(); ++i) {
        if (const auto& part = parts[static_cast<size_t>(i)]) {
            part->SetActive(i >= next && i < end);
        }
    }
}

int CoverModel::Break() {
    if (next >= end) {
        return -1;
    }
    // An empty part still uses up its index, so the model stays in step with the layer count.
    if (const auto& part = parts[static_cast<size_t>(next)]) {
        part->SetActive(false);
    }
    return next++;
}

CoverModel* CoverTileEntity::PlaceModel(const std::string& prefab, const Engine::Transform* pose) {
    if (prefab.empty()) {
        return nullptr;
    }
    Engine::Object& made = Engine::Templates::Instantiate(prefab, &GetObject());
    if (pose) {
        made.GetTransform().SetPosition(pose->Position());
        made.GetTransform().SetRotation(pose->Rotation());
    }
    auto* model = made.GetComponent<CoverModel>();
    if (model) {
        model->Initialize(layers);
        models.emplace_back(model);
    }
    return model;
}

void CoverTileEntity::LateInitialize() {
    TileEntity::LateInitialize();
    if (pieceModelPrefab.empty()) {
        return;
    }
    for (auto it = HexEntities.rbegin(); it != HexEntities.rend(); ++it) {
        if (*it) {
            PlaceModel(pieceModelPrefab, &(*it)->GetTransform());
        }
    }
}

void CoverTileEntity::SendGoalSignal() {
    if (rules.goal) {
        rules.goal(*this);
    }
}

std::string LayersProblem(const char* member, int layers, int most) {
    if (layers < 0 || layers > most) {
        return fmt::format("{} {} is outside 0..{}", member, layers, most);
    }
    return {};
}

void CoverTileEntity::BreakLayer(int) {
    for (const auto& model : models) {
        if (model) {
            model->Break();
        }
    }
}

Engine::Tween CoverTileEntity::Impact(HexColor) {
    if (layers <= 0) {
        return Engine::Sequence();
    }
    const Engine::Vector3 at = StrikePoint();
    // Lowered before the hooks run, so BreakLayer receives what is left and the tests for 0 below
    // mean that this strike took the last layer.
    --layers;
    BreakLayer(layers);
    TileEffects::Burst(vfxPrefab, at, delayDestroy);
    if (rules.signalEachLayer || layers == 0) {
        SendGoalSignal();
    }
    if (layers == 0) {
        TileEffects::QueueCheck(*this);
    }
    impactSfx.Play();
    return Engine::Sequence();
}

Engine::Tween CoverTileEntity::RemoveAllStack() {
    if (!Covered()) {
        return TileEntity::RemoveAllStack();
    }
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this] { Impact(HexColor::NONE); });
    return sequence;
}

Engine::Tween CoverTileEntity::StrikeAllThenRemove() {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    // The number of strikes is fixed while the sequence is built: 3 layers queue three strikes,
    // 0.3 seconds apart by default. If another strike takes a layer meanwhile, the surplus one
    // finds no layer in Impact and does nothing.
    for (int i = 0; i < layers; ++i) {
        sequence.AppendCallback([this] { Impact(HexColor::NONE); });
        sequence.AppendInterval(destroySequenceInterval);
    }
    // The stack is taken when the strikes are over, not now: it stays on screen under its cover until then.
    sequence.AppendCallback([this] { TileEntity::RemoveAllStack(); });
    return sequence;
}

}  // namespace Tavimo::Runtime
