#pragma once

#include "board/requirements/RequirementData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/signals/Notice.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tween.h"
#include "framework/signals/ISignal.h"
#include "platform/Log.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavimo::Runtime {

class TileEntity;

/// A hit on a goal: how many units it adds and the tile that was hit (the views fly an effect from it).
class ICountSignal {
public:
    virtual ~ICountSignal() = default;
    virtual int Count() const = 0;
    virtual TileEntity* GetTileEntity() const = 0;
};

/// Base of the goal-hit signals that goal tile kinds broadcast.
class CountSignalBase : public ICountSignal, public ISignal {
public:
    CountSignalBase(int count, TileEntity* tileEntity);
    int Count() const override { return count; }
    TileEntity* GetTileEntity() const override { return tileEntity.Get(); }

private:
    int count = 0;
    Engine::Ref<TileEntity> tileEntity;
};

/// What the goal views read.
class ICountRequirementData {
public:
    virtual ~ICountRequirementData() = default;
    virtual int RequiredCount() const = 0;
    virtual int Claimed() const = 0;
};

/// A goal as the shared view templates show it: the name its HUD counter answers to (where its level-start icon
/// flies), its picture, and the colour of the trail its hits draw on their way to the counter.
struct RequirementLook {
    std::string name;
    std::string sprite;
    Engine::Color trail = Engine::WHITE;
};

/// Counts one goal of a level from `Initialize` to `Dispose`.
class IRequirementListener {
public:
    virtual ~IRequirementListener() = default;
    /// The goal views' template keys.
    virtual std::string GoalRequirementKey() const = 0;
    virtual std::string TargetRequirementKey() const = 0;
    virtual std::string LoseRequirementKey() const = 0;
    virtual std::string WinRequirementKey() const = 0;
    virtual void Initialize(const RequirementData& requirement) = 0;
    virtual void Dispose() = 0;
    virtual std::shared_ptr<RequirementData::Saved> ToSaved() const = 0;
    virtual void Load(const RequirementData::Saved& cache) = 0;
    virtual bool MatchRequirement() const = 0;
    /// What a shared view template shows of this goal; empty for a goal whose view templates are its own.
    virtual RequirementLook Look() const { return {}; }
    /// What flies from a hit's tile to the goal's HUD counter at `target`; nothing by default.
    virtual Engine::Tween Flight(const ICountSignal& /*hit*/, Engine::Vector3 /*target*/) const { return {}; }

    /// Raised for every hit the goal hears, once it is counted.
    Engine::Notice<const ICountSignal&> Hit;
};

/// A goal of `count` units of kind `T`, counted from the signals `K` that its tile kind broadcasts. A goal once met
/// stays met; stored progress is taken as it was stored.
template <class T, class K>
class CountRequirementListener : public IRequirementListener, public ICountRequirementData {
    static_assert(std::is_base_of_v<CountRequirement, T>, "a count goal's record is a CountRequirement");
    static_assert(std::is_base_of_v<ICountSignal, K> && std::is_base_of_v<ISignal, K>, "a goal counts a hit signal");

public:
    void Initialize(const RequirementData& requirement) override {
        const auto* typed = dynamic_cast<const T*>(&requirement);
        Platform::Log::Info("LISTENER INITIALIZE : {}", ListenerName());
        required = typed ? typed->count : 0;
        subscription = Engine::Signals::Subscribe<K>(owner, [this](const K& signal) { OnSignal(signal); });
        if (typed) {
            InternalInitialize(*typed);
        }
    }
    void Load(const RequirementData::Saved& cache) override {
        if (const auto* saved = dynamic_cast<const CountRequirement::Saved*>(&cache)) {
            claimed = saved->claimed;
        }
    }
    void Dispose() override { subscription.Unsubscribe(); }
    int RequiredCount() const override { return required; }
    int Claimed() const override { return claimed; }
    std::shared_ptr<RequirementData::Saved> ToSaved() const override {
        auto saved = std::make_shared<CountRequirement::Saved>();
        saved->requirementType = TypeName{GoalTypeName()};
        saved->claimed = claimed;
        return saved;
    }
    bool MatchRequirement() const override { return claimed >= required; }

    virtual bool OnSignal(const K& signal) {
        if (claimed < required) {
            claimed = std::min(claimed + signal.Count(), required);
        }
        Hit(signal);
        return true;
    }

protected:
    virtual void InternalInitialize(const T& requirement) { (void)requirement; }
    /// The registered type name of the goal record, as stored progress writes it.
    virtual std::string GoalTypeName() const = 0;
    virtual std::string ListenerName() const = 0;

private:
    Engine::Tracked owner;
    Engine::Subscription subscription;
    int required = 0;
    int claimed = 0;
};

/// The goals of one level load, in the order the level lists them. Disposing it ends their counting.
class LevelRequirementManager {
public:
    using Listeners = std::vector<std::pair<std::type_index, std::shared_ptr<IRequirementListener>>>;

    /// Ties a goal record kind to its listener; each feature's `Register` names its own. A second listener for one
    /// goal kind is an error.
    template <class Record, class Listener>
    static void Register() {
        static_assert(std::is_base_of_v<RequirementData, Record>);
        static_assert(std::is_base_of_v<IRequirementListener, Listener>);
        Add(typeid(Record), [] { return std::make_shared<Listener>(); });
    }
    /// Whether the goal kind has a listener.
    static bool Known(const RequirementData& requirement);

    LevelRequirementManager() = default;
    /// Throws `LevelError` for a goal kind without a listener or listed twice.
    explicit LevelRequirementManager(const std::vector<std::shared_ptr<RequirementData>>& requirementData);
    LevelRequirementManager(const LevelRequirementManager&) = delete;
    LevelRequirementManager& operator=(const LevelRequirementManager&) = delete;
    ~LevelRequirementManager();

    /// Takes the stored progress of each goal the level has (entries of other kinds are skipped), then hands the
    /// listeners to the goal views when a scene has them.
    void LoadAndSetupVisual(const std::vector<std::shared_ptr<RequirementData::Saved>>* caches);
    bool IsMatchRequirement(std::type_index type) const;
    bool IsMatchAllRequirements() const;
    std::vector<std::shared_ptr<RequirementData::Saved>> ToSaved() const;
    void Dispose();

    const Listeners& GetListeners() const { return listeners; }

    /// Raised by `LoadAndSetupVisual` with the listeners, for the goal views to build themselves.
    static inline Engine::Notice<Listeners> OnSetupVisual;

private:
    static void Add(std::type_index type, std::function<std::shared_ptr<IRequirementListener>()> make);

    Listeners listeners;
};

}  // namespace Tavimo::Runtime
