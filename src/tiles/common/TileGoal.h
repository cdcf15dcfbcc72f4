#pragma once

#include "board/level/TypedJson.h"
#include "board/requirements/LevelRequirementManager.h"
#include "board/view/RequirementVisuals.h"
#include "engine/core/Math.h"
#include "engine/records/Types.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

/// What goal tile kinds share: a goal is a count record, a hit signal that the kind broadcasts, a listener that counts
/// the signals and gives the goal's name and picture to the shared views, and a HUD counter. A kind states only its
/// names.
namespace Tavimo::Runtime {

/// Where the goal view templates live: the shared "Requirement<Goal|Target|Lose|Win>".
inline constexpr const char* REQUIREMENT_VIEWS = "Assets/Tavimo/Prefabs/UI/Requirement/";

/// The names of a kind's goal.
struct TileGoalNames {
    /// The goal's name: it names the HUD counter's movement target and the listener in the log
    /// ("<view>CountRequirementListener").
    const char* view;
    /// The goal's picture in the level-start banner, the HUD counter and the end-of-level popups.
    const char* sprite;
    /// The colour, 0xRRGGBB, of the trail a struck piece draws on its way to the HUD counter.
    uint32_t trail = 0xFFFFFF;
    /// The line written for each signal with its count; empty writes none.
    const char* log = "";
};

/// The hit signal of a goal whose hits carry nothing but the struck tile; `Record` makes it a type of its own.
template <class Record>
class TileGoalSignal : public CountSignalBase {
public:
    using CountSignalBase::CountSignalBase;
};

/// The usual flight of a hit to its goal's HUD counter: a piece from the struck stack, trailing the goal's colour.
template <class Signal>
Engine::Tween FlyStruckPiece(const Signal& hit, Engine::Vector3 target, const TileGoalNames& names) {
    return RequirementViews::FlyPiece(hit.GetTileEntity(), target, Engine::Color::Hex(names.trail), "hex-icon");
}

/// A kind's goal, counted from the hit signals `Signal` its tiles broadcast, under the names `Names`; each hit flies
/// to the HUD counter as `Fly` builds it.
template <class Record, class Signal, const TileGoalNames& Names, auto Fly = &FlyStruckPiece<Signal>>
class TileGoalListener : public CountRequirementListener<Record, Signal> {
public:
    std::string GoalRequirementKey() const override { return Shared("Goal"); }
    std::string TargetRequirementKey() const override { return Shared("Target"); }
    std::string LoseRequirementKey() const override { return Shared("Lose"); }
    std::string WinRequirementKey() const override { return Shared("Win"); }
    RequirementLook Look() const override { return {Names.view, Names.sprite, Engine::Color::Hex(Names.trail)}; }
    Engine::Tween Flight(const ICountSignal& hit, Engine::Vector3 target) const override {
        const auto* typed = dynamic_cast<const Signal*>(&hit);
        return typed ? Engine::Tween(Fly(*typed, target, Names)) : Engine::Tween();
    }

    bool OnSignal(const Signal& signal) override {
        if (std::string_view(Names.log).size() > 0) {
            Platform::Log::Info(fmt::runtime(Names.log), signal.Count());
        }
        return CountRequirementListener<Record, Signal>::OnSignal(signal);
    }

protected:
    std::string GoalTypeName() const override { return RegisteredName(Record{}); }
    std::string ListenerName() const override { return fmt::format("{}CountRequirementListener", Names.view); }

private:
    static std::string Shared(std::string_view role) {
        return fmt::format("{}Requirement{}.prefab", REQUIREMENT_VIEWS, role);
    }
};

/// A goal kind's registration, for `TileKind::goal`: its record under its full name, and its listener.
template <class Record, class Listener>
std::function<void()> TileGoal(std::string recordName) {
    return [recordName = std::move(recordName)] {
        Engine::Types::Record<Record>(recordName);
        LevelRequirementManager::Register<Record, Listener>();
    };
}

}  // namespace Tavimo::Runtime
