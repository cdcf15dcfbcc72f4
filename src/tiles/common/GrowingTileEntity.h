#pragma once

#include "board/requirements/LevelRequirementManager.h"
#include "board/tiles/TileEntity.h"
#include "board/view/RequirementVisuals.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tween.h"
#include "tiles/common/TileGoal.h"

#include <string>
#include <typeindex>

namespace Tavimo::Runtime {

/// What grows in a patch, built from the kind's model template: it starts at the patch's stage and moves up a stage
/// on each growth.
class GrowingModel : public Engine::Component {
public:
    static constexpr float GROW_SECONDS = 0.5f;

    virtual void Initialize(int state) = 0;
    virtual Engine::Tween GrowUp() = 0;
    int State() const { return state; }

protected:
    int state = 0;

    DESCRIBE(GrowingModel, (), ())
};

/// A patch of soil where something grows a stage on each clear beside it (the mushroom, the moragora); what grows
/// flies to the kind's goal counter when it is ready. This class holds what both do with their growth burst and the
/// rise of a ripe model.
class GrowingTileEntity : public TileEntity {
public:
    static constexpr float GROW_EFFECT_SECONDS = 2.0f;
    static constexpr float RISE_HEIGHT = 1.0f;
    static constexpr float RISE_SECONDS = 0.5f;
    static constexpr float UNTURN_SECONDS = 0.4f;
    static constexpr float FLY_SCALE = 0.35f;
    static constexpr float FLY_SCALE_SECONDS = 0.3f;

protected:
    /// Plays the growth burst for two seconds of unscaled time, made on first use.
    void PlayGrowEffect();
    /// The model rises out of the soil, turning upright.
    static Engine::Sequence Rise(Engine::Transform& model);
    /// After a harvest: a level with a counter for the goal flies the model there; one without lets it fade away.
    static void LeaveHarvested(Engine::Object& model, std::type_index goal);
    /// Builds `prefab` on the tile and starts its `Model` at `state`; empty without a prefab or such a model.
    template <class Model>
    Model* MakeModel(const std::string& prefab, int state) {
        Engine::Object* made = Instantiate(prefab);
        Model* model = made ? made->GetComponent<Model>() : nullptr;
        if (model) {
            model->Initialize(state);
        }
        return model;
    }

    std::string growVfxPrefab;

private:
    /// `prefab` built on the tile; empty for an empty name.
    Engine::Object* Instantiate(const std::string& prefab);

    Engine::Ref<Engine::Object> growVfx;

    DESCRIBE(GrowingTileEntity, (TileEntity), (growVfxPrefab))
};

/// The flight of a harvested model to its counter: it hovers `hover` seconds, leaves the tile and flies along the
/// curved path while it shrinks. With `destroy` it is gone when it lands.
Engine::Sequence FlyGrown(Engine::Transform& model, float hover, Engine::Vector3 target, bool destroy);

/// A harvest of a growing kind: the harvested `Model` flies to the counter with it.
template <class Model>
class GrownSignal : public CountSignalBase {
public:
    GrownSignal(int count, TileEntity* tile, Model* model) : CountSignalBase(count, tile), model(model) {}
    Engine::Ref<Model> model;
};

/// How long a harvested model hovers over its tile before it flies to the goal's counter.
inline constexpr float HARVEST_HOVER_SECONDS = 1.0f;

/// A growing kind's goal flight: the harvested model itself flies in, hovering first, and is gone when it lands.
template <class Model>
Engine::Tween FlyHarvest(const GrownSignal<Model>& hit, Engine::Vector3 target, const TileGoalNames& /*names*/) {
    Model* model = hit.model.Get();
    return model ? FlyGrown(model->GetTransform(), HARVEST_HOVER_SECONDS, target, true) : Engine::Sequence();
}

}  // namespace Tavimo::Runtime
