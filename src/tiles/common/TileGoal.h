#pragma once

#include "board/level/TypedJson.h"
#include "board/requirements/LevelRequirementManager.h"
#include "board/view/RequirementVisuals.h"
#include "engine/records/Types.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>

/// What goal tile kinds share: a goal is a count record, a hit signal that the kind broadcasts, a listener that counts
/// the signals and gives the goal's name and picture to the shared views, and a HUD counter. A kind states only its
/// names.
namespace Tavimo::Runtime {

/// Where the goal view templates live: the shared "Requirement<Goal|Lose|Win>" and each kind's
/// "<folder>/<view>Target".
inline constexpr const char* REQUIREMENT_VIEWS = "Assets/Tavimo/Prefabs/UI/Requirement/";

/// The names of a kind's goal.
struct TileGoalNames {
    /// The goal's name: it names the HUD counter's template and movement target, and the listener in the log
    /// ("<view>CountRequirementListener").
    const char* view;
    /// The goal's picture in the level-start banner and the end-of-level popups.
    const char* sprite;
    /// The HUD counter template's folder; empty for one named as the goal.
    const char* folder = "";
    /// The line written for each signal with its count; empty writes none.
    const char* log = "";
};

/// The hit signal of a goal whose hits carry nothing but the struck tile; `Record` makes it a type of its own.
template <class Record>
class TileGoalSignal : public CountSignalBase {
public:
    using CountSignalBase::CountSignalBase;
};

/// A kind's goal, counted from the hit signals `Signal` its tiles broadcast, under the names `Names`.
template <class Record, class Signal, const TileGoalNames& Names>
class TileGoalListener : public CountRequirementListener<Record, Signal> {
public:
    std::string GoalRequirementKey() const override { return Shared("Goal"); }
    std::string TargetRequirementKey() const override {
        const std::string_view folder = *Names.folder ? Names.folder : Names.view;
        return fmt::format("{}{}/{}Target.prefab", REQUIREMENT_VIEWS, folder, Names.view);
    }
    std::string LoseRequirementKey() const override { return Shared("Lose"); }
    std::string WinRequirementKey() const override { return Shared("Win"); }
    RequirementLook Look() const override { return {Names.view, Names.sprite}; }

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

/// Registers a goal kind: its record under its full name, its listener and its HUD counter class.
template <class Record, class Listener, class TargetView>
void RegisterTileGoal(const std::string& recordName, const std::string& targetViewName) {
    Engine::Types::Record<Record>(recordName);
    LevelRequirementManager::Register<Record, Listener>();
    Engine::Types::Component<TargetView>(targetViewName);
}

/// A goal kind's registration, for `TileKind::goal`.
template <class Record, class Listener, class TargetView>
std::function<void()> TileGoal(std::string recordName, std::string targetViewName) {
    return [recordName = std::move(recordName), targetViewName = std::move(targetViewName)] {
        RegisterTileGoal<Record, Listener, TargetView>(recordName, targetViewName);
    };
}

}  // namespace Tavimo::Runtime
