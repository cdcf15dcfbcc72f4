#pragma once

#include "board/level/BoardSignals.h"
#include "board/requirements/LevelRequirementManager.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "framework/signals/MonoSubscriber.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI
namespace Engine::World {
class Camera;
}
namespace Tavimo::Runtime {
class TileEntity;
}

/// The views of a level's goals: the icons of the level-start banner, the counters of the HUD's goal bar, and the
/// rows of the end-of-level popups. Each goal kind names its view templates; the creator builds them in goal order.
namespace Tavimo::Runtime {

/// A view of one goal.
class IRequirementVisualElement {
public:
    virtual ~IRequirementVisualElement() = default;
    virtual Engine::Transform& ViewTransform() = 0;
    virtual void SetupListener(IRequirementListener* listener) = 0;
    virtual void Show() = 0;
};

/// Where a goal kind's preview icons fly: the transform of that kind's HUD counter. Every instance of one class
/// reads and writes the same target.
class ITargetMovementGoalStrategy {
public:
    virtual ~ITargetMovementGoalStrategy() = default;
    virtual Engine::Transform* Target() const = 0;
    virtual void SetTarget(Engine::Transform* target) = 0;
};

/// One shared target per class `Kind`.
template <class Kind>
class GoalMovementTarget : public ITargetMovementGoalStrategy {
public:
    Engine::Transform* Target() const override { return target.Get(); }
    void SetTarget(Engine::Transform* value) override { target = value; }

private:
    static inline Engine::Ref<Engine::Transform> target;
};

/// The movement targets of goal kinds by name, for views that name their kind in data.
class NamedGoalMovementTarget : public ITargetMovementGoalStrategy {
public:
    explicit NamedGoalMovementTarget(std::string goal = {}) : goal(std::move(goal)) {}
    Engine::Transform* Target() const override;
    void SetTarget(Engine::Transform* target) override;

private:
    std::string goal;
};

/// On a HUD goal counter: whenever it is enabled, the preview icons of its goal kind fly to it.
class MonoTargetMovementGoal : public Engine::Component {
protected:
    void OnEnable() override;

private:
    /// The goal kind's name, as its preview icon names it.
    std::string goal;

    DESCRIBE(MonoTargetMovementGoal, (), (goal))
};

/// Makes the views of the current level's goals; it hears every goal set-up for as long as it lives.
class RequirementVisualCreator : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<RequirementVisualCreator> {
public:
    using Selector = std::function<std::string(const IRequirementListener&)>;

    void LoadListenerData(LevelRequirementManager::Listeners listeners) { requirementListeners = std::move(listeners); }
    const LevelRequirementManager::Listeners& Listeners() const { return requirementListeners; }
    /// One view per goal under `parent`, built from the template `selector` names, set up and shown.
    std::vector<IRequirementVisualElement*> CreateRequirementVisuals(Engine::Object& parent, const Selector& selector);

protected:
    void OnCreate() override;

private:
    LevelRequirementManager::Listeners requirementListeners;
    Engine::Subscription setupSubscription;

    DESCRIBE(RequirementVisualCreator, (), ())
};

/// The HUD's goal bar: rebuilt on every level load, hidden when the level has no goals.
class TargetRequirementBar : public MonoSubscriber<LevelSignal> {
public:
    bool OnSignal(const LevelSignal& signal) override;
    void Rebuild();

private:
    Engine::Ref<Engine::Object> group;
    Engine::Ref<Engine::Object> requirementBar;

    DESCRIBE(TargetRequirementBar, (), (group, requirementBar))
};

/// A view that reads a goal's count and what has been claimed; a goal that counts nothing shows as met.
class CountRequirementView : public Engine::Component, public IRequirementVisualElement {
public:
    Engine::Transform& ViewTransform() override { return GetTransform(); }
    void SetupListener(IRequirementListener* listener) override;

protected:
    bool Met() const { return !requirementData || requirementData->Claimed() >= requirementData->RequiredCount(); }
    ICountRequirementData* requirementData = nullptr;
    RequirementLook look;

private:
    /// Shows the goal's picture, when the goal gives one.
    Engine::Ref<Engine::UI::Image> icon;

    DESCRIBE(CountRequirementView, (), (icon))
};

/// A goal's icon in the level-start banner: the count asked for, flying into its HUD counter.
class GoalRequirementVisual : public CountRequirementView {
public:
    void SetupListener(IRequirementListener* listener) override;
    void Show() override;
    virtual Engine::Sequence MoveToTarget(float duration);
    virtual Engine::Tween FadeRequirementText(float duration);

    /// The kind's movement target; a subclass may set its own, else the one that `movementGoal` names, else the one
    /// of the goal's name.
    ITargetMovementGoalStrategy* strategy = nullptr;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::UI::Label> countText;
    std::string movementGoal;
    NamedGoalMovementTarget namedTarget;

    DESCRIBE(GoalRequirementVisual, (CountRequirementView), (countText, movementGoal))
};

/// A goal's row in the lose popups: a cross while it is missing, a tick once met.
class LoseRequirementVisual : public CountRequirementView {
public:
    void Show() override;

private:
    Engine::Ref<Engine::Object> fail;
    Engine::Ref<Engine::Object> done;

    DESCRIBE(LoseRequirementVisual, (CountRequirementView), (fail, done))
};

/// A goal's row in the win popup, shown as met by its template.
class WinRequirementVisual : public CountRequirementView {
public:
    void Show() override {}

    DESCRIBE(WinRequirementVisual, (CountRequirementView), ())
};

/// The count a goal asks for.
class RemainRequirementVisual : public CountRequirementView {
public:
    void Show() override;

private:
    Engine::Ref<Engine::UI::Label> countText;

    DESCRIBE(RemainRequirementVisual, (CountRequirementView), (countText))
};

/// Blinks an icon that something landed on.
Engine::Sequence BlinkImpactEffect(Engine::Transform& target, float scale);

namespace RequirementViews {
/// The world point under a HUD element now, through the main camera.
Engine::Vector3 WorldPointOf(const Engine::Transform& uiTransform);
/// A pooled hexagon from the tile's stack to `target`, released when it lands; empty without a pool or a tile.
Engine::Tween FlyPiece(TileEntity* tile, Engine::Vector3 target, Engine::Color color, const std::string& sprite);
void ShowCount(Engine::UI::Label* label, bool shown, int remaining);
}  // namespace RequirementViews

/// A goal's counter in the HUD: how many are still missing, or a tick once met. Each hit flies a piece from the
/// struck tile to the icon; the number changes when it lands. `T` is the goal record kind, `K` its hit signal.
template <class T, class K>
class MonoTargetRequirementVisual : public Engine::Component, public IRequirementVisualElement {
public:
    static constexpr float PULSE_SCALE = 1.12f;
    static constexpr float PULSE_SECONDS = 0.2f;

    Engine::Transform& ViewTransform() override { return GetTransform(); }
    void SetupListener(IRequirementListener* any) override {
        listener = dynamic_cast<CountRequirementListener<T, K>*>(any);
    }
    void Show() override {
        if (!listener) {
            return;
        }
        const int remaining = listener->RequiredCount() - listener->Claimed();
        if (tick) {
            tick->SetActive(remaining <= 0);
        }
        RequirementViews::ShowCount(countText.Get(), remaining > 0, remaining);
    }
    virtual bool OnSignal(const K& signal) {
        Engine::Sequence sequence;
        sequence.SetLink(*this);
        sequence.Append(DoMoveToTargetEffect(signal));
        if (targetEffect) {
            sequence.Append(BlinkImpactEffect(*targetEffect, 1));
        }
        sequence.Append(TargetEffectComplete());
        sequence.OnComplete([this] { Show(); });
        return true;
    }
    virtual Engine::Tween TargetEffectComplete() {
        Engine::Sequence sequence;
        if (targetEffect) {
            sequence.Append(
                Engine::Tweens::Scale(*targetEffect, PULSE_SCALE, PULSE_SECONDS).SetEase(Engine::Ease::OutExpo));
            sequence.Append(Engine::Tweens::Scale(*targetEffect, 1, PULSE_SECONDS).SetEase(Engine::Ease::InExpo));
        }
        return sequence;
    }
    /// The flight from the hit tile. The icon's world point is read now, when the flight is built, so counters made
    /// after an undo (when no preview shows the HUD again) still have their target.
    virtual Engine::Tween DoMoveToTargetEffect(const K& signal) {
        return RequirementViews::FlyPiece(signal.GetTileEntity(), TargetPosition(), trailEffectColor, effectSprite);
    }

    /// The world point under the icon now.
    Engine::Vector3 TargetPosition() const {
        return targetEffect ? RequirementViews::WorldPointOf(*targetEffect) : Engine::Vector3(0);
    }

protected:
    void OnStart() override {
        subscription = Engine::Signals::Subscribe<K>(*this, [this](const K& signal) { OnSignal(signal); });
    }
    void OnDestroy() override { Engine::Tweens::Kill(GetTransform()); }

    Engine::Ref<Engine::Transform> targetEffect;
    Engine::Ref<Engine::UI::Label> countText;
    Engine::Ref<Engine::Object> tick;
    std::string effectSprite;
    Engine::Color trailEffectColor = Engine::WHITE;

private:
    CountRequirementListener<T, K>* listener = nullptr;
    Engine::Subscription subscription;

    DESCRIBE(MonoTargetRequirementVisual, (), (targetEffect, countText, tick, effectSprite, trailEffectColor))
};

}  // namespace Tavimo::Runtime
