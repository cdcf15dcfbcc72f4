/*
 * Supplies the boards for level previews: it registers itself as the builder on start, builds on
 * request and withdraws on destroy.
 */
#include "session/design/TavimoScreenshotLevelController.h"

#include "board/level/BoardEntity.h"
#include "board/level/Builder.h"
#include "board/level/Level.h"
#include "engine/scene/Object.h"

namespace Tavimo::Runtime::Screenshot {
namespace {

// Stands where a file name would, since the level text is handed over directly.
constexpr const char* SOURCE = "level preview";

}  // namespace

Engine::Object& TavimoScreenshotLevelController::CreatePrefab(const std::string& levelTxt) {
    const std::shared_ptr<Level> level = ReadLevelFile(levelTxt, SOURCE);
    BoardEntity& board = BuildBoard(*level, nullptr, hexPrefab, levelPosition);
    level->Initialize(false);
    return board.GetObject();
}

void TavimoScreenshotLevelController::OnStart() {
    Veltra::Mosswork::VeltraLevelController::Instance().SetLevelControler(this);
}

void TavimoScreenshotLevelController::OnDestroy() {
    // Instance is reached only while the singleton exists. Forget then clears the registration
    // only if it is still this one, so a builder registered later keeps its place.
    if (!Veltra::Mosswork::VeltraLevelController::IsNull()) {
        Veltra::Mosswork::VeltraLevelController::Instance().Forget(this);
    }
}

}  // namespace Tavimo::Runtime::Screenshot
