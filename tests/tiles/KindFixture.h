#pragma once

#include "board/BoardFixture.h"
#include "board/level/LevelSource.h"
#include "engine/assets/Assets.h"
#include "engine/signals/Signals.h"
#include "framework/services/Service.h"
#include "platform/Preferences.h"

#include <functional>
#include <string>
#include <vector>

namespace Tavimo::Runtime {

/// The level of one kind, from its file under assets/levels/tiles, for every level number asked for.
class KindLevel : public ILevelAsset {
public:
    using DefaultService = LoadLevelAssetFromAddressable;
    std::string file;
    std::function<void(Level&)> tweak;
    std::shared_ptr<Level> Load(int) override {
        auto level =
            ReadLevelFile(Engine::Assets::ReadText(Engine::Assets::Require(file, Engine::Assets::Kind::Level)), file);
        if (tweak) {
            tweak(*level);
        }
        return level;
    }
};

/// A level of one kind played through the board session, as the game plays it. Its helpers are public for the
/// table of cases below.
class KindFixture : public BoardFixture {
public:
    using BoardFixture::Configure;
    using BoardFixture::Stack;

    static constexpr int LEVEL = 7;
    static constexpr int MIDDLE = 0;  // the kind stands in the middle of a flower of seven
    static constexpr int RING = 1;    // a plain tile beside it

protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Brackwell::Runtime::Service<ILevelAsset>::Set(&source);
    }
    void TearDown() override {
        Brackwell::Runtime::Service<ILevelAsset>::Set(nullptr);
        BoardFixture::TearDown();
    }

public:
    LevelManager& Start(const std::string& kind) {
        source.file = "tiles-" + kind;
        // A fresh start: nothing that an earlier start of the level stored.
        LevelManager::FlushStore();
        Platform::Preferences::Shared().DeleteKey(LevelManager::PrefixLevel() + std::to_string(LEVEL));
        manager = &MakeManager();
        manager->LoadLevel(LEVEL);
        Settle(*manager);
        return *manager;
    }
    /// Stores the level in progress, ends this session and starts the level again from the store.
    void SaveAndRestore() {
        manager->Save();
        // As leaving the level scene does: the board goes with the session.
        Engine::Scene::DestroyImmediate(manager->GetBoardEntity()->GetObject());
        Engine::Scene::DestroyImmediate(manager->GetObject());
        Frames(1);
        manager = &MakeManager();
        manager->LoadLevel(LEVEL);
        Settle(*manager);
    }

    TileEntity& Tile(int index) const { return *(*manager->GetBoardEntity())[index]; }
    template <class T>
    T& Kind() const {
        auto* kind = dynamic_cast<T*>(&Tile(MIDDLE));
        EXPECT_NE(kind, nullptr) << "the middle tile is not of the kind";
        return *kind;
    }
    /// A run of ten of `color` cleared on the ring tile beside the kind.
    void ClearBeside(HexColor color, int tile = RING) {
        Stack(*manager, tile, std::vector<HexColor>(10, color));
        manager->QueueCheck(Tile(tile));
        Settle(*manager);
    }
    /// A stack put down somewhere away from the kind, as placement does: every end-of-turn tile counts the move.
    void Move() {
        for (const auto& tile : manager->GetBoardEntity()->TileEntities) {
            if (auto* affected = dynamic_cast<IEndTurnAffected*>(tile.Get())) {
                affected->OnEndTurn();
            }
        }
        manager->QueueCheck(Tile(RING));
        Settle(*manager);
    }
    /// The first goal's count.
    int Claimed() const {
        const auto& listeners = manager->GetLevelRequirementManager()->GetListeners();
        const auto* count =
            listeners.empty() ? nullptr : dynamic_cast<ICountRequirementData*>(listeners[0].second.get());
        return count ? count->Claimed() : -1;
    }
    void Wait(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }

    KindLevel source;
    LevelManager* manager = nullptr;
    Engine::Tracked listener;
};

}  // namespace Tavimo::Runtime
