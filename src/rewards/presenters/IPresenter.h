#pragma once

#include "engine/core/Math.h"
#include "engine/records/Types.h"
#include "engine/tweens/Sequence.h"
#include "platform/Log.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {
class Transform;
}

class IPresenter;

/// A pool of views by reward kind: `Get` hands out a view for a kind, `Release` takes one back.
class IPool {
public:
    virtual ~IPool() = default;
};

template <class TReward, class TPresenter>
class IPoolOf : public IPool {
public:
    virtual Engine::Transform& Transform() const = 0;
    /// Into the pool of that reward kind. Releasing a view that already waits there is an error.
    virtual void Release(TPresenter& presenter, std::type_index kind) = 0;
    /// Into the pool of the reward's own kind.
    virtual void Release(TPresenter& presenter, const TReward& reward) { Release(presenter, typeid(reward)); }
    /// A waiting view of that kind or a new one. A kind the pool has no view for throws.
    virtual TPresenter& Get(std::type_index kind) = 0;
};

/// A reward's view: its picture and amount, placed under a parent, and able to fly itself to its HUD counter.
class IPresenter {
public:
    virtual ~IPresenter() = default;

    virtual Engine::Transform& Transform() const = 0;
    /// Shows this reward; a reward of a kind the view is not for is logged and changes nothing.
    virtual void SetupInfo(const std::shared_ptr<Engine::Record>& reward) = 0;
    /// Overwrites the amount text.
    virtual void SetText(const std::string& text) = 0;
    /// Under `parent` at its origin, active when `isShow`.
    virtual void Present(Engine::Transform& parent, bool isShow) = 0;
    virtual void Present(Engine::Transform& parent, Engine::Vector3 localPos, bool isShow, float scale) = 0;
    /// Back to the reward popup's pool, when there is one.
    virtual void Release() = 0;
    /// Back to `pool`; errors are swallowed.
    virtual void Release(IPoolOf<Engine::Record, IPresenter>* pool) = 0;
    /// The flight to the HUD; the view releases itself when it lands.
    virtual Engine::Sequence DoRewardEffect() = 0;
};

using IRewardPool = IPoolOf<Engine::Record, IPresenter>;

/// A view for rewards of kind `T`.
template <class T>
class IPresenterOf : public IPresenter {
public:
    virtual void SetupInfo(const std::shared_ptr<T>& reward) = 0;

    void SetupInfo(const std::shared_ptr<Engine::Record>& reward) override {
        if (auto typed = std::dynamic_pointer_cast<T>(reward)) {
            SetupInfo(typed);
            return;
        }
        const Engine::Record* shown = reward.get();
        Platform::Log::Error("{} is not presenter for {}", typeid(*this).name(),
                             shown ? typeid(*shown).name() : "nothing");
    }
};
