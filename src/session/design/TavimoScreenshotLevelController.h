#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "session/design/LevelPreview.h"

#include <string>

namespace Tavimo::Runtime::Screenshot {

/// Builds the board of a level file for a picture of it: tiles, links and starting stacks in place at
/// `levelPosition`, and nothing else of a level (no spawn area, goals or camera fit). Whoever takes the picture
/// removes the board afterwards. It is the level builder of the server's level previews from when it starts.
class TavimoScreenshotLevelController : public Engine::Component, public Veltra::Mosswork::IVeltraLevelController {
public:
    /// The board's object, named after the level. Throws as reading a level file does, building nothing.
    Engine::Object& CreatePrefab(const std::string& levelTxt) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::string hexPrefab = "Hex Piece";
    Engine::Vector3 levelPosition{0, 0, 0};

    DESCRIBE(TavimoScreenshotLevelController, (), (hexPrefab, levelPosition))
};

}  // namespace Tavimo::Runtime::Screenshot
