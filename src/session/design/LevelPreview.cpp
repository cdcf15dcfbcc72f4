#include "session/design/LevelPreview.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/World.h"
#include "home/helpers/UILookAt.h"
#include "platform/Log.h"
#include "tiles/pointtile/PointTile.h"

#include <exception>

namespace Veltra::Mosswork {

void VeltraLevelController::ScreenShot(const std::string& levelTxt) {
    if (!iVeltraLevel) {
        return;
    }
    Engine::Object& holder = Engine::Scene::Create("Level Preview Camera");
    holder.GetTransform().SetPosition(CAMERA_POSITION);
    holder.GetTransform().SetEulerAngles({CAMERA_PITCH_DEGREES, 0, 0});
    auto& camera = holder.AddComponent<Engine::World::Camera>();
    camera.projection = Engine::World::Projection::Orthographic;
    camera.size = CAMERA_SIZE;
    camera.depth = -1;
    camera.targetSize = {resWidth, resHeight};
    ++screenShotTime;
    try {
        Engine::Object& level = iVeltraLevel->CreatePrefab(levelTxt);
        level.SetParent(&holder);
        level.SetActive(true);
        // A picture shows the level as it starts, before any score opens a point tile.
        for (Tavimo::Runtime::PointTileEntity* tile :
             level.GetComponentsInChildren<Tavimo::Runtime::PointTileEntity>(true)) {
            tile->Set(tile->LockState());
        }
        // Badges that face the player's camera would show edge-on to this one.
        for (Tavimo::Runtime::UILookAt* lookAt : level.GetComponentsInChildren<Tavimo::Runtime::UILookAt>(true)) {
            lookAt->ForceUpdate(camera);
        }
        // Away from the playing board and from earlier previews, which the camera would otherwise see too.
        holder.GetTransform().SetPosition(CAMERA_POSITION +
                                          Engine::Vector3(PREVIEW_SPACING * static_cast<float>(screenShotTime), 0, 0));
        const Engine::Render::Image picture = Engine::World::RenderToImage(camera);
        Dunmarrow::Rivetfold::CSLevelPreviewRsp reply;
        reply.level_data = levelTxt;
        reply.image = picture.EncodeJpeg();
        reply.Send();
    } catch (const std::exception& error) {
        Platform::Log::Error("ERR AT SCREEN SHOT {}", error.what());
    }
    Engine::Scene::DestroyImmediate(holder);
}

void SCGetLevelPreview::OnData() {
    try {
        VeltraLevelController::Instance().ScreenShot(level_data);
    } catch (const std::exception& error) {
        Platform::Log::Error("ERR AT SCREEN SHOT SC {}", error.what());
    }
}

}  // namespace Veltra::Mosswork
