/*
 * Animates the group's way across the rocks. The group is first placed on its current standing,
 * which pairs avatars with participants and splits them into those who go on and those who fall.
 * The jump then runs as one sequence: the passing avatars land on the next standing, and after a
 * pause the old rock crumbles while the others drop into the water. Falling changes an avatar's
 * parent, tilt and active state, so the next placement has to restore them. Standings are indexed
 * by stage, whereas rocks are indexed by stage - 1.
 */
#include "events/quest/StageAnimation.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "home/profile/ProfileDataManager.h"
#include "home/profile/ProfilePreview.h"

#include <algorithm>

namespace Tavimo::Runtime::StreakQuest {
namespace {

using Engine::Vector3;

constexpr float ROCK_SINK = 70;

/// Bubbles that rise from `group` and fade: each child goes up from its own place.
Engine::Sequence Rise(Engine::Object& group, float duration) {
    group.SetActive(true);
    Engine::Sequence rise;
    float delay = 0;
    for (size_t i = 0; i < group.ChildCount(); ++i) {
        Engine::Transform* child = &group.Child(i).GetTransform();
        // The resting place is remembered so that the callback below can put the bubble back;
        // otherwise each showing would start 90 higher than the last.
        const Vector3 start = child->LocalPosition();
        child->SetLocalScale({0.2f, 0.2f, 1});
        rise.Insert(delay, Engine::Tweens::Scale(*child, 1, duration * 0.3f).SetEase(Engine::Ease::OutBack));
        rise.Insert(delay, Engine::Tweens::LocalMoveY(*child, start.y + 90, duration).SetEase(Engine::Ease::OutQuad));
        rise.InsertCallback(delay + duration, [child, start] { child->SetLocalPosition(start); });
        // The next child starts after 15% of the duration, so the rises overlap: at 0.9 s they
        // begin at 0, 0.135, 0.27 and so on.
        delay += duration * 0.15f;
    }
    rise.AppendCallback([&group] { group.SetActive(false); });
    rise.SetTarget(group);
    return rise;
}

}  // namespace

// Shaking takes 0.45 s and sinking the remaining 0.85 s, which together make TimeDestroy. The
// group's jump waits for that same constant, so a change to the length belongs there. A rock
// without a body only throws up its bubbles.
void BaseJump::DoDestroyBaseStanding() {
    for (const auto& bubbles : {rockBubbleFront, rockBubbleBack}) {
        if (bubbles) {
            Rise(*bubbles, 0.9f);
        }
    }
    if (!body) {
        return;
    }
    Engine::Sequence crumble;
    crumble.Append(Engine::Tweens::ShakePosition(*body, 0.45f, {10, 4, 0}, 14));
    crumble.Append(Engine::Tweens::LocalMoveY(*body, body->LocalPosition().y - ROCK_SINK, TimeDestroy - 0.45f)
                       .SetEase(Engine::Ease::InQuad));
    if (bodyGroup) {
        // Joined to the sinking, so the rock fades out over the same 0.85 s and not during the
        // shake.
        crumble.Join(Engine::Tweens::To(bodyGroup->AlphaProperty(), 0.0f, TimeDestroy - 0.45f));
    }
    crumble.SetTarget(*this);
}

void BaseJump::HideBaseStanding() {
    GetObject().SetActive(false);
}

void BaseJump::ResetBaseStanding(bool active) {
    // Running tweens are ended before the values are set, so that none of them can move or fade
    // the rock again after the reset.
    Engine::Tweens::Complete(*this, false);
    if (body) {
        body->SetLocalPosition({0, 0, 0});
    }
    if (bodyGroup) {
        bodyGroup->SetAlpha(1);
    }
    GetObject().SetActive(active);
}

// A rock hidden in the middle of crumbling would otherwise keep its half-sunk position and faded
// alpha for the next showing.
void BaseJump::OnDisable() {
    Engine::Tweens::Kill(*this);
    if (body) {
        body->SetLocalPosition({0, 0, 0});
    }
    if (bodyGroup) {
        bodyGroup->SetAlpha(1);
    }
}

void BaseJumpController::OnStart() {
    if (!outLayer) {
        return;
    }
    for (const Engine::Ref<BaseJump>& rock : baseStandings) {
        if (rock && rock->OutGroup()) {
            rock->OutGroup()->SetParent(outLayer.Get(), true);
        }
    }
}

// Stage 3 of 7 rocks gives firstShown = 2, so indexes 0 and 1 hide and 2 to 6 are made whole.
// Stage 0 gives -1 and shows them all; a stage beyond the last rock counts as the last.
void BaseJumpController::SetUpBaseJump(int recentStage) {
    const int count = static_cast<int>(baseStandings.size());
    const int firstShown = std::min(recentStage, count) - 1;
    for (int i = 0; i < count; ++i) {
        if (!baseStandings[static_cast<size_t>(i)]) {
            continue;
        }
        if (i < firstShown) {
            baseStandings[static_cast<size_t>(i)]->HideBaseStanding();
        } else {
            baseStandings[static_cast<size_t>(i)]->ResetBaseStanding(true);
        }
    }
}

void BaseJumpController::DestroyJumpBase(int stage) {
    const int count = static_cast<int>(baseStandings.size());
    // Stage 0 has no rock of its own, so leaving it destroys nothing. Stage 3 takes index 2, and
    // larger stages are held to the last rock.
    if (stage > 0 && count > 0) {
        if (BaseJump* rock = baseStandings[static_cast<size_t>(std::min(stage, count) - 1)].Get()) {
            rock->DoDestroyBaseStanding();
        }
    }
}

void JumpFailContainer::ActiveMask(bool active) {
    if (mask) {
        mask->SetEnabled(active);
    }
}

void JumpFailContainer::SetIntoMask(Engine::Transform& diver) {
    if (mask) {
        diver.SetParent(&mask->GetTransform(), true);
    }
}

void JumpFailContainer::WaterBubble(Engine::Transform& jumper) {
    if (bubble) {
        const Vector3 at = bubble->Position();
        // Only x follows the jumper; the bubbles keep their own height and depth.
        bubble->SetPosition({jumper.Position().x, at.y, at.z});
        Rise(bubble->GetObject(), 1.0f);
    }
    if (splash) {
        splash->GetObject().SetActive(true);
        splash->SetLocalScale({0.2f, 0.2f, 1});
        // Grows for 0.2 s, holds for 0.25 s and shrinks for 0.25 s, so the splash is gone after
        // 0.7 s.
        Engine::Sequence play;
        play.Append(Engine::Tweens::Scale(*splash, 1, 0.2f).SetEase(Engine::Ease::OutBack));
        play.AppendInterval(0.25f);
        play.Append(Engine::Tweens::Scale(*splash, 0.0f, 0.25f).SetEase(Engine::Ease::InBack));
        play.AppendCallback([target = Engine::Ref<Engine::Transform>(splash)] {
            if (target) {
                target->GetObject().SetActive(false);
            }
        });
        play.SetTarget(*this);
    }
}

// Fills the places from the back: with 9 places the player takes index 8, the last preview index
// 7, and so on down to 0. The result is in that order too, so the first joiner later gets the
// preview next to the player's place. A missing preview uses up no place, but an empty place entry
// is used up and leaves its preview where it was.
std::vector<ProfilePreview*> PreviewProfileGroup::SetupStanding(const BaseStanding& standing) {
    const auto& positions = standing.StandingPositions();
    if (positions.empty()) {
        return {};
    }
    auto place = [](Engine::Transform& what, const Engine::Transform& where) {
        const Vector3 to = where.Position();
        // Keeps the avatar's own z and takes only x and y from the place.
        what.SetPosition({to.x, to.y, what.Position().z});
    };
    if (mainProfilePreview && positions.back()) {
        place(mainProfilePreview->GetTransform(), *positions.back());
    }
    std::vector<ProfilePreview*> placed;
    int position = static_cast<int>(positions.size()) - 2;
    for (auto preview = participants.rbegin(); preview != participants.rend(); ++preview) {
        if (!*preview) {
            continue;
        }
        if (position < 0) {
            (*preview)->GetObject().SetActive(false);
            // Goes on instead of stopping, because every remaining preview still has to be hidden.
            continue;
        }
        (*preview)->GetObject().SetActive(true);
        if (const auto& where = positions[static_cast<size_t>(position)]) {
            place((*preview)->GetTransform(), *where);
        }
        placed.push_back(preview->Get());
        --position;
    }
    return placed;
}

// Placing comes first because it activates each preview that finds a place; the setup after it
// hides those without a joiner. With 8 previews placed and 5 joiners, 3 are hidden again.
void PreviewProfileGroup::SetupStandingPreview(const BaseStanding& standing, const PlayerInfos& joiners) {
    const std::vector<ProfilePreview*> placed = SetupStanding(standing);
    activePreviews = SetUpAndGetPlayerPreviews(joiners, mainProfilePreview.Get(), placed, true);
    for (ProfilePreview* preview : activePreviews) {
        // Undoes what a fall leaves behind, namely the tilt and the parent inside the water mask.
        preview->GetTransform().SetLocalRotation({1, 0, 0, 0});
        preview->GetTransform().SetParent(&GetTransform(), true);
        // Each preview goes behind the one handled before it, so the first joiner ends up in front
        // of the other joiners, and the player, made last sibling below, in front of them all.
        preview->GetObject().SetAsFirstSibling();
    }
    if (mainProfilePreview) {
        mainProfilePreview->GetObject().SetActive(true);
        mainProfilePreview->GetTransform().SetParent(&GetTransform(), true);
        mainProfilePreview->GetObject().SetAsLastSibling();
        mainProfilePreview->GetTransform().SetLocalRotation({1, 0, 0, 0});
    }
}

void PreviewProfileGroup::ShowAll(bool active) {
    for (const auto& preview : participants) {
        if (preview) {
            preview->GetObject().SetActive(active);
        }
    }
}

// Pairs joiners with the previews in their listed order and moves nothing, unlike the placement on
// a standing, which works from the back.
void PreviewProfileGroup::SetupPreview(const PlayerInfos& joiners) {
    std::vector<ProfilePreview*> all;
    for (const auto& preview : participants) {
        if (preview) {
            all.push_back(preview.Get());
        }
    }
    activePreviews = SetUpAndGetPlayerPreviews(joiners, mainProfilePreview.Get(), all, true);
}

void PreviewProfileGroup::ResetPosition() {
    for (const auto& preview : participants) {
        if (preview) {
            preview->GetTransform().SetLocalPosition({0, 0, 0});
        }
    }
    if (mainProfilePreview) {
        mainProfilePreview->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

std::vector<ProfilePreview*> SetUpAndGetPlayerPreviews(const PlayerInfos& playerInfos, ProfilePreview* mainPreview,
                                                       const std::vector<ProfilePreview*>& profilePreviews,
                                                       bool defaultActive) {
    if (mainPreview) {
        mainPreview->Setup(::ProfileDataManager::MainPlayerProfile());
    }
    std::vector<ProfilePreview*> used;
    // Preview i shows participant i; participants beyond the last preview are not shown. Entries
    // must not be null, which both callers in this class's group ensure by filtering first.
    for (size_t i = 0; i < profilePreviews.size(); ++i) {
        ProfilePreview* preview = profilePreviews[i];
        if (i < playerInfos.size()) {
            preview->Setup(playerInfos[i].profile);
            preview->GetObject().SetActive(defaultActive);
            used.push_back(preview);
        } else {
            preview->GetObject().SetActive(false);
        }
    }
    return used;
}

void PlayerGroupMovement::SetupGroupStanding(int stage, const PlayerInfos& joiners) {
    if (!previewGroup || baseStandings.empty()) {
        return;
    }
    // Here the stage itself is the index, so stage 0 is a standing of its own. With 8 standings,
    // stage 9 is held to index 7.
    const size_t at = static_cast<size_t>(std::clamp(stage, 0, StandingCount() - 1));
    if (baseStandings[at]) {
        previewGroup->SetupStandingPreview(*baseStandings[at], joiners);
    }
}

std::pair<Transforms, Transforms> PlayerGroupMovement::SetupGroupStanding(int stage, const PlayerInfos& completeJoiners,
                                                                          const PlayerInfos& failedJoiners) {
    // Those who go on must come first, because the split below tells the two groups apart by index
    // alone. With 5 going on and 3 failing, previews 0 to 4 land in the first list and 5 to 7 in
    // the second. When places run short, the failing ones are the first to go unshown.
    PlayerInfos all = completeJoiners;
    all.insert(all.end(), failedJoiners.begin(), failedJoiners.end());
    SetupGroupStanding(stage, all);
    std::pair<Transforms, Transforms> split;
    if (!previewGroup) {
        return split;
    }
    for (size_t i = 0; i < previewGroup->activePreviews.size(); ++i) {
        Engine::Transform* transform = &previewGroup->activePreviews[i]->GetTransform();
        (i < completeJoiners.size() ? split.first : split.second).push_back(transform);
    }
    return split;
}

void PlayerGroupMovement::SetUpBaseJump(int stage) {
    if (baseJumpController) {
        baseJumpController->SetUpBaseJump(stage);
    }
}

Engine::Sequence PlayerGroupMovement::GroupJump(int currentStage, const Transforms& completeJoiners,
                                                const Transforms& failedJoiners, bool mainCanPass) {
    Engine::Sequence jump;
    jump.SetTarget(*this);
    // There is nothing to jump to from the last standing, so the sequence stays empty. This check
    // also keeps currentStage + 1 within the list for the two helpers, which index it unchecked.
    if (currentStage >= StandingCount() - 1) {
        return jump;
    }
    jump.Append(GroupJumpComplete(completeJoiners, currentStage + 1, mainCanPass));
    jump.AppendInterval(0.4f);
    jump.Append(DestroyJumpBase(currentStage, delayDestroyRock));
    // The fall runs alongside the crumbling, not after it, and the whole sequence lasts as long as
    // the longer of the two.
    jump.Join(GroupJumpFail(failedJoiners, currentStage + 1, mainCanPass));
    return jump;
}

Engine::Sequence PlayerGroupMovement::GroupJumpComplete(const Transforms& joiners, int stage, bool mainCanPass) {
    Engine::Sequence jump;
    jump.SetTarget(*this);
    const BaseStanding* standing = baseStandings[static_cast<size_t>(stage)].Get();
    if (!standing || standing->StandingPositions().empty()) {
        return jump;
    }
    const auto& positions = standing->StandingPositions();
    // The player jumps first and alone; the others begin only after the landing and one more
    // interval. When the player fails, this part is skipped and the fall takes care of that
    // avatar.
    if (mainCanPass && previewGroup && previewGroup->MainProfilePreview()) {
        jump.Append(
            JumpTo(previewGroup->MainProfilePreview()->GetTransform(), *positions.back(), oneJumpDuration, jumpPower));
        jump.AppendInterval(jumpInterval);
    }
    // Each joins at the same point, later than the one before by a gap that shrinks to its floor.
    jump.AppendInterval(0);
    // With the default tuning the joiners wait 0.2, 0.36, 0.48, 0.56, 0.6 and 0.635 s: the gap
    // shrinks by 0.04 each time until the floor of 0.035 holds it.
    float wait = jumpInterval;
    float gap = jumpInterval;
    // Counts down from the place before the player's, the same order in which the placement handed
    // out the previews, so each avatar keeps its relative place from rock to rock.
    int position = static_cast<int>(positions.size()) - 2;
    for (Engine::Transform* joiner : joiners) {
        if (position < 0) {
            break;
        }
        Engine::Sequence one;
        one.AppendInterval(wait);
        one.Append(JumpTo(*joiner, *positions[static_cast<size_t>(position)], oneJumpDuration, jumpPower));
        jump.Join(one);
        gap = std::max(minJumpInterval, gap - subJumpInterval);
        wait += gap;
        --position;
    }
    return jump;
}

Engine::Sequence PlayerGroupMovement::DestroyJumpBase(int stage, float delay) {
    Engine::Sequence crumble;
    crumble.SetTarget(*this);
    crumble.AppendInterval(delay);
    crumble.AppendCallback([controller = baseJumpController, stage] {
        if (controller) {
            controller->DestroyJumpBase(stage);
        }
    });
    // The crumbling plays in a sequence of its own, started by the callback, so this interval is
    // what makes the group's jump wait for it. By default that is 0.7 + 1.3 = 2 s, or 0.95 s when
    // leaving stage 0.
    crumble.AppendInterval(BaseJumpController::GetTimeToDestroyStage(stage));
    return crumble;
}

Engine::Sequence PlayerGroupMovement::JumpTo(Engine::Transform& jumper, Engine::Transform& to, float duration,
                                             float power) {
    // The squash and stretch are multiples of the scale found here, and the last tween returns to
    // it, so an avatar scaled other than 1 keeps its size.
    const Vector3 s = jumper.LocalScale();
    Engine::Sequence jump;
    jump.SetTarget(*this);
    jump.Append(Engine::Tweens::Scale(jumper, {prepareJumpScale.x * s.x, prepareJumpScale.y * s.y, s.z}, prepareTime)
                    .SetEase(Engine::Ease::InBack));
    // World scale divided by local scale is the parent's scale, which turns the power into a world
    // height. A power of 120 under a parent scaled to 0.5 gives 60. The lower limit avoids
    // dividing by zero.
    const float height = power * jumper.LossyScale().y / std::max(s.y, 0.0001f);
    jump.Append(Engine::Tweens::Jump(jumper, to.Position(), height, 1, duration).SetEase(ease));
    jump.Join(Engine::Tweens::Scale(jumper, {startJumpScale.x * s.x, startJumpScale.y * s.y, s.z}, 0.4f * duration)
                  .SetEase(Engine::Ease::OutBack));
    // Duration minus the flight time is the moment of take-off. With 0.35 s of preparation and
    // 0.65 s of flight, this starts at 0.623 s, just after the stretch ends at 0.61 s, so the two
    // scale tweens do not compete.
    jump.Insert(jump.Duration() - duration + 0.42f * duration,
                Engine::Tweens::Scale(jumper, s, 0.3f * duration).SetEase(Engine::Ease::InBack));
    return jump;
}

Engine::Sequence PlayerGroupMovement::GroupJumpFail(const Transforms& joiners, int stage, bool mainCanPass) {
    Engine::Sequence fall;
    fall.SetTarget(*this);
    const BaseStanding* standing = baseStandings[static_cast<size_t>(stage)].Get();
    Transforms fallers;
    // The player goes to the front of the list and so gets the first place in the water and the
    // earliest start.
    if (!mainCanPass && previewGroup && previewGroup->MainProfilePreview()) {
        fallers.push_back(&previewGroup->MainProfilePreview()->GetTransform());
    }
    fallers.insert(fallers.end(), joiners.begin(), joiners.end());
    // Going backwards makes the first faller the last sibling, which puts a failing player in
    // front of the others.
    for (auto faller = fallers.rbegin(); faller != fallers.rend(); ++faller) {
        fall.AppendCallback([target = Engine::Ref<Engine::Transform>(*faller)] {
            if (target) {
                target->GetObject().SetAsLastSibling();
            }
        });
    }
    const auto empty = std::vector<Engine::Ref<Engine::Transform>>{};
    const auto& outs = standing ? standing->OutPositions() : empty;
    for (size_t i = 0; i < fallers.size(); ++i) {
        Engine::Transform& diver = *fallers[i];
        JumpFailContainer* container =
            i < outs.size() && outs[i] ? outs[i]->GetObject().GetComponentInChildren<JumpFailContainer>(true) : nullptr;
        if (!container) {
            // No place left in the water: this one and those after vanish without a fall.
            for (size_t rest = i; rest < fallers.size(); ++rest) {
                fallers[rest]->GetObject().SetActive(false);
            }
            break;
        }
        // One angle is drawn per faller and used twice: as the tilt in the air and as the starting
        // angle of the shaking under water.
        const float tilt = deltaFallAngles.empty() ? 0.0f
                                                   : deltaFallAngles[static_cast<size_t>(Engine::Random::Range(
                                                         0, static_cast<int>(deltaFallAngles.size())))];
        Engine::Transform& out = *outs[i];
        Engine::Sequence one;
        // The change of parent waits until this faller's turn. The rotation is delayed by the
        // preparation time, so the avatar tilts in flight and not while it crouches.
        one.AppendCallback([this, &diver, container, tilt] {
            container->SetIntoMask(diver);
            Engine::Tweens::LocalRotate(diver, Vector3{0, 0, tilt}, oneJumpFailDuration)
                .SetDelay(prepareTime)
                .SetTarget(*this);
        });
        // The mask comes on at 0.92 * 0.4 + 0.35 = 0.718 s, shortly before the landing at 0.75 s.
        // Switched on earlier, it could cut off an avatar still in the air.
        one.Join(
            Engine::Sequence().AppendInterval(0.92f * oneJumpFailDuration + prepareTime).AppendCallback([container] {
                container->ActiveMask(true);
            }));
        one.Join(JumpTo(diver, out, oneJumpFailDuration, jumpFailPower));
        one.AppendCallback([container, &diver] { container->WaterBubble(diver); });
        one.AppendInterval(delayBeforeDiving);
        // Starts with the dive and gets the same duration, so the swaying ends as the avatar
        // reaches its depth.
        one.AppendCallback([this, &diver, tilt] { DoShaking(diver, timeDiving, tilt); });
        // The depth is converted by the parent's scale in the same way as the jump height.
        const float depth = depthDiving * diver.LossyScale().y / std::max(diver.LocalScale().y, 0.0001f);
        Engine::Tween dive = Engine::Tweens::MoveY(diver, out.Position().y - depth, timeDiving);
        // The asset's curve shapes the dive when it has one; an empty curve falls back to an
        // accelerating ease.
        if (diveCurve.Empty()) {
            dive.SetEase(Engine::Ease::InQuad);
        } else {
            dive.SetEase(diveCurve);
        }
        one.Append(dive);
        one.AppendCallback([target = Engine::Ref<Engine::Transform>(&diver)] {
            if (target) {
                target->GetObject().SetActive(false);
            }
        });
        // Starts are 0.035 s apart by default, and the first one also waits that long, so the
        // sibling order set at time 0 is in place before anyone moves.
        fall.Insert(static_cast<float>(i + 1) * minJumpInterval, one);
    }
    // Leaves a short rest after the last dive. Without fallers it is the whole length of this
    // sequence.
    fall.AppendInterval(0.25f);
    return fall;
}

Engine::Sequence PlayerGroupMovement::DoShaking(Engine::Transform& target, float duration, float startAngle) {
    Engine::Sequence shake;
    shake.SetTarget(*this);
    shake.AppendInterval(delayTimeShakingByPercent * duration);
    if (shakingAmount > 0) {
        // The swings share the time left after the opening pause: with 1.2 s, a 0.2 share and 4
        // swings, the pause is 0.24 s and each swing 0.24 s. The check above keeps a count of zero
        // from dividing.
        const float step = (duration - delayTimeShakingByPercent * duration) / static_cast<float>(shakingAmount);
        float angle = startAngle;
        for (int j = 0; j < shakingAmount; ++j) {
            const float a = Engine::Random::Range(angleWhenDive.x, angleWhenDive.y);
            // Each swing adds to the angle reached so far, with alternating sign. From 15, draws
            // of 10 and 12 lead to 25 and then 13.
            angle += j % 2 == 0 ? a : -a;
            shake.Append(
                Engine::Tweens::LocalRotate(target, Vector3{0, 0, angle}, step).SetEase(Engine::Ease::InOutQuad));
        }
    }
    return shake;
}

void PlayerGroupMovement::OnDisable() {
    if (previewGroup) {
        previewGroup->ResetPosition();
    }
    // The sequences built here name this component as their target, which is how one call reaches
    // those still running.
    Engine::Tweens::Complete(*this);
}

}  // namespace Tavimo::Runtime::StreakQuest
