#pragma once

#include "../board/BoardFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "home/buildings/CityController.h"
#include "home/buildings/HomeBuildingManager.h"
#include "home/buildings/UIHomeBuilding.h"
#include "net/data/Database.h"

namespace Tavimo::Runtime {

/// The home scene's city and building screen, built from their templates.
class HomeFixture : public BoardFixture {
protected:
    /// A city manager under a canvas, and the building screen; the manager shows the city of the record as it is.
    HomeBuildingManager& MakeCity() {
        Engine::Object& canvas = Engine::Scene::Create<Engine::UI::RectTransform>("City");
        canvas.AddComponent<Engine::UI::Canvas>();
        screen = Engine::Templates::Instantiate(std::string_view("HomeBuildingScreen")).GetComponent<UIHomeBuilding>();
        Engine::Object& holder = Engine::Scene::Create<Engine::UI::RectTransform>("Cities", &canvas);
        return holder.AddComponent<HomeBuildingManager>();
    }

    static void Record(int brick, int buildingBrick) {
        Database::SetBrick(brick);
        Database::SetBuildingBrick(buildingBrick);
    }

    UIHomeBuilding* screen = nullptr;
};

}  // namespace Tavimo::Runtime
