/*
 * Gives a new profile a random avatar and one of the starter frames, and adds or removes owned
 * frames without entering an owned one twice.
 */
#include "net/userdata/PlayerProfile.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace {

constexpr int FIRST_AVATAR = 1;
constexpr int AVATARS_TO_DRAW = 6;
constexpr int DEFAULT_FRAME_COUNT = 6;

}  // namespace

PlayerProfile::PlayerProfile() : frameUnlocks(DefaultFrameUnlocks()) {
    // Relies on Range leaving out its upper bound: 1 + 6 = 7 then draws avatars 1 to 6, while the
    // size() passed below would otherwise index past the last frame.
    avatarId = Engine::Random::Range(FIRST_AVATAR, FIRST_AVATAR + AVATARS_TO_DRAW);
    frameId = frameUnlocks[Engine::Random::Range(0, static_cast<int>(frameUnlocks.size()))];
}

std::vector<int> PlayerProfile::DefaultFrameUnlocks() {
    std::vector<int> frames;
    for (int id = 1; id <= DEFAULT_FRAME_COUNT; ++id) {
        frames.push_back(id);
    }
    return frames;
}

void PlayerProfile::UnlockFrame(int id) {
    if (std::find(frameUnlocks.begin(), frameUnlocks.end(), id) == frameUnlocks.end()) {
        frameUnlocks.push_back(id);
    }
}

void PlayerProfile::LockFrame(int id) {
    if (auto found = std::find(frameUnlocks.begin(), frameUnlocks.end(), id); found != frameUnlocks.end()) {
        frameUnlocks.erase(found);
    }
}
