#pragma once

#include "board/level/BoardSignals.h"
#include "framework/signals/MonoSubscriber.h"

namespace Engine::World {
class SpriteRenderer;
}

namespace Tavimo::Runtime::StreakQuest {

/// The level's backdrop, by the player record's background id: 1 while a streak quest runs, else 0. Redrawn when
/// enabled and at every level load.
class BackgroundInGame : public MonoSubscriber<LevelSignal> {
public:
    bool OnSignal(const LevelSignal& signal) override;

protected:
    void OnEnable() override;

private:
    /// Shows the collection's entry for the record's id; with no such entry shows entry 0 and rethrows, so that the
    /// missing entry is reported.
    void Apply();

    Engine::Ref<Engine::World::SpriteRenderer> background;

    DESCRIBE(BackgroundInGame, (), (background))
};

}  // namespace Tavimo::Runtime::StreakQuest
