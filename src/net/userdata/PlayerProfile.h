#pragma once

#include "engine/records/Json.h"

#include <optional>
#include <string>
#include <vector>

/// A player's name, avatar, frame and name style, as the player record and every user record from the server carry
/// it. A new one draws its avatar and frame at random; its name is null until the player has one.
class PlayerProfile : public Engine::Record {
public:
    std::optional<std::string> playerName;
    int avatarId = 1;
    int frameId = 1;
    /// 0 the normal name style, 1 the golden one.
    int fontId = 0;
    /// Picture address of the linked social account.
    std::string avatarURL;
    /// Frames the player owns, in the order they were added.
    std::vector<int> frameUnlocks;

    PlayerProfile();

    /// The frames every player owns from the start: 1 to 6.
    static std::vector<int> DefaultFrameUnlocks();
    /// Adds `id` at the end unless the player owns it already.
    void UnlockFrame(int id);
    /// Removes the first `id`, if the player owns it.
    void LockFrame(int id);

    /// Whether this profile stands for the player on this device.
    virtual bool IsMainPlayer() const { return false; }

    DESCRIBE(PlayerProfile, (), (playerName, avatarId, frameId, fontId, avatarURL, frameUnlocks))
};

/// A copy of the player's own profile, so that views know it is theirs. It is stored with its "$type" where a
/// `PlayerProfile` is expected.
class MainPlayerProfile : public PlayerProfile {
public:
    static constexpr const char* TYPE_NAME = "MainPlayerProfile";

    MainPlayerProfile() = default;
    explicit MainPlayerProfile(const PlayerProfile& profile) : PlayerProfile(profile) {}

    bool IsMainPlayer() const override { return true; }

    DESCRIBE(MainPlayerProfile, (PlayerProfile), ())
};
