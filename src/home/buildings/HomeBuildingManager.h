#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <string>
#include <vector>

struct HomeBuildingConfig;

namespace Tavimo::Runtime {

class BuildingController;
class CityController;

/// Spends bricks on the city under construction, shows it, saves the progress and grants a finished city's gift.
/// The whole state is the number of bricks ever built: the city, the building and its fill follow from it and the
/// costs. While the building screen is open, bricks are spent in memory and reach the player record at a save.
class HomeBuildingManager : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<HomeBuildingManager> {
public:
    static constexpr const char* CITY_GIFT_WHERE = "BuildCityCompeted";
    /// Finished cities seen while browsing build themselves up this much faster.
    static constexpr float BROWSE_BUILD_SPEED = 2;

    /// Shows the city under construction from the player record; true when the city on screen was replaced.
    bool Initialize(bool enableTransition);
    /// Shows another city while browsing; false when it may not be shown.
    bool Initialize(int lastCityIndex, int cityIndex);
    /// One press of the build button.
    void ProcessFillBuilding(int useBrick, bool& cityCompleted);
    void SaveData();
    void ClaimCityCompetedGift(int cityIndex);
    /// Upper case; empty with no city.
    std::string GetCurrentCityName() const;
    std::vector<std::string> CitiesNameSortByIndex() const;
    static const HomeBuildingConfig& HomeBuildingCfg();

    int Brick() const { return brick; }
    int TotalBuildingBrick() const { return totalBuildingBrick; }
    int CurrentBuildingBrick() const { return currentBuildingBrick; }
    CityController* CurrentCity() const { return currentCity.Get(); }
    CityController* CurrentShowCity() const { return currentShowCity.Get(); }
    BuildingController* CurrentBuilding() const { return currentBuilding.Get(); }

    static inline bool isAllCitiesCompleted = false;
    static inline int currentCityCompletedPercent = 0;

protected:
    void OnEnable() override;

private:
    CityController* LoadCity(int cityIndex);

    int brick = 0;
    int totalBuildingBrick = 0;
    int currentBuildingBrick = 0;
    Engine::Ref<CityController> currentCity;
    Engine::Ref<CityController> currentShowCity;
    Engine::Ref<BuildingController> currentBuilding;

    DESCRIBE(HomeBuildingManager, (), ())
};

}  // namespace Tavimo::Runtime
