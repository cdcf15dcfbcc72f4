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
/// the signals and names the goal's four view templates, and a HUD counter. A kind states only its names.
namespace Tavimo::Runtime {

/// Where a goal's view templates live: "Assets/Tavimo/Prefabs/UI/Requirement/<folder>/<view><Goal|Target|...>".
inline constexpr const char* REQUIREMENT_VIEWS = "Assets/Tavimo/Prefabs/UI/Requirement/";

/// The names of a kind's goal.
struct TileGoalNames {
    /// The name part of the goal's view templates, which also names its listener in the log
    /// ("<view>CountRequirementListener").
    const char* view;
    /// The views' folder; empty for one named as the views.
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
    std::string GoalRequirementKey() const override { return Key("Goal"); }
    std::string TargetRequirementKey() const override { return Key("Target"); }
    std::string LoseRequirementKey() const override { return Key("Lose"); }
    std::string WinRequirementKey() const override { return Key("Win"); }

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
    static std::string Key(std::string_view which) {
        const std::string_view folder = *Names.folder ? Names.folder : Names.view;
        return fmt::format("{}{}/{}{}.prefab", REQUIREMENT_VIEWS, folder, Names.view, which);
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
