#pragma once

/// What the server sends besides the player record: level files, boxes, notification schedules, and the level
/// reports and Elo.
namespace Net::Content {

void Register();

}  // namespace Net::Content
