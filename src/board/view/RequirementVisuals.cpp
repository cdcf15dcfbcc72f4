/*
 * Builds the views of a level's goals and animates them as goals are hit. The creator stores the
 * listeners announced by the requirement manager, and views are made from that stored set, so the
 * announcement must come before a rebuild. A view gets its listener first and is shown afterwards,
 * because Show reads what SetupListener stored. Counters register their transforms under the
 * goal's name in a shared map, where the banner icons look up their destination. A hit on a
 * counter runs a flight, then a blink and a pulse, and then refreshes the number.
 */
#include "board/view/RequirementVisuals.h"

#include "board/tiles/TileEntity.h"
#include "board/view/HexShapeEffect.h"
#include "board/view/ScreenPoint.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "framework/pools/PoolManagerInGame.h"

#include <map>

namespace Tavimo::Runtime {
namespace {

constexpr float BLINK_SECONDS = 0.12f;
constexpr float BLINK_GROWTH = 0.2f;

}  // namespace

void RequirementVisualCreator::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    setupSubscription = LevelRequirementManager::OnSetupVisual.Subscribe(
        *this, [this](const LevelRequirementManager::Listeners& listeners) { LoadListenerData(listeners); });
}

std::vector<IRequirementVisualElement*> RequirementVisualCreator::CreateRequirementVisuals(Engine::Object& parent,
                                                                                           const Selector& selector) {
    std::vector<IRequirementVisualElement*> views;
    for (const auto& [type, listener] : requirementListeners) {
        if (!listener) {
            continue;
        }
        // The selector picks the template from the goal itself, so one loop serves different kinds
        // of views. An instance without the view interface is destroyed at once and left out of
        // the result.
        Engine::Object& made = Engine::Templates::Instantiate(selector(*listener), &parent);
        auto* view = made.GetComponent<IRequirementVisualElement>();
        if (!view) {
            Engine::Scene::DestroyImmediate(made);
            continue;
        }
        // The view keeps a bare pointer and doesn't own the goal, so the goal must outlive the
        // view's use of it.
        view->SetupListener(listener.get());
        view->Show();
        views.push_back(view);
    }
    return views;
}

bool TargetRequirementBar::OnSignal(const LevelSignal&) {
    Rebuild();
    return true;
}

void TargetRequirementBar::Rebuild() {
    if (!group) {
        return;
    }
    // Needs immediate destruction: the loop ends when the child count reaches zero, so each pass
    // must really remove a child.
    while (group->ChildCount() > 0) {
        Engine::Scene::DestroyImmediate(group->Child(group->ChildCount() - 1));
    }
    std::vector<IRequirementVisualElement*> views;
    if (RequirementVisualCreator* creator = RequirementVisualCreator::Instance()) {
        views = creator->CreateRequirementVisuals(
            *group, [](const IRequirementListener& listener) { return listener.TargetRequirementKey(); });
    }
    if (requirementBar) {
        // Without a creator the list stays empty, and the bar is hidden just as for a level
        // without goals.
        requirementBar->SetActive(!views.empty());
    }
}

namespace {
// One map for all NamedGoalMovementTarget instances, so two objects with the same name share a
// target. It is created on first use.
std::map<std::string, Engine::Ref<Engine::Transform>>& MovementTargets() {
    static std::map<std::string, Engine::Ref<Engine::Transform>> targets;
    return targets;
}
}  // namespace

Engine::Transform* NamedGoalMovementTarget::Target() const {
    // Searches instead of indexing, so asking for an unknown name returns null and adds no entry.
    const auto found = MovementTargets().find(goal);
    return found == MovementTargets().end() ? nullptr : found->second.Get();
}

void NamedGoalMovementTarget::SetTarget(Engine::Transform* target) {
    // The last counter to register under a name replaces the earlier one.
    MovementTargets()[goal] = target;
}

// Does nothing while the goal's name is still unknown. SetupListener calls it again once the look
// is filled in, which covers a view enabled before it got its goal.
void TargetRequirementVisual::OnEnable() {
    if (!look.name.empty()) {
        NamedGoalMovementTarget(look.name).SetTarget(&GetTransform());
    }
}

void TargetRequirementVisual::OnDestroy() {
    Engine::Tweens::Kill(GetTransform());
}

void TargetRequirementVisual::SetupListener(IRequirementListener* any) {
    CountRequirementView::SetupListener(any);
    listener = any;
    // Drops the previous goal's subscription first, so a view given another listener no longer
    // answers the old goal's hits.
    hits.Unsubscribe();
    if (listener) {
        hits = listener->Hit.Subscribe(*this, [this](const ICountSignal& hit) { OnHit(hit); });
    }
    OnEnable();
}

void TargetRequirementVisual::Show() {
    if (!requirementData) {
        return;
    }
    // With 10 required and 7 claimed the label shows 3 and the tick is off. At zero or below, the
    // tick replaces the label.
    const int remaining = requirementData->RequiredCount() - requirementData->Claimed();
    if (tick) {
        tick->SetActive(remaining <= 0);
    }
    RequirementViews::ShowCount(countText.Get(), remaining > 0, remaining);
}

Engine::Vector3 TargetRequirementVisual::TargetPosition() const {
    return targetEffect ? RequirementViews::WorldPointOf(*targetEffect) : Engine::Vector3(0);
}

// Plays flight, blink and pulse in order. With an icon to animate, the number changes 0.24 + 0.4 =
// 0.64 seconds after the flight ends.
void TargetRequirementVisual::OnHit(const ICountSignal& hit) {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    if (listener) {
        sequence.Append(listener->Flight(hit, TargetPosition()));
    }
    if (targetEffect) {
        sequence.Append(BlinkImpactEffect(*targetEffect, 1));
        sequence.Append(
            Engine::Tweens::Scale(*targetEffect, PULSE_SCALE, PULSE_SECONDS).SetEase(Engine::Ease::OutExpo));
        sequence.Append(Engine::Tweens::Scale(*targetEffect, 1, PULSE_SECONDS).SetEase(Engine::Ease::InExpo));
    }
    // Show reads the claimed count when the sequence completes, not when the hit arrives, so
    // overlapping hits display whatever has been claimed by then.
    sequence.OnComplete([this] { Show(); });
}

void GoalRequirementVisual::OnCreate() {
    if (!strategy && !movementGoal.empty()) {
        namedTarget = NamedGoalMovementTarget(movementGoal);
        // Points into this same object, so the strategy is valid just as long as the view is. A
        // strategy that is already set takes precedence.
        strategy = &namedTarget;
    }
}

void GoalRequirementVisual::SetupListener(IRequirementListener* listener) {
    CountRequirementView::SetupListener(listener);
    // Falls back to the goal's name when neither a strategy nor `movementGoal` was given. Once
    // chosen, the strategy stays, even if another listener is set later.
    if (!strategy && !look.name.empty()) {
        namedTarget = NamedGoalMovementTarget(look.name);
        strategy = &namedTarget;
    }
}

void CountRequirementView::SetupListener(IRequirementListener* listener) {
    // Null for a missing listener and for a goal that has no count; Met then reports true, and the
    // count labels stay untouched.
    requirementData = dynamic_cast<ICountRequirementData*>(listener);
    look = listener ? listener->Look() : RequirementLook{};
    if (icon && !look.sprite.empty()) {
        icon->SetSprite(look.sprite);
    }
}

void LoseRequirementVisual::Show() {
    const bool met = Met();
    if (fail) {
        fail->SetActive(!met);
    }
    if (done) {
        done->SetActive(met);
    }
}

void RemainRequirementVisual::Show() {
    if (countText && requirementData) {
        countText->SetText(std::to_string(requirementData->RequiredCount()));
    }
}

void GoalRequirementVisual::Show() {
    if (countText && requirementData) {
        countText->SetText(std::to_string(requirementData->RequiredCount()));
    }
}

// Moves and shrinks at the same time. The destination is the counter's position when this is
// called, so a counter that moves later isn't followed. With no target the icon shrinks where it
// stands.
Engine::Sequence GoalRequirementVisual::MoveToTarget(float duration) {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    Engine::Transform* target = strategy ? strategy->Target() : nullptr;
    if (target) {
        // Held as a reference that can be tested, because the counter may be destroyed before the
        // icon arrives.
        Engine::Ref<Engine::Transform> landing(target);
        sequence.Append(Engine::Tweens::Move(GetTransform(), target->Position(), duration).OnComplete([landing] {
            if (landing) {
                BlinkImpactEffect(*landing, 1);
            }
        }));
    }
    sequence.Join(Engine::Tweens::Scale(GetTransform(), 0.05f, duration));
    return sequence;
}

Engine::Tween GoalRequirementVisual::FadeRequirementText(float duration) {
    if (!countText) {
        // An empty sequence stands in for the fade, so callers get a tween to chain even without a
        // label.
        return Engine::Sequence();
    }
    return Engine::Tweens::Fade(countText->ColorProperty(), 0, duration).SetEase(Engine::Ease::InQuad);
}

Engine::Sequence BlinkImpactEffect(Engine::Transform& target, float scale) {
    Engine::Sequence sequence;
    sequence.SetLink(target);
    sequence.Append(
        Engine::Tweens::Scale(target, scale * (1 + BLINK_GROWTH), BLINK_SECONDS).SetEase(Engine::Ease::OutQuad));
    sequence.Append(Engine::Tweens::Scale(target, scale, BLINK_SECONDS).SetEase(Engine::Ease::InQuad));
    return sequence;
}

namespace RequirementViews {

Engine::Vector3 WorldPointOf(const Engine::Transform& uiTransform) {
    const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(&uiTransform);
    const Engine::World::Camera* camera = Engine::World::Camera::Main();
    // A transform outside the UI already has a world position, which is also the fallback when
    // there is no main camera.
    if (!rect || !camera) {
        return uiTransform.Position();
    }
    return ScreenPoint::WorldPoint(*rect, *camera);
}

Engine::Tween FlyPiece(TileEntity* tile, Engine::Vector3 target, Engine::Color color, const std::string& sprite) {
    auto* pool = PoolManagerInGame<HexShapeEffect>::Instance();
    HexShapeEffect* effect = pool && tile ? pool->Get() : nullptr;
    if (!effect) {
        return Engine::Sequence();
    }
    // Hidden until the sequence starts, since the flight may be queued behind other tweens.
    // DoEffect plays the particles again for the same reason.
    effect->GetObject().SetActive(false);
    effect->SetupShape(*tile, 1, color, sprite);
    Engine::Ref<HexShapeEffect> flying(effect);
    Engine::Sequence sequence;
    sequence.AppendCallback([flying] {
        if (flying) {
            flying->GetObject().SetActive(true);
        }
    });
    sequence.Append(effect->DoEffect(target));
    sequence.AppendCallback([flying] {
        // Looks the pool up again, because the pool or the hexagon may be gone by the time the
        // flight ends. This step hands the hexagon back, so the sequence has to run to its end.
        if (auto* live = PoolManagerInGame<HexShapeEffect>::Instance(); live && flying) {
            live->Release(*flying);
        }
    });
    return sequence;
}

void ShowCount(Engine::UI::Label* label, bool shown, int remaining) {
    if (!label) {
        return;
    }
    label->GetObject().SetActive(shown);
    // The text is updated even while the label is hidden, so it is current if something shows it
    // again.
    label->SetText(std::to_string(remaining));
}

}  // namespace RequirementViews

}  // namespace Tavimo::Runtime
