/*
 * Deals scripted stacks at the start of a level and brings in the hint tutorial once the level's
 * start event completes. `SpawnTutorial` hands out its script entry by entry and then falls back
 * to the base draw, while `LevelTutorial` removes an earlier tutorial and waits for the event
 * before it creates a new one. A level initialized with a cache gets no tutorial from here.
 */
#include "session/tutorial/LevelTutorial.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "session/hud/StartLevelEvent.h"
#include "session/tutorial/BeginnerTutorial.h"

namespace Tavimo::Runtime::Tutorials {

std::shared_ptr<Spawn> SpawnTutorial::Server::Build() const {
    auto spawn = std::make_shared<SpawnTutorial>();
    // Fields are copied one by one, so a new field must be added here and in `Generate` to survive
    // the round trip.
    spawn->colors = colors;
    spawn->rangeByPoint = rangeByPoint;
    spawn->defaultRange = defaultRange;
    spawn->tutorialSpawn = tutorialSpawn;
    return spawn;
}

std::shared_ptr<Spawn::Server> SpawnTutorial::Generate() const {
    auto server = std::make_shared<Server>();
    CopyTo(*server);
    server->tutorialSpawn = tutorialSpawn;
    return server;
}

void SpawnTutorial::Initialize() {
    Spawn::Initialize();
    tutorialSpawnCount = 0;
}

std::vector<HexColor> SpawnTutorial::Make(int score) {
    if (tutorialSpawnCount >= static_cast<int>(tutorialSpawn.size())) {
        return Spawn::Make(score);
    }
    std::vector<HexColor> stack;
    for (const HexColorStack& run : tutorialSpawn[static_cast<size_t>(tutorialSpawnCount)]) {
        // Runs of colour A twice and B once give A, A, B with B on top. A negative `repeat` counts
        // as 0; cast directly to `size_t` it would become a huge count.
        stack.insert(stack.end(), static_cast<size_t>(std::max(0, run.repeat)), run.hexColor);
    }
    ++tutorialSpawnCount;
    return stack;
}

void LevelTutorial::Initialize(bool hasCache) {
    Level::Initialize(hasCache);
    if (hasCache) {
        return;
    }
    if (BeginnerTutorial* running = BeginnerTutorial::Instance.Get()) {
        // Ends the hints and their subscriptions before the object is handed over for destruction.
        running->ClearData();
        Engine::Scene::Destroy(running->GetObject());
    }
    waiting.Unsubscribe();
    waiting = StartLevelEvent::OnCompleteEvents.Subscribe(owner, [this] { ShowTutorial(); });
}

void LevelTutorial::ShowTutorial() {
    // One start event is enough: a later one must not create a second tutorial.
    waiting.Unsubscribe();
    Engine::Object& made = Engine::Templates::Instantiate(beginnerTutorial);
    if (auto* tutorial = made.GetComponent<BeginnerTutorial>()) {
        tutorial->Initialize();
    }
}

}  // namespace Tavimo::Runtime::Tutorials
