/*
 * Makes template copies that are scheduled for destruction as soon as they are placed, and gives
 * tiles short ways to a slot's world point and to the level manager's check queue.
 */
#include "tiles/common/TileEffects.h"

#include "board/level/LevelManager.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"

namespace Tavimo::Runtime::TileEffects {

Engine::Object* Burst(const std::string& key, Engine::Vector3 at, float seconds, Engine::Object* parent) {
    if (key.empty()) {
        return nullptr;
    }
    Engine::Object& made = Engine::Templates::Instantiate(key, parent);
    // Set after parenting and in world terms, so the parent's own pose does not shift the copy
    // away from `at`.
    made.GetTransform().SetPosition(at);
    made.GetTransform().SetRotation(Engine::Quaternion(1, 0, 0, 0));
    Engine::Scene::Destroy(made, seconds);
    // The pointer is good only until `seconds` have passed, so a caller must not keep it longer.
    return &made;
}

Engine::Object* BurstOn(const std::string& key, TileEntity& tile, float seconds) {
    return Burst(key, tile.GetTransform().Position(), seconds, &tile.GetObject());
}

Engine::Vector3 SlotWorld(const TileEntity& tile, int index) {
    const Engine::Object* board = tile.GetObject().Parent();
    return board ? board->GetTransform().TransformPoint(tile.StackPosition(index)) : tile.StackPosition(index);
}

void QueueCheck(TileEntity& tile) {
    if (LevelManager* manager = LevelManager::Instance()) {
        manager->QueueCheck(tile);
    }
}

}  // namespace Tavimo::Runtime::TileEffects
