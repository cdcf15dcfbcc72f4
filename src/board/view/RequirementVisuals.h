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

/// A goal's counter in the HUD: the picture of the goal's row, and how many are still missing or a tick once met.
/// Each hit flies the goal's flight from the struck tile to the icon; the number changes when it lands. While it is
/// enabled, the level-start icons of its goal fly to it.
class TargetRequirementVisual : public CountRequirementView {
public:
    static constexpr float PULSE_SCALE = 1.12f;
    static constexpr float PULSE_SECONDS = 0.2f;

    void SetupListener(IRequirementListener* listener) override;
    void Show() override;
    /// The world point under the icon now. A flight reads it when it is built, so counters made after an undo (when
    /// no level-start banner shows the HUD again) still have their target.
    Engine::Vector3 TargetPosition() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Transform> targetEffect;

private:
    void OnHit(const ICountSignal& hit);

    Engine::Ref<Engine::UI::Label> countText;
    Engine::Ref<Engine::Object> tick;
    IRequirementListener* listener = nullptr;
    Engine::Subscription hits;

    DESCRIBE(TargetRequirementVisual, (CountRequirementView), (targetEffect, countText, tick))
};

}  // namespace Tavimo::Runtime
