#pragma once

namespace Tavimo::Runtime {

/// The components of playing the board: the spawner and its boxes, placement and turning, the placement
/// transformer, the board view and camera, the pools, the goal views and the level-start banner.
void RegisterPlay();

}  // namespace Tavimo::Runtime
