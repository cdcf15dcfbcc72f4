#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Tavimo::Runtime {

class BuildingController;
class UICityLabels;

/// One city: its name, its buildings in building order and its labels. Cities slide sideways when the player
/// browses them.
class CityController : public Engine::Component {
public:
    static constexpr float CityObjectOriginalX = 0;
    /// How far a city slides in or out, in canvas pixels: further than any window is wide.
    static constexpr float SLIDE_DISTANCE = 1536;
    static constexpr float SLIDE_SECONDS = 0.3f;

    void Show();
    void Hide();
    /// With `moveLeft` the city comes in from the left, else from the right.
    void ShowHorizontal(bool moveLeft);
    /// With `moveLeft` the city leaves to the right, else to the left.
    void HideHorizontal(bool moveLeft);

    UICityLabels* LabelsManager() const { return labelsManager.Get(); }

    int cityIndex = 0;
    std::string cityName;
    std::vector<Engine::Ref<BuildingController>> buildingsList;

private:
    void SetX(float x);

    Engine::Ref<UICityLabels> labelsManager;

    DESCRIBE(CityController, (), (cityName, buildingsList, labelsManager))
};

}  // namespace Tavimo::Runtime
