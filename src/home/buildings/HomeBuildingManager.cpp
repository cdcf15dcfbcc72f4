/*
 * Moves bricks from the stock into the current building and keeps the city view in step with the
 * counts. Initialize(bool) reads both counts from the database, finds the city and building they
 * lead to, and shows each building as finished, current or hidden. ProcessFillBuilding changes the
 * counts in memory; when a building is full it saves and initializes again. Browsing through
 * Initialize(int, int) moves `currentShowCity` to a finished city and leaves `currentCity` where
 * it was.
 */
#include "home/buildings/HomeBuildingManager.h"

#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"
#include "home/buildings/BuildingController.h"
#include "home/buildings/CityController.h"
#include "home/buildings/HomeBuilding.h"
#include "home/buildings/UIHomeBuilding.h"
#include "net/analytics/Telmora.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "shop/IAPPackConfigUtility.h"

#include <algorithm>
#include <cctype>

namespace Tavimo::Runtime {

namespace {

std::string Upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative char values. It
    // works byte by byte, so letters encoded in several bytes are not handled as one.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

const HomeBuildingConfig& HomeBuildingManager::HomeBuildingCfg() {
    return *Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<HomeBuildingConfig>();
}

void HomeBuildingManager::OnEnable() {
    Initialize(false);
}

CityController* HomeBuildingManager::LoadCity(int cityIndex) {
    CityController* city = HomeBuilding::Instance().Load(cityIndex, &GetTransform());
    if (!city) {
        return nullptr;
    }
    city->cityIndex = cityIndex;
    // This runs for a cached city too, so Init is called again on each load. A building's place in
    // the list is the index it gets.
    for (size_t i = 0; i < city->buildingsList.size(); ++i) {
        if (BuildingController* building = city->buildingsList[i].Get()) {
            building->Init(cityIndex, static_cast<int>(i));
        }
    }
    return city;
}

bool HomeBuildingManager::Initialize(bool enableTransition) {
    const HomeBuildingConfig& config = HomeBuildingCfg();
    brick = Database::Brick();
    totalBuildingBrick = Database::BuildingBrick();
    int cityIndex = 0;
    int buildingIndex = 0;
    // The call also fills in `cityIndex` and `buildingIndex`. A negative result means that no
    // building is left to build.
    currentBuildingBrick = config.GetCurrentBuildingBrick(totalBuildingBrick, cityIndex, buildingIndex);
    isAllCitiesCompleted = currentBuildingBrick < 0;
    currentCityCompletedPercent = config.GetCurrentCityCompletedPercent(cityIndex, buildingIndex, currentBuildingBrick);

    CityController* city = LoadCity(cityIndex);
    if (!city) {
        return false;
    }
    bool replaced = false;
    // The city stays the same on the first call, or when its index matches and something is left
    // to build; then only a browsed city has to slide out. Otherwise the city counts as replaced.
    // That includes the last city when everything is complete: the index may match, but the
    // negative count leads to the else branch, so its completion is reported too.
    if (!currentCity || (cityIndex == currentCity->cityIndex && currentBuildingBrick >= 0)) {
        if (currentShowCity && currentShowCity != currentCity) {
            currentShowCity->HideHorizontal(true);
        }
    } else {
        if (currentCity != city) {
            if (enableTransition) {
                currentCity->HideHorizontal(true);
            } else {
                currentCity->Hide();
            }
        }
        replaced = true;
    }
    currentCity = city;
    currentShowCity = city;
    UIHomeBuilding* screen = UIHomeBuilding::Instance();
    if (replaced && screen) {
        screen->UpdateCity();
    }
    if (enableTransition) {
        city->ShowHorizontal(true);
    } else {
        city->Show();
    }
    currentBuilding = nullptr;
    for (const auto& entry : city->buildingsList) {
        BuildingController* building = entry.Get();
        if (!building) {
            continue;
        }
        // Buildings rise in index order: with index 2 current, 0 and 1 are shown finished and 3
        // onwards are hidden. `currentBuilding` stays null if no index matches.
        if (building->buildingIndex == buildingIndex) {
            currentBuilding = building;
            building->ShowCurrent(currentBuildingBrick);
        } else if (building->buildingIndex < buildingIndex) {
            building->ShowOther();
        } else {
            building->Hide();
        }
    }
    return replaced;
}

void HomeBuildingManager::SaveData() {
    Database::SetBuildingBrick(totalBuildingBrick);
    // The record still holds the count from the last save, so the difference is what was spent
    // since: 100 in the record and 70 in memory logs 30. It must be taken before SetBrick
    // overwrites the record.
    const int spent = Database::Brick() - brick;
    if (spent > 0) {
        try {
            Brackwell::Runtime::Telmora::ResourceLog(Database::Level(), Brackwell::Runtime::Telmora::FlowType::Sink,
                                                     "BuildCity", "BuildCity", "brick", spent);
        } catch (...) {
            // The building goes on whatever the analytics do.
        }
    }
    Database::SetBrick(brick);
}

void HomeBuildingManager::ProcessFillBuilding(int useBrick, bool& cityCompleted) {
    cityCompleted = false;
    UIHomeBuilding* screen = UIHomeBuilding::Instance();
    if (brick <= 0 || !currentCity || !currentBuilding) {
        if (screen) {
            // The second argument turns building off when bricks remain but there is nothing to
            // put them in. With no bricks, the count alone does that.
            screen->UpdateBrickCount(brick, brick > 0);
        }
        return;
    }
    const HomeBuildingConfig& config = HomeBuildingCfg();
    BuildingController& building = *currentBuilding;
    // The smallest of the stock, the request and the room left, never below 0. With 50 bricks, a
    // request of 10 and a building at 195 of 200, 5 are used, so the building does not overflow.
    const int used = std::max(0, std::min({brick, useBrick, building.buildingCost - currentBuildingBrick}));
    currentBuildingBrick += used;
    brick -= used;
    totalBuildingBrick += used;

    if (screen) {
        screen->UpdateBrickCount(brick, false);
    }
    int cityIndex = 0;
    int buildingIndex = 0;
    currentCityCompletedPercent =
        config.GetCurrentCityCompletedPercent(currentCity->cityIndex, building.buildingIndex, currentBuildingBrick);
    // Only the sign of the result matters here; the two indices are filled in and ignored.
    isAllCitiesCompleted = config.GetCurrentBuildingBrick(totalBuildingBrick, cityIndex, buildingIndex) < 0;
    if (screen) {
        screen->UpdateCompletedPercent();
    }

    // Saving comes first because Initialize reads both counts back from the database and would
    // otherwise undo this press. The finished city's index is kept because Initialize may change
    // `currentCity`. The local `building` still refers to the building just filled, so the flight
    // below aims at it and not at the next one.
    if (building.buildingCost - currentBuildingBrick <= 0) {
        SaveData();
        const int finishedCity = currentCity->cityIndex;
        cityCompleted = Initialize(false);
        if (cityCompleted) {
            ClaimCityCompetedGift(finishedCity);
            return;
        }
    }

    Engine::Object* model = building.Model();
    if (!screen || !model) {
        return;
    }
    // The landing happens later, so the callback holds references it can test instead of raw
    // pointers.
    Engine::Ref<BuildingController> target(&building);
    Engine::Ref<HomeBuildingManager> self(this);
    screen->DoBrickEffect(model->GetTransform(), [target, self] {
        if (!target || !self) {
            return;
        }
        // The landing shows the count at that moment, so flights dropped by the throttle are caught up.
        const bool stillBuilding = self->currentBuilding == target;
        // Once the manager has moved on, its count belongs to the next building, so a finished one
        // is shown at its own full cost.
        const int shown = stillBuilding ? self->currentBuildingBrick : target->buildingCost;
        bool isFull = false;
        target->AddBrickToBuilding(shown, isFull);
        if (!stillBuilding) {
            target->SetVFXActive(true);
        }
    });
}

bool HomeBuildingManager::Initialize(int lastCityIndex, int cityIndex) {
    if (cityIndex < 0 || cityIndex == lastCityIndex) {
        return false;
    }
    // The counts are reloaded from the record just below, so bricks spent only in memory must be
    // written first.
    SaveData();
    brick = Database::Brick();
    totalBuildingBrick = Database::BuildingBrick();
    int underConstruction = 0;
    int buildingIndex = 0;
    currentBuildingBrick =
        HomeBuildingCfg().GetCurrentBuildingBrick(totalBuildingBrick, underConstruction, buildingIndex);
    UIHomeBuilding* screen = UIHomeBuilding::Instance();
    // Going back to the city under construction takes the normal path with a slide. Its name can
    // be set beforehand because browsing has not changed `currentCity`.
    if (cityIndex == underConstruction && !isAllCitiesCompleted) {
        if (screen) {
            screen->UpdateCity();
        }
        Initialize(true);
        return true;
    }
    // Cities after the one under construction cannot be visited.
    if (underConstruction < cityIndex) {
        return false;
    }
    // Going from city 1 to 2 passes true to both slides: the old city leaves to the right while
    // the new one comes in from the left, so both move the same way. Going back reverses this.
    const bool forward = lastCityIndex < cityIndex;
    if (currentShowCity) {
        currentShowCity->HideHorizontal(forward);
    }
    CityController* city = LoadCity(cityIndex);
    currentShowCity = city;
    if (!city) {
        return false;
    }
    if (screen) {
        screen->UpdateCity(*city);
    }
    city->ShowHorizontal(forward);
    for (const auto& building : city->buildingsList) {
        if (building) {
            building->ShowAnimation(BROWSE_BUILD_SPEED);
        }
    }
    return true;
}

void HomeBuildingManager::ClaimCityCompetedGift(int cityIndex) {
    const std::string cityName = Upper(HomeBuilding::Instance().GetCityNameByIndex(cityIndex));
    const auto gifts =
        RemoteConfig::IAPPackConfigUtility::ParseGiftsListFromString(HomeBuildingCfg().cityCompletedGift);
    for (const auto& gift : gifts) {
        gift->ClaimGift(CITY_GIFT_WHERE);
    }
    try {
        // The logged number counts from 1, so city index 0 is sent as 1.
        Brackwell::Runtime::Telmora::PropertyLog(Database::Level(), "CityComplted", cityName, cityIndex + 1);
    } catch (...) {
        // The gift is granted whatever the analytics do.
    }
}

std::string HomeBuildingManager::GetCurrentCityName() const {
    return currentCity ? Upper(currentCity->cityName) : std::string();
}

std::vector<std::string> HomeBuildingManager::CitiesNameSortByIndex() const {
    std::vector<std::string> names;
    HomeBuilding& loader = HomeBuilding::Instance();
    for (size_t i = 0; i < loader.CityPaths().size(); ++i) {
        names.push_back(loader.GetCityNameByIndex(static_cast<int>(i)));
    }
    return names;
}

}  // namespace Tavimo::Runtime
