/*
 * Converts levels and stored progress between JSON text and objects. A level file is parsed, read
 * into the Server form, turned into a Level and then checked, so a level returned by the readers
 * has passed LevelCheck. The built-in reader adds a step that moves the checked level into a
 * scripted kind.
 */
#include "board/level/Level.h"

#include "board/level/LevelCheck.h"

namespace Tavimo::Runtime {

// The spawn rules are validated on every load, but initialised only when there is no cached state
// to go on from.
void Level::Initialize(bool hasCache) {
    if (!spawn) {
        return;
    }
    spawn->Validate();
    if (!hasCache) {
        spawn->Initialize();
    }
}

std::shared_ptr<Level> Level::Server::ToLevel() const {
    if (!Spawn) {
        throw LevelError("Spawn: a level needs spawn rules");
    }
    auto level = std::make_shared<Level>();
    level->totalHexRequired = TotalHexRequired;
    level->maxMoves = maxMoves;
    level->spawn = Spawn->Build();
    level->map = Map;
    level->saved = Saved;
    level->name = Id;
    level->requirements = requirements;
    return level;
}

// A level without spawn rules gives a null Spawn, which ToLevel refuses.
Level::Server Level::Server::From(const Level& level) {
    Server server;
    server.TotalHexRequired = level.totalHexRequired;
    server.maxMoves = level.maxMoves;
    server.Map = level.map;
    server.Spawn = level.spawn ? level.spawn->Generate() : nullptr;
    server.Saved = level.saved;
    server.requirements = level.requirements;
    return server;
}

std::shared_ptr<Level> ReadLevelFile(std::string_view text, const std::string& source) {
    const Engine::Json::value json = Engine::Json::Parse(text, source);
    if (!json.is_object()) {
        throw LevelError(fmt::format("{}: a level file holds one object", source));
    }
    // Tested on the raw JSON, so that a missing member is reported as missing and not as an empty
    // map.
    for (const char* required : {"Map", "Spawn"}) {
        if (!Engine::Json::Detail::Field(json.get_object(), required, LevelReader(source))) {
            throw LevelError(fmt::format("{}: {}: is missing", source, required));
        }
    }
    const auto server = Engine::Json::FromJson<Level::Server>(json, LevelReader(source));
    // ToLevel and Check know the field but not the file, so the source is put in front: "a.json:
    // Map.Tiles[3].links[0]: 9 is outside the 7 tiles".
    try {
        auto level = server.ToLevel();
        LevelCheck::Check(*level);
        return level;
    } catch (const LevelError& error) {
        throw LevelError(fmt::format("{}: {}", source, error.what()));
    }
}

std::shared_ptr<Level> ReadBuiltInLevelFile(std::string_view text, const std::string& source) {
    std::shared_ptr<Level> level = ReadLevelFile(text, source);
    // ReadLevelFile has already proved that the text holds an object, so get_object can be called
    // without another test.
    const Engine::Json::value json = Engine::Json::Parse(text, source);
    auto reader = LevelReader(source);
    const Engine::Json::value* kind = Engine::Json::Detail::Field(json.get_object(), ScriptedLevel::MEMBER, reader);
    if (!kind || kind->is_null()) {
        return level;
    }
    auto scripted = Engine::Json::FromJson<std::shared_ptr<ScriptedLevel>>(*kind, reader);
    if (!scripted) {
        return level;
    }
    // Assigns only the Level part: the scripted kind keeps the members of its own that were just
    // read, and takes the layout, rules and goals from the checked level.
    static_cast<Level&>(*scripted) = *level;
    return scripted;
}

std::string WriteLevelFile(const Level::Server& server) {
    return Engine::Json::Pretty(Engine::Json::Write(server));
}

// Indices and sizes are not compared with a level here; that takes LevelCheck::Check with the
// level the state belongs to.
Level::Saved ReadSaved(std::string_view text, const std::string& source) {
    return Engine::Json::FromText<Level::Saved>(text, LevelReader(source));
}

std::string WriteSaved(const Level::Saved& saved) {
    return Engine::Json::ToText(saved);
}

}  // namespace Tavimo::Runtime
