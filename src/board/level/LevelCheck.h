#pragma once

#include "board/level/Level.h"

namespace Tavimo::Runtime {

/// The load-time checks that keep a broken level from breaking the build or hanging the loop: links and stored
/// indices in range, no tile linked to itself, sizes within reason, a colour that can spawn at score 0, known and
/// distinct goal kinds, and each tile kind's own members. Throws `LevelError` naming the field.
namespace LevelCheck {

inline constexpr int MAX_TILES = 256;
inline constexpr int MAX_COORDINATE = 64;
inline constexpr int MAX_STACK = 200;
inline constexpr int MAX_GROUPS = 20;
inline constexpr int MAX_RUN = 50;
inline constexpr int MAX_BOXES = 10;
inline constexpr int MAX_TARGET = 1000000;

void Check(const Level& level);
/// A stored state against the level it belongs to.
void Check(const Level& level, const Level::Saved& saved, std::string_view field);

}  // namespace LevelCheck

}  // namespace Tavimo::Runtime
