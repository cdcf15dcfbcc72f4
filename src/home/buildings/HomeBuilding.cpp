/*
 * Turns a city index into a template path and keeps the city made from it in a cache under that
 * path. Instance() adds the component when none is registered, and OnCreate and OnDestroy keep
 * that registration. Load() and GetCityNameByIndex() both look in the cache first, but only Load()
 * makes a city; the name can also come from the template's text.
 */
#include "home/buildings/HomeBuilding.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "home/buildings/CityController.h"
#include "platform/Log.h"

#include <algorithm>
#include <functional>

namespace Tavimo::Runtime {

HomeBuilding::HomeBuilding()
    : cityPaths{"City_NewYork", "City_SanFrancisco", "City_Chicago", "City_Moscow", "City_Berlin", "City_London"} {}

HomeBuilding& HomeBuilding::Instance() {
    if (!_instance) {
        // OnCreate must have run by the time AddComponent returns, since `_instance` is
        // dereferenced right after this block.
        Engine::Scene::Create("Home building").AddComponent<HomeBuilding>();
    }
    return *_instance;
}

void HomeBuilding::OnCreate() {
    _instance = Engine::Ref<HomeBuilding>(this);
}

void HomeBuilding::OnDestroy() {
    // Clears the reference only if it still points here, so another instance that has registered
    // since keeps its place.
    if (_instance == this) {
        _instance = nullptr;
    }
}

const std::string& HomeBuilding::PathOf(int index) const {
    const int last = static_cast<int>(cityPaths.size()) - 1;
    // With six paths, -1 gives the first and 9 gives the sixth. The list must not be empty, or
    // `last` would be -1 and the clamp's range invalid.
    return cityPaths[static_cast<size_t>(std::clamp(index, 0, last))];
}

CityController* HomeBuilding::Load(int index, Engine::Transform* parent) {
    const std::string& path = PathOf(index);
    // An entry may hold a reference that has gone null; the city is then made again and the entry
    // overwritten.
    if (auto found = cache.find(path); found != cache.end() && found->second) {
        return found->second.Get();
    }
    try {
        Engine::Object& city = Engine::Templates::Instantiate(path, parent ? &parent->GetObject() : nullptr);
        if (!city.ActiveSelf()) {
            city.SetActive(true);
        }
        auto* controller = city.GetComponent<CityController>();
        if (controller) {
            cache[path] = Engine::Ref<CityController>(controller);
        }
        return controller;
    } catch (const std::exception& error) {
        Platform::Log::Error("a city does not load: {}", error.what());
        return nullptr;
    }
}

std::string HomeBuilding::GetCityNameByIndex(int index) {
    const std::string& path = PathOf(index);
    if (auto found = cache.find(path); found != cache.end() && found->second) {
        return found->second->cityName;
    }
    // Read from the template's description, so that naming a city never makes it.
    try {
        const auto file = Engine::Assets::Find(path, Engine::Assets::Kind::Template);
        if (!file) {
            return {};
        }
        const Engine::Json::value description = Engine::Json::Parse(Engine::Assets::ReadText(*file), file->string());
        // A missing key gives null and is tested for, while as_object throws on a value of another
        // type. The catch below logs that, and the name comes back empty.
        const auto* components = description.as_object().if_contains("components");
        if (!components || !components->is_array()) {
            return {};
        }
        for (const auto& component : components->as_array()) {
            const auto* type = component.as_object().if_contains("$type");
            const auto* name = component.as_object().if_contains("cityName");
            if (type && type->is_string() && type->as_string() == "CityController" && name && name->is_string()) {
                return std::string(name->as_string());
            }
        }
    } catch (const std::exception& error) {
        Platform::Log::Error("a city's name cannot be read: {}", error.what());
    }
    return {};
}

}  // namespace Tavimo::Runtime
