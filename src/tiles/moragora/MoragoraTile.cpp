/*
 * Carries a soil patch through growth, one scream and a countdown to sinking. Impact advances
 * MoragoraState from 0 to 2 and then raises screamPending; Perform clears that flag, gives up the
 * creature and builds the sequence that shuffles the neighbouring stacks; OnEndTurn then counts
 * moves until Hidden() holds and the soil sinks. The model keeps a state of its own, so both
 * counters have to advance together while the creature grows. Neighbours are flagged and blocked
 * as soon as Perform runs and are released by a callback after their drop.
 */
#include "tiles/moragora/MoragoraTile.h"

#include "board/pieces/GameSetting.h"
#include "board/pieces/HexEntity.h"
#include "engine/core/Random.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "framework/services/Service.h"
#include "tiles/common/TileEffects.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

namespace {
constexpr float SEED_HEIGHT = -0.683f;
constexpr float SPROUT_HEIGHT = -0.367f;
constexpr float GROWN_HEIGHT = 0.033f;
constexpr float OTHER_HEIGHT = -0.967f;
constexpr float SCREAM_VFX_SECONDS = 2.0f;
}  // namespace

std::string MoragoraTile::Problem() const {
    if (moragoraState < 0) {
        return fmt::format("moragoraState {} is below 0", moragoraState);
    }
    // Grown is state 2 and Hidden() tests MaxState < MoragoraState, so with a limit of 1 the patch
    // would count as hidden the moment it grew, its scream still due.
    if (turnToHide < 2) {
        return fmt::format("turnToHide {} is below 2", turnToHide);
    }
    return {};
}

template <class T>
std::vector<T> MoragoraTileEntity::Shuffle(std::vector<T> items) {
    size_t n = items.size();
    while (n > 1) {
        // k is drawn before n drops and has to stay below the old n; the last open item may swap
        // with itself.
        const size_t k = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(n)));
        --n;
        std::swap(items[n], items[k]);
    }
    return items;
}

// Past state 2 neither form shows. The angry form is left alone here: Initialize turns it off and
// DoScream turns it on.
void MoragoraModel::ShowForm() {
    if (wavingModel) {
        wavingModel->SetActive(state < 2);
    }
    if (relaxModel) {
        relaxModel->SetActive(state == 2);
    }
}

void MoragoraModel::Initialize(int value) {
    state = value;
    ShowForm();
    if (angryModel) {
        angryModel->SetActive(false);
    }
    // State 2 gets OTHER_HEIGHT here, not GROWN_HEIGHT, which is why LateInitialize places a
    // restored grown creature itself.
    const float height = state == 0 ? SEED_HEIGHT : state == 1 ? SPROUT_HEIGHT : OTHER_HEIGHT;
    GetTransform().SetLocalPosition({0, height, 0});
}

// The state moves on before ShowForm reads it, while the old value picks the height: from 0 the
// creature rises to -0.367, from 1 to 0.033 in its relaxed form.
Engine::Tween MoragoraModel::GrowUp() {
    const int old = state++;
    ShowForm();
    return Engine::Tweens::LocalMoveY(GetTransform(), old == 0 ? SPROUT_HEIGHT : GROWN_HEIGHT, GROW_SECONDS)
        .SetEase(Engine::Ease::OutBack);
}

Engine::Sequence MoragoraModel::DoScream() {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    // The change of form waits in a callback because Perform builds this sequence before the
    // creature has risen; done directly, it would turn angry at once.
    sequence.AppendCallback([this] {
        for (auto* form : {wavingModel.Get(), relaxModel.Get()}) {
            if (form) {
                form->SetActive(false);
            }
        }
        if (angryModel) {
            angryModel->SetActive(true);
        }
        screamSfx.Play();
        TileEffects::Burst(screamVfx, GetTransform().Position(), SCREAM_VFX_SECONDS, &GetObject());
        TileEntity::OnShake(screamDuration, SHAKE_STRENGTH);
    });
    sequence.AppendInterval(screamDuration);
    return sequence;
}

void MoragoraTileEntity::LateInitialize() {
    GrowingTileEntity::LateInitialize();
    if (Hidden()) {
        // The patch starts out past its limit, so the sink is completed at once instead of being
        // played.
        DoHideSoil().Complete();
        return;
    }
    if (Planting()) {
        MakeModel();
    } else if (screamPending) {
        // Restored between the clear that grew it and its scream: it stands grown and screams when the board settles.
        MakeModel();
        if (moragora) {
            moragora->GetTransform().SetLocalPosition({0, GROWN_HEIGHT, 0});
        }
        StartRoutine(ScreamOnceBuilt());
    }
}

Engine::Routine MoragoraTileEntity::ScreamOnceBuilt() {
    // The board is still being built now; its session takes checks once it holds the board.
    co_await Engine::NextFrame();
    TileEffects::QueueCheck(*this);
}

Engine::Tween MoragoraTileEntity::DoHideSoil() {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    if (soil) {
        sequence.Join(Engine::Tweens::LocalMoveY(*soil, SOIL_SINK, SOIL_SECONDS).SetEase(Engine::Ease::Linear));
    }
    if (belowSoil) {
        sequence.Join(Engine::Tweens::LocalMoveY(*belowSoil, SOIL_SINK, SOIL_SECONDS).SetEase(Engine::Ease::Linear));
    }
    Engine::Ref<Engine::Transform> mound = soil;
    sequence.AppendCallback([mound] {
        if (mound) {
            mound->GetObject().SetActive(false);
        }
    });
    return sequence;
}

Engine::Tween MoragoraTileEntity::Impact(HexColor) {
    if (!Planting()) {
        return Engine::Sequence();
    }
    // Model and entity each step once per hit. From 0, two clears give 1 and then 2 with the
    // scream pending; a third finds Planting() false and changes nothing.
    if (moragora) {
        moragora->GrowUp();
    }
    PlayGrowEffect();
    const int old = MoragoraState++;
    if (old == 1) {
        screamPending = true;
    }
    return Engine::Sequence();
}

void MoragoraTileEntity::OnEndTurn() {
    // A pending scream holds the count at 2. With MaxState 8 the soil sinks on the seventh counted
    // turn, when the state goes from 8 to 9.
    if (MoragoraState >= 2 && !screamPending) {
        ++MoragoraState;
        if (Hidden()) {
            DoHideSoil();
        }
    }
}

// The pieces keep their places and trade colours, so the drop built beforehand still brings each
// one down to its own height.
void MoragoraTileEntity::Reshuffle(TileEntity& tile) {
    if (tile.Empty()) {
        return;
    }
    TileEffects::QueueCheck(tile);
    std::vector<HexColor> colors;
    for (auto it = tile.HexEntities.rbegin(); it != tile.HexEntities.rend(); ++it) {
        colors.push_back(*it ? (*it)->hexColor : HexColor::NONE);
    }
    colors = Shuffle(std::move(colors));
    auto& setting = Brackwell::Runtime::Service<IGameSetting>::Impl();
    size_t i = 0;
    for (auto it = tile.HexEntities.rbegin(); it != tile.HexEntities.rend(); ++it, ++i) {
        if (*it) {
            (*it)->hexColor = colors[i];
            (*it)->SetMaterial(setting.GetHexMaterial(colors[i]));
        }
    }
}

Engine::Tween MoragoraTileEntity::Perform() {
    screamPending = false;
    std::vector<Engine::Ref<TileEntity>> affected;
    for (const auto& link : TileLinks) {
        // IsDoingEffect claims the tile at once, so a second patch performing meanwhile passes it
        // by rather than lifting the same stack twice.
        if (link && !link->IsDoingEffect && link->Swappable()) {
            link->IsDoingEffect = true;
            affected.push_back(link);
        }
    }
    Engine::Ref<MoragoraModel> creature = moragora;
    moragora = nullptr;

    Engine::Sequence creaturePart;
    if (creature) {
        creaturePart.Append(Rise(creature->GetTransform()));
        creaturePart.AppendInterval(BEFORE_SCREAM);
        creaturePart.Append(creature->DoScream());
    }

    Engine::Sequence lift;
    Engine::Sequence drop;
    for (const auto& tile : affected) {
        tile->ShowCountBlocker.Block(ShowCountBlockKey::PerformSpinning);
        tile->PlacingBlocker.Block(PlacingBlockKey::PerformSpinning);
        int k = 0;
        for (auto it = tile->HexEntities.rbegin(); it != tile->HexEntities.rend(); ++it, ++k) {
            if (!*it) {
                continue;
            }
            Engine::Transform& piece = (*it)->GetTransform();
            // Read before anything moves, as the drop returns to this height. The delay below
            // grows by 0.02 s per slot from the back of HexEntities: at k = 9 the piece starts
            // 0.18 s late and is up at 0.38 s.
            const float base = piece.LocalPosition().y;
            lift.Join(Engine::Tweens::LocalMoveY(piece, base + LIFT, LIFT_SECONDS)
                          .SetEase(Engine::Ease::OutCubic)
                          .SetDelay(static_cast<float>(k) * LIFT_STAGGER));
            drop.Join(Engine::Tweens::LocalMoveY(piece, base, LIFT_SECONDS).SetEase(Engine::Ease::InCubic));
        }
    }
    Engine::Sequence neighbours;
    neighbours.Append(lift);
    neighbours.AppendCallback([affected] {
        for (const auto& tile : affected) {
            if (tile) {
                Reshuffle(*tile);
            }
        }
    });
    neighbours.AppendInterval(SHUFFLED_HOLD);
    neighbours.Append(drop);
    // The keys must match those that blocked the tiles. Placing is opened on all affected tiles
    // before the first of them gives up IsDoingEffect.
    neighbours.AppendCallback([affected] {
        for (const auto& tile : affected) {
            if (tile) {
                tile->PlacingBlocker.Unblock(PlacingBlockKey::PerformSpinning);
            }
        }
        for (const auto& tile : affected) {
            if (tile) {
                tile->ShowCountBlocker.Unblock(ShowCountBlockKey::PerformSpinning);
                tile->IsDoingEffect = false;
            }
        }
    });

    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.Append(creaturePart);
    // Insert runs the neighbours alongside the creature, from 0.2 s on, instead of after its
    // scream.
    sequence.Insert(NEIGHBOURS_AFTER, neighbours);
    sequence.AppendCallback([this, creature] {
        // The signal carries the creature's raw pointer, so it goes out before LeaveHarvested gets
        // the object. It is sent with a count of 1 and a null model even when there is no
        // creature.
        Engine::Signals::Broadcast(MoragoraSignal(1, this, creature.Get()), this);
        if (creature) {
            LeaveHarvested(creature->GetObject(), typeid(MoragoraCountRequirement));
        }
    });
    return sequence;
}

// takesStacks repeats the test of Hidden() on the saved values, so the two have to change
// together: 8 < 9 is free, 8 < 8 is not. screamPending is listed after moragoraState because
// SetScreamPending drops the flag unless the state is already 2.
void RegisterMoragoraTile() {
    using Saved = MoragoraTile::Saved;
    Engine::Types::Component<MoragoraModel>("MoragoraModel");
    RegisterTileKind<MoragoraTile, MoragoraTileEntity>({
        .record = "Tavimo.Runtime.TileEntities.MoragoraTileEntity.MoragoraTile",
        .entity = "MoragoraTileEntity",
        .prefab = "Moragora Tile Entity",
        .bind =
            [](MoragoraTileEntity& entity, const MoragoraTile& tile) {
                entity.Set(entity.NormalState());
                entity.MoragoraState = tile.moragoraState;
                entity.MaxState = tile.turnToHide;
            },
        .stored = {Stored(&Saved::moragoraState, &MoragoraTileEntity::MoragoraState),
                   Stored(&Saved::turnToHide, &MoragoraTileEntity::MaxState),
                   Stored(&Saved::screamPending, &MoragoraTileEntity::ScreamPending,
                          &MoragoraTileEntity::SetScreamPending)},
        // Once the soil has sunk the cell is free: stored progress whose only room is there is still playable.
        .takesStacks = [](const Level&, const Level::Saved&, const MoragoraTile&,
                          const Saved& saved) { return saved.turnToHide < saved.moragoraState; },
        .goal = TileGoal<MoragoraCountRequirement, MoragoraCountRequirementListener>(
            "Tavimo.Runtime.TileEntities.MoragoraTileEntity.MoragoraCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime
