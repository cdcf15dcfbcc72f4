#include "tiles/common/FigureTileEntity.h"

#include "engine/scene/Object.h"
#include "engine/templates/Template.h"

#include <algorithm>

namespace Tavimo::Runtime {

void StatueModel::Initialize(int health) {
    currentState = std::max(0, Layers() - health);
    for (int i = 0; i < Layers(); ++i) {
        if (const auto& layer = modelStates[static_cast<size_t>(i)]) {
            layer->SetActive(i >= currentState);
        }
    }
}

void StatueModel::Break() {
    if (currentState < Layers()) {
        if (const auto& layer = modelStates[static_cast<size_t>(currentState)]) {
            layer->SetActive(false);
        }
    }
    ++currentState;
}

void FigureTileEntity::LateInitialize() {
    CoverTileEntity::LateInitialize();
    if (!Covered() || prefab.empty()) {
        return;
    }
    Engine::Object& made = Engine::Templates::Instantiate(prefab, &GetObject());
    if (auto* model = made.GetComponent<StatueModel>()) {
        model->Initialize(Layers());
        figure = model;
    }
}

void FigureTileEntity::BreakLayer(int) {
    if (figure) {
        figure->Break();
    }
}

}  // namespace Tavimo::Runtime
