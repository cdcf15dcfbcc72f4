/*
 * Shows a limited number of move hints: a curved line from a spawn box to a suggested tile, with a
 * hand that travels along it. `Initialize` records where the boxes rest and subscribes; board
 * signals and completed spawns then look for a ready box and pass it through `ShowHint`, `Target`
 * and `DrawHint`. `hasDelay` means a hint is still owed because no box was ready, and `count`
 * holds the hints used up. `ClearData` ends the run on a win, a level signal or destruction.
 */
#include "session/tutorial/BeginnerTutorial.h"

#include "board/input/BoundingBox.h"
#include "board/input/InputInGame.h"
#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/pieces/HexEntity.h"
#include "board/spawner/SpawnerEntity.h"
#include "board/tiles/TileEntity.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "session/winlose/WinLoseManager.h"

#include <algorithm>
#include <cmath>

namespace Tavimo::Runtime::Tutorials {

void BezierLineRenderer::OnCreate() {
    lineRenderer = GetComponent<Engine::World::LineRenderer>();
}

// The control point is pushed sideways so that the line bows even when both ends share an x. With
// both x at 1 it lies at 0.6 + 1.2 = 1.8; from 0 to 0.5 at 0.15 + 1 = 1.15; from 0 to 2 at 0.6 + 2
// = 2.6.
std::vector<Engine::Vector3> BezierLineRenderer::Points(Engine::Vector3 start, Engine::Vector3 end) const {
    float controlX = 0.3f * (start.x + end.x);
    const float d = end.x - start.x;
    if (d == 0) {
        controlX += 1.2f;
    } else if (std::abs(d) <= 1) {
        controlX += (1.5f - std::abs(d)) * (d > 0 ? 1.0f : -1.0f);
    } else {
        controlX += d;
    }
    const Engine::Vector3 control(controlX, height, 0.8f * start.z + 0.2f * end.z);
    std::vector<Engine::Vector3> samples;
    const float step = 1.0f / vertexCount;
    for (float t = 0; t <= 1; t += step) {
        const float u = std::clamp(t, 0.0f, 1.0f);
        // Mixing the two mixes gives the quadratic curve: at u = 0.5 the start, control and end
        // weigh 1/4, 1/2 and 1/4.
        const Engine::Vector3 a = glm::mix(start, control, u);
        const Engine::Vector3 b = glm::mix(control, end, u);
        samples.push_back(glm::mix(a, b, u));
    }
    const int kept = static_cast<int>(samples.size()) - hideVertex;
    // When trimming would leave nothing, the full set of samples is kept.
    if (kept > 0) {
        samples.resize(static_cast<size_t>(kept));
    }
    return samples;
}

// The points are returned even without a line renderer, so the hand can still follow them.
std::vector<Engine::Vector3> BezierLineRenderer::Draw(Engine::Vector3 start, Engine::Vector3 end) {
    std::vector<Engine::Vector3> points = Points(start, end);
    if (lineRenderer) {
        lineRenderer->SetEnabled(true);
        lineRenderer->points = points;
    }
    return points;
}

void BezierLineRenderer::Hide() {
    if (lineRenderer) {
        lineRenderer->SetEnabled(false);
    }
}

void BeginnerTutorial::OnEnable() {
    HidePath();
}

void BeginnerTutorial::OnDestroy() {
    ClearData();
    // Another tutorial may have taken over `Instance` in its own `Initialize`; that one must stay
    // registered.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
    MonoSubscriber::OnDestroy();
}

void BeginnerTutorial::Initialize() {
    Instance = this;
    hasDelay = true;
    isInit = true;
    count = 0;
    HidePath();
    const LevelManager* level = LevelManager::Instance();
    board = level ? level->GetBoardEntity() : nullptr;
    boundingBoxs.clear();
    boundDict.clear();
    if (const auto* spawner = level ? dynamic_cast<const SpawnerEntity*>(level->GetSpawnerEntity()) : nullptr) {
        for (BoundingBox* box : spawner->Boxes()) {
            boundingBoxs.emplace_back(box);
            // The position at this moment becomes the box's home for `ReadyBox`, so the boxes
            // should be at rest when `Initialize` runs.
            boundDict[box] = box->GetTransform().Position();
        }
    }
    subscriptions.push_back(SpawnerEntity::OnSpawnComplete.Subscribe(*this, [this] { CheckDelay(); }));
    subscriptions.push_back(WinLoseManager::OnWin.Subscribe(*this, [this] { ClearData(); }));
    subscriptions.push_back(InputInGame::OnClickBox.Subscribe(*this, [this] { HidePath(); }));
    // Covers stacks that were already in their boxes before the subscription above; otherwise the
    // first hint would wait for another signal.
    CheckDelay();
}

void BeginnerTutorial::ClearData() {
    // Several paths end the run, and destruction follows some of them, so repeated calls do
    // nothing.
    if (!isInit) {
        return;
    }
    isInit = false;
    HidePath();
    for (auto& subscription : subscriptions) {
        subscription.Unsubscribe();
    }
    subscriptions.clear();
    if (!GetObject().Destroyed()) {
        GetObject().SetActive(false);
    }
}

// Takes the first box that holds a stack and lies within 0.1 of its recorded home, which passes
// over a box that is being dragged or is still on its way back.
BoundingBox* BeginnerTutorial::ReadyBox() const {
    for (const auto& box : boundingBoxs) {
        if (!box || box->Empty()) {
            continue;
        }
        const auto home = boundDict.find(box.Get());
        if (home != boundDict.end() && glm::distance(box->GetTransform().Position(), home->second) <= READY_DISTANCE) {
            return box.Get();
        }
    }
    return nullptr;
}

// `count` needs no check here: `hasDelay` is set only while hints remain and is cleared before a
// hint is tried.
void BeginnerTutorial::CheckDelay() {
    if (!isInit || !hasDelay) {
        return;
    }
    if (BoundingBox* box = ReadyBox()) {
        hasDelay = false;
        ShowHint(*box);
    }
}

bool BeginnerTutorial::OnSignal(const BoardSignal&) {
    if (!isInit || count > AMOUNT - 1) {
        return true;
    }
    if (BoundingBox* box = ReadyBox()) {
        hasDelay = false;
        ShowHint(*box);
    } else {
        hasDelay = true;
    }
    return true;
}

bool BeginnerTutorial::OnSignal(const LevelSignal&) {
    ClearData();
    return true;
}

// A free tile scores one point for each link to it from a tile with `topColor` on top. If tile A
// is linked from two such tiles and tile B from one, the scores are 2 and 1 and A is chosen.
TileEntity* BeginnerTutorial::Target(const BoardEntity& board, HexColor topColor, bool& noCandidate) {
    std::vector<std::pair<TileEntity*, int>> candidates;
    for (const auto& tile : board.TileEntities) {
        if (tile && tile->Available()) {
            candidates.emplace_back(tile.Get(), 0);
        }
    }
    noCandidate = candidates.empty();
    if (noCandidate) {
        return nullptr;
    }
    bool present = false;
    for (const auto& tile : board.TileEntities) {
        if (!tile || tile->Empty() || tile->TopColor() != topColor) {
            continue;
        }
        present = true;
        for (const auto& link : tile->TileLinks) {
            for (auto& [candidate, score] : candidates) {
                if (candidate == link.Get()) {
                    ++score;
                }
            }
        }
    }
    // The random choice is for a colour that tops no tile. If the colour is there but has no free
    // neighbour, every score stays 0 and the result is null.
    if (!present) {
        return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))].first;
    }
    TileEntity* best = nullptr;
    int bestScore = 0;
    for (const auto& [candidate, score] : candidates) {
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

void BeginnerTutorial::ShowHint(BoundingBox& box) {
    if (!board || box.Empty()) {
        return;
    }
    const HexEntity* top = box.Entities().back().Get();
    if (!top) {
        return;
    }
    bool noCandidate = false;
    TileEntity* tile = Target(*board, top->hexColor, noCandidate);
    // No free tile uses up the remaining hints at once. A null tile with free tiles left leaves
    // `count` alone, so the next board signal can try again.
    if (noCandidate) {
        count = AMOUNT;
        return;
    }
    if (!tile) {
        return;
    }
    DrawHint(box, *tile);
    ++count;
}

void BeginnerTutorial::DrawHint(BoundingBox& box, TileEntity& tile) {
    const Engine::Vector3 lift(0, LIFT, 0);
    std::vector<Engine::Vector3> path;
    if (bezierLineRenderer) {
        path = bezierLineRenderer->Draw(box.TopStackPosition() + lift, tile.GetTransform().Position() + lift);
    }
    if (!hand || path.empty()) {
        return;
    }
    const Engine::World::Camera* camera = Engine::World::Camera::Main();
    if (camera) {
        hand->SetRotation(camera->GetTransform().Rotation());
    }
    // Shifts this copy after the line has taken its points, so the hand floats above the arc and
    // the line stays put.
    for (Engine::Vector3& point : path) {
        point += HAND_OFFSET;
    }
    // The previous hint's tween may still be looping and would fight the new one over the hand's
    // position.
    Engine::Tweens::Kill(*hand);
    Engine::Ref<Engine::Transform> moving = hand;
    Engine::Sequence show;
    // Ties the waiting sequence to the hand, so that `HidePath` can cancel it before the hand
    // appears.
    show.SetTarget(*hand);
    show.AppendInterval(HAND_START_SECONDS);
    // Runs after this method has returned, so it keeps its own path and a reference that is tested
    // again, as the hand may be gone by then.
    show.AppendCallback([moving, path] {
        if (!moving) {
            return;
        }
        moving->GetObject().SetActive(true);
        moving->SetPosition(path.front());
        // The hand appears 0.3 s after the hint is drawn, rests another 0.3 s at the start and
        // ends its first pass at about 3.2 s.
        Engine::Tweens::Path(*moving, path, HAND_PASS_SECONDS)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1)
            .SetDelay(HAND_START_SECONDS)
            .SetTarget(*moving);
    });
}

void BeginnerTutorial::HidePath() {
    if (bezierLineRenderer) {
        bezierLineRenderer->Hide();
    }
    if (hand) {
        // Killed before hiding, because a sequence still waiting would switch the hand on again.
        Engine::Tweens::Kill(*hand);
        hand->GetObject().SetActive(false);
    }
}

}  // namespace Tavimo::Runtime::Tutorials
