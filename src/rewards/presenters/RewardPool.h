#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "rewards/presenters/IPresenter.h"
#include "rewards/presenters/RewardAttribute.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <vector>

/// Pools of views by the kind of what they show (`TReward` and its subclasses): one template per presenter class
/// (its children, named in `RewardPresenters`), matched to kinds through the family's attribute table, and a pool of
/// reusable copies per kind. Views wait inactive under the pool; at most 10000 wait per kind, and more are destroyed.
/// Each pool object builds its own pools, so a scene that brings a pool of its own works as well as one kept for the
/// run. Gifts, season-pass items, profile frames and name styles each have their families on this base.
template <class TReward, class TPresenter, class TAtt>
class RewardPool : public Engine::Component, public IPoolOf<TReward, TPresenter> {
public:
    static constexpr int EXECUTION_ORDER = -100;
    static constexpr size_t MAX_WAITING = 10000;

    Engine::Transform& Transform() const override { return GetTransform(); }

    TPresenter& Get(std::type_index kind) override {
        Build();
        const auto found = templates.find(kind);
        if (found == templates.end() || !found->second) {
            throw std::out_of_range(fmt::format("no reward view for {}", kind.name()));
        }
        std::deque<Engine::Ref<Engine::Component>>& waiting = pools[kind];
        while (!waiting.empty()) {
            Engine::Component* view = waiting.front().Get();
            waiting.pop_front();
            if (view) {
                return Presenter(*view);
            }
        }
        Engine::Object& copy = Engine::Templates::Clone(*found->second, &GetObject());
        copy.SetActive(false);
        return Presenter(*PresenterOn(copy));
    }

    void Release(TPresenter& presenter, std::type_index kind) override {
        auto* view = dynamic_cast<Engine::Component*>(&presenter);
        if (!view) {
            return;
        }
        std::deque<Engine::Ref<Engine::Component>>& waiting = pools[kind];
        if (std::any_of(waiting.begin(), waiting.end(), [view](const auto& one) { return one.Get() == view; })) {
            throw std::logic_error("a reward view was released twice");
        }
        view->GetObject().SetActive(false);
        view->GetObject().SetParent(&GetObject(), true);
        if (waiting.size() >= MAX_WAITING) {
            Engine::Scene::Destroy(view->GetObject());
            return;
        }
        waiting.emplace_back(view);
    }
    using IPoolOf<TReward, TPresenter>::Release;

    /// Views waiting for `kind`.
    size_t Waiting(std::type_index kind) const {
        const auto found = pools.find(kind);
        return found == pools.end() ? 0 : found->second.size();
    }

protected:
    void OnCreate() override {
        for (const auto& object : RewardPresenters) {
            if (object) {
                object->SetActive(false);
            }
        }
        Build();
    }

private:
    static TPresenter& Presenter(Engine::Component& view) { return dynamic_cast<TPresenter&>(view); }

    static Engine::Component* PresenterOn(const Engine::Object& object) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            if (dynamic_cast<TPresenter*>(&object.ComponentAt(i))) {
                return &object.ComponentAt(i);
            }
        }
        return nullptr;
    }

    /// The map from reward kind to template, through the attribute table.
    void Build() {
        if (built) {
            return;
        }
        built = true;
        std::map<std::type_index, Engine::Object*> byPresenter;
        for (const auto& object : RewardPresenters) {
            Engine::Component* presenter = object ? PresenterOn(*object) : nullptr;
            if (!presenter) {
                continue;
            }
            if (!byPresenter.emplace(typeid(*presenter), object.Get()).second) {
                throw std::invalid_argument(fmt::format("{} has two templates in one pool", typeid(*presenter).name()));
            }
        }
        for (const auto& [reward, presenter] : RewardAttribute<TAtt>::All()) {
            if (const auto found = byPresenter.find(presenter); found != byPresenter.end()) {
                templates[reward] = Engine::Ref<Engine::Object>(found->second);
            }
        }
    }

    std::vector<Engine::Ref<Engine::Object>> RewardPresenters;
    std::map<std::type_index, Engine::Ref<Engine::Object>> templates;
    std::map<std::type_index, std::deque<Engine::Ref<Engine::Component>>> pools;
    bool built = false;

    DESCRIBE(RewardPool, (), (RewardPresenters))
};

/// Hides `view` and hands `presenter` (its interface) back to `pool`, when given, as a view of `kind`. Errors are
/// swallowed: a view handed back twice stays where it is. A view whose object is being destroyed is left to go.
template <class TReward, class TPresenter>
void ReleaseView(Engine::Component& view, TPresenter& presenter, IPoolOf<TReward, TPresenter>* pool,
                 std::type_index kind) {
    if (view.GetObject().Destroying()) {
        return;
    }
    try {
        view.GetObject().SetActive(false);
        if (pool) {
            pool->Release(presenter, kind);
        }
    } catch (const std::exception&) {
        // Already waiting in the pool.
    }
}

/// A pool family with one reachable instance, the newest.
template <class TReward, class TPresenter, class TAtt, class T>
class MonoRewardPool : public RewardPool<TReward, TPresenter, TAtt> {
public:
    static T* Instance() { return instance.Get(); }

protected:
    void OnCreate() override {
        instance = Engine::Ref<T>(static_cast<T*>(this));
        RewardPool<TReward, TPresenter, TAtt>::OnCreate();
    }

private:
    static inline Engine::Ref<T> instance;
};

/// The pools of gift views.
using GiftRewardPool = RewardPool<Engine::Record, IPresenter, PresenterAttribute>;

/// The views of the reward popup.
class PresentPool : public MonoRewardPool<Engine::Record, IPresenter, PresenterAttribute, PresentPool> {
    DESCRIBE(PresentPool, (GiftRewardPool), ())
};

/// The views of the reward preview tooltip.
class PreviewPresentPool : public MonoRewardPool<Engine::Record, IPresenter, PresenterAttribute, PreviewPresentPool> {
    DESCRIBE(PreviewPresentPool, (GiftRewardPool), ())
};
