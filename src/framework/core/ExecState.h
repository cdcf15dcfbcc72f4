#pragma once

namespace Veltra::VeltraCore::Scripts::Utils::Entities {

/// Where a run of an SDK step stands.
enum class ExecState { NotStarted = 0, Processing = 1, Succeed = 2, Failed = 3 };

class ExecStates {
public:
    /// A run may start when none has, or the last one failed.
    static constexpr bool CanStart(ExecState state) {
        return state == ExecState::NotStarted || state == ExecState::Failed;
    }
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Entities
