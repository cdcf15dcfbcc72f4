#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Object;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI
namespace Engine::World {
class ParticleSystem;
}

namespace Tavimo::Runtime {

class BuildingAnimator;
class RemainBrickLabel;

/// One building of a city. It is hidden until it is the one under construction, then rises with the bricks put in
/// and shows the bricks still missing above it; once full it stands finished, with its effects playing.
class BuildingController : public Engine::Component {
public:
    /// The model's bounce when it first shows.
    static constexpr float BOUNCE_SCALE = 1.1f;
    static constexpr float BOUNCE_SECONDS = 0.2f;

    void Init(int cityIdx, int buildingIdx);
    /// The building under construction, holding `currentBuildingBrick` bricks.
    void ShowCurrent(int currentBuildingBrick);
    /// A finished building.
    void ShowOther();
    /// A finished building seen while browsing: it builds itself up at `speedScale` times the normal pace.
    void ShowAnimation(float speedScale);
    void Hide();
    /// Shows `currentBuildBrick` bricks in place with the build-up; `isFull` tells whether none is missing.
    void AddBrickToBuilding(int currentBuildBrick, bool& isFull);
    void SetMeshFill(float fillRate, bool isTransition);
    void SetVFXActive(bool active);

    int cityIndex = 0;
    int buildingIndex = 0;
    int buildingCost = 0;
    /// What rises; the brick flight aims at it.
    Engine::Object* Model() const { return buildingModel.Get(); }

private:
    float FillOf(int bricks) const;
    void ShowRemain(int bricks, float fill);
    BuildingAnimator* Animator();

    Engine::Ref<Engine::Object> buildingModel;
    /// Without an animator the model's picture is filled directly, to this share of its height when full.
    float meshHeight = 1;
    Engine::Ref<RemainBrickLabel> remainBrickPanel;
    Engine::Ref<Engine::UI::Label> lblRemainBrick;
    std::vector<Engine::Ref<Engine::World::ParticleSystem>> vfxsList;
    Engine::Ref<BuildingAnimator> animator;
    bool animatorLooked = false;

    DESCRIBE(BuildingController, (), (buildingModel, meshHeight, remainBrickPanel, lblRemainBrick, vfxsList))
};

}  // namespace Tavimo::Runtime
