#pragma once

#include <map>
#include <optional>
#include <typeindex>

/// Which presenter class draws which reward kind, one table per family of pools: `PresenterAttribute` for the
/// reward popup and its preview, and further tags for the season pass, frames and name styles. Features fill the
/// tables in their `Register` functions.
template <class Tag>
class RewardAttribute {
public:
    template <class Reward, class Presenter>
    static void Set() {
        Table().insert_or_assign(typeid(Reward), typeid(Presenter));
    }
    static std::optional<std::type_index> Target(std::type_index reward) {
        const auto found = Table().find(reward);
        return found == Table().end() ? std::nullopt : std::optional<std::type_index>(found->second);
    }
    static const std::map<std::type_index, std::type_index>& All() { return Table(); }

private:
    static std::map<std::type_index, std::type_index>& Table() {
        static std::map<std::type_index, std::type_index> table;
        return table;
    }
};

/// The views of the reward popup and the reward preview.
struct PresenterAttribute {};
/// The views of the season pass track.
struct PassPresenterAttribute {};
