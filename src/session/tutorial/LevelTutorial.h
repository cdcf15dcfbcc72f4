#pragma once

#include "board/data/HexColor.h"
#include "board/level/Level.h"
#include "board/level/Spawn.h"
#include "engine/records/Json.h"
#include "engine/signals/Handlers.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Tutorials {

/// A run of `repeat` pieces of one colour.
struct HexColorStack {
    HexColor hexColor = HexColor::NONE;
    int repeat = 0;

    DESCRIBE(HexColorStack, (), (hexColor, repeat))
};

/// Spawn rules whose first stacks are scripted: `tutorialSpawn` in order, each listed bottom first, and then the
/// usual draw.
class SpawnTutorial : public Spawn {
public:
    class Server : public Spawn::Server {
    public:
        std::vector<std::vector<HexColorStack>> tutorialSpawn;

        std::shared_ptr<Spawn> Build() const override;

        DESCRIBE(Server, (Spawn::Server), (tutorialSpawn))
    };

    std::shared_ptr<Spawn::Server> Generate() const override;
    /// Starts the script over; only a level begun afresh calls it.
    void Initialize() override;
    std::vector<HexColor> Make(int score) override;

    std::vector<std::vector<HexColorStack>> tutorialSpawn;
    int tutorialSpawnCount = 0;
};

/// The first level: it teaches the move with a hand that shows where each of the first stacks goes.
class LevelTutorial : public ScriptedLevel {
public:
    void Initialize(bool hasCache) override;

    std::string beginnerTutorial = "Beginner Tutorial";

private:
    void ShowTutorial();

    Engine::Tracked owner;
    Engine::Subscription waiting;

    DESCRIBE(LevelTutorial, (ScriptedLevel), (beginnerTutorial))
};

}  // namespace Tavimo::Runtime::Tutorials
