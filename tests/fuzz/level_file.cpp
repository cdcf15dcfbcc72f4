// Level files as the server sends them or the game ships them: read, checked, written back, and built into a board.

#include "Fuzz.h"
#include "board/level/Builder.h"
#include "board/level/Level.h"
#include "board/level/Spawn.h"
#include "engine/scene/Scene.h"

#include <string>

using namespace Tavimo::Runtime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Start();
    std::shared_ptr<Level> level;
    try {
        level = ReadBuiltInLevelFile(Fuzz::Text(data, size), "fuzzed level");
    } catch (const std::exception&) {
        return 0;
    }
    // What passed the checks is written and read back as the same level.
    std::shared_ptr<Level> again;
    try {
        again = ReadLevelFile(WriteLevelFile(Level::Server::From(*level)), "written level");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Fuzz::Require(false, "a level that was read can be read again once written");
    }
    Fuzz::Require(again->map.Tiles.size() == level->map.Tiles.size(), "the written level keeps its tiles");
    Fuzz::Require(again->requirements.size() == level->requirements.size(), "the written level keeps its goals");

    BuildBoard(*level, nullptr, "Hex Piece", {});
    level->spawn->Validate();
    level->Initialize(level->saved != nullptr);
    for (int score = 0; score <= 2000; score += 250) {
        (void)level->spawn->Make(score);
    }
    Fuzz::EndBoard();
    return 0;
}
