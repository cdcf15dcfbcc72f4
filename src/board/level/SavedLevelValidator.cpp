#include "board/level/SavedLevelValidator.h"

#include "board/level/LevelNotices.h"
#include "framework/resources/Resource.h"

namespace Tavimo::Runtime {

namespace {

std::map<std::pair<std::type_index, std::type_index>, SavedLevelValidator::CanPutStacks>& Rules() {
    static std::map<std::pair<std::type_index, std::type_index>, SavedLevelValidator::CanPutStacks> rules;
    return rules;
}

}  // namespace

void SavedLevelValidator::Add(std::type_index tile, std::type_index state, CanPutStacks rule) {
    Rules().insert_or_assign({tile, state}, std::move(rule));
}

bool SavedLevelValidator::Validate(const Level& level, const Level::Saved& saved) const {
    const auto& tiles = level.map.Tiles;
    if (saved.tiles.size() < tiles.size()) {
        throw LevelError("tiles: fewer stored tile states than tiles");
    }
    int free = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i] || !saved.tiles[i]) {
            throw LevelError(fmt::format("tiles[{}]: missing", i));
        }
        const Tile& tile = *tiles[i];
        const Tile::Saved& state = *saved.tiles[i];
        const auto rule = Rules().find({typeid(tile), typeid(state)});
        if (rule == Rules().end() || !rule->second(level, saved, tile, state)) {
            continue;
        }
        const auto* stack = saved.stack.Get(static_cast<int>(i));
        if (!stack || stack->empty()) {
            ++free;
        }
    }
    return free >= 1;
}

bool LevelCacheSupervisor::HasSave() {
    return Brackwell::Runtime::Resource<bool>::Load(KEY_HAS_SAVED, false);
}

void LevelCacheSupervisor::SetHasSave(bool value) {
    Brackwell::Runtime::Resource<bool>::Save(KEY_HAS_SAVED, value);
}

void LevelCacheSupervisor::OnCreate() {
    MonoSubscriber::OnCreate();
    inLoseProgress = false;
    // A lost level is no level in progress: entered again, it is a new try, which costs a life. A second chance
    // stores it again.
    LevelNotices::Lost.Subscribe(*this, [] {
        inLoseProgress = true;
        SetHasSave(false);
    });
    LevelNotices::Revived.Subscribe(*this, [](bool) { inLoseProgress = false; });
    LevelNotices::MovesAdded.Subscribe(*this, [](bool) { inLoseProgress = false; });
    LevelNotices::LeavingForHome.Subscribe(*this, [] { OnBackHome(); });
}

void LevelCacheSupervisor::OnBackHome() {
    // A lost level left for home is over: it must not be entered again without a life.
    if (inLoseProgress) {
        SetHasSave(false);
    }
}

bool LevelCacheSupervisor::OnSignal(const RetrySignal&) {
    // A retry starts the level afresh: the loss it leaves must not cost a second life.
    inLoseProgress = false;
    return true;
}

void LevelCacheSupervisor::OnQuit() {
    if (inLoseProgress) {
        SetHasSave(false);
    }
}

}  // namespace Tavimo::Runtime
