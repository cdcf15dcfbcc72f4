#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Tavimo::Runtime {

class CityController;

/// Makes the city objects from their templates, once each, and keeps them for the scene's life.
class HomeBuilding : public Engine::Component {
public:
    HomeBuilding();

    /// The one loader; made on an object of its own when there is none.
    static HomeBuilding& Instance();

    /// The city for `index`, clamped to the addresses, made under `parent` on first use; null when its template
    /// does not load.
    CityController* Load(int index, Engine::Transform* parent);
    /// The city's display name, read from its template when the city has not been made; empty when it cannot be.
    std::string GetCityNameByIndex(int index);

    const std::vector<std::string>& CityPaths() const { return cityPaths; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    const std::string& PathOf(int index) const;

    std::vector<std::string> cityPaths;
    std::map<std::string, Engine::Ref<CityController>> cache;

    static inline Engine::Ref<HomeBuilding> _instance;

    DESCRIBE(HomeBuilding, (), ())
};

}  // namespace Tavimo::Runtime
