#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tavimo::Runtime::UI {

/// The first `count` characters of UTF-8 text, never cutting one in two.
std::string FirstCharacters(const std::string& text, size_t count);

/// Keeps the stored profile sound, once each time its scene starts: a player who never chose a name takes the
/// account's (at most 15 characters) until a rename is recorded, a frame the player does not own becomes frame 1,
/// and the social avatar without an account picture becomes avatar 1. Saves only what it changed; raises no notice.
class DefaultProfileRepairer : public Engine::Component {
public:
    static constexpr size_t LONGEST_NAME = 15;

protected:
    void OnStart() override;

    DESCRIBE(DefaultProfileRepairer, (), ())
};

/// Grants the frames that come with a level: frame 8 from level 6, frame 9 from level 36. When it grants one, the
/// owned frames are sorted and saved.
class MissingFrameRepairer : public Engine::Component {
public:
    static constexpr int LEVEL_FRAME = 8;
    static constexpr int LEVEL_FRAME_FROM = 6;
    static constexpr int HIGH_LEVEL_FRAME = 9;
    static constexpr int HIGH_LEVEL_FRAME_FROM = 36;

protected:
    void OnStart() override;

    DESCRIBE(MissingFrameRepairer, (), ())
};

/// Drops repeated frame ids from the owned frames, keeping each id's first place.
class FrameUnlockRepairer : public Engine::Component {
protected:
    void OnStart() override;

    DESCRIBE(FrameUnlockRepairer, (), ())
};

void RegisterProfileRepairers();

}  // namespace Tavimo::Runtime::UI
