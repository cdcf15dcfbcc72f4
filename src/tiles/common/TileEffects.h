#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

namespace Tavimo::Runtime {

class TileEntity;

/// Short-lived effects of tile kinds: bursts made from a template and destroyed after their time.
namespace TileEffects {

/// A copy of template `key` at world point `at`, unturned, under `parent` (a root when null), destroyed after
/// `seconds`. Nothing when `key` is empty.
Engine::Object* Burst(const std::string& key, Engine::Vector3 at, float seconds, Engine::Object* parent = nullptr);
/// The same at `tile`'s own place.
Engine::Object* BurstOn(const std::string& key, TileEntity& tile, float seconds);

/// The world point of stack slot `index` on `tile`, through its board's pose.
Engine::Vector3 SlotWorld(const TileEntity& tile, int index);

/// Queues the tile for the merge check of the scene's board session, when there is one.
void QueueCheck(TileEntity& tile);

}  // namespace TileEffects

}  // namespace Tavimo::Runtime
