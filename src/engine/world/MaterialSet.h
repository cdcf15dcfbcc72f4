#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine::World {

/// Loads a material library (a `*.data.json` asset) when created, so that a scene names the materials it draws with
/// beside the renderers that use them.
class MaterialSet : public Component {
protected:
    void OnCreate() override;

private:
    std::string library;

    DESCRIBE(MaterialSet, (), (library))
};

}  // namespace Engine::World
