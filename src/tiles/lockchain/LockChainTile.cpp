/*
 * Builds and breaks the chains that hold a tile, driven by the entity's three colour fields. A
 * colour of NONE means an open slot, and availability, saved flags and stack removal all follow
 * from that. The model keeps its own copy of the colours, filled in `LateInitialize`, so `Impact`
 * first clears the slot in the entity and then has the model break the same slot, which reaches up
 * to two generators. The flight of the broken nodes runs as a routine and does not delay the
 * tile's own state.
 */
#include "tiles/lockchain/LockChainTile.h"

#include "board/pieces/GameSetting.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/world/MeshRenderer.h"
#include "framework/services/Service.h"
#include "tiles/common/TileEffects.h"
#include "tiles/common/TileKind.h"

namespace Tavimo::Runtime {

// The loop ends only because an immediate destroy takes the child off the list at once; a deferred
// one would leave the count unchanged. Going from the last child keeps the earlier indices valid.
void ChainGenerator::Clear() {
    Engine::Object& self = GetObject();
    while (self.ChildCount() > 0) {
        Engine::Scene::DestroyImmediate(self.Child(self.ChildCount() - 1));
    }
}

int ChainGenerator::NodeCount() const {
    return static_cast<int>(GetObject().ChildCount());
}

// Nodes past the table keep the last pose's rotation and x and z, and drop one step each. With
// three poses, index 4 hangs 0.025 * (4 - 3 + 1) = 0.05 below the last pose. An empty table gives
// a straight chain from the origin.
ChainGenerator::Transform ChainGenerator::GetNodePatternTransform(int index) const {
    if (patterns.empty()) {
        return Transform{{0, -HANG_STEP * static_cast<float>(index), 0}, {0, 0, 0}};
    }
    const int size = static_cast<int>(patterns.size());
    if (index < size) {
        return patterns[static_cast<size_t>(index)];
    }
    Transform last = patterns.back();
    last.Position.y -= HANG_STEP * static_cast<float>(index - size + 1);
    return last;
}

// Adds to the children already there, so `Clear` must come first for a rebuild. A node whose
// template name is empty is skipped but keeps its place, because the pose depends on `i` and not
// on how many nodes were made.
void ChainGenerator::Generate(int nodeCount, const std::string& material) {
    for (int i = 0; i < nodeCount; ++i) {
        const std::string& prefab = i % 2 == 0 ? node1Prefab : node2Prefab;
        if (prefab.empty()) {
            continue;
        }
        const Transform pose = GetNodePatternTransform(i);
        Engine::Object& node = Engine::Templates::Instantiate(prefab, &GetObject());
        node.GetTransform().SetLocalPosition(pose.Position);
        node.GetTransform().SetLocalEulerAngles(pose.Rotation);
        if (auto* renderer = node.GetComponent<Engine::World::MeshRenderer>(); renderer && !material.empty()) {
            renderer->SetMaterial(material);
        }
    }
}

void ChainGenerator::DoBreak() {
    StartRoutine(IEBreak());
}

// The nodes are gathered once, before the first wait, each with its own random velocity. With a
// duration of zero or less the loop is passed over and the children go at once.
Engine::Routine ChainGenerator::IEBreak() {
    struct Flying {
        Engine::Ref<Engine::Object> node;
        Engine::Vector3 velocity;
    };
    std::vector<Flying> nodes;
    Engine::Object& self = GetObject();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        const float yaw = static_cast<float>(Engine::Random::Range(-30, 30));
        const float pitch = Engine::Random::Range(angleMin, angleMax);
        const float speed = Engine::Random::Range(forceMin, forceMax);
        // The x axis is turned by the two angles and stays of length one, so `speed` alone sets
        // how fast the node leaves.
        nodes.push_back({&self.Child(i), Engine::FromEuler({0, yaw, pitch}) * Engine::Vector3(1, 0, 0) * speed});
    }
    const Engine::Vector3 gravity{0, GRAVITY, 0};
    float elapsed = 0;
    while (elapsed < breakDuration) {
        const float step = Engine::Time::Delta();
        for (Flying& flying : nodes) {
            // Tested each frame, as a node can be destroyed while the routine waits between
            // frames.
            if (flying.node) {
                Engine::Transform& transform = flying.node->GetTransform();
                transform.SetLocalPosition(transform.LocalPosition() + flying.velocity * step);
            }
            // Velocity changes after the move, so a frame's gravity shows from the next one on. A
            // step of 0.02 s lowers the y speed by 0.196.
            flying.velocity += gravity * step;
        }
        elapsed += step;
        co_await Engine::NextFrame();
    }
    Clear();
}

// Returns a reference so that `BreakSlot` can clear the field itself. Any slot other than 0 or 1
// means the third.
HexColor& LockChainModel::SlotColor(int slot) {
    return slot == 0 ? color1 : slot == 1 ? color2 : color3;
}

// Both sides of every slot are cleared, even where the new colour is NONE, so a repeated call
// leaves no nodes of an earlier setup. A stack of 5 gives chains of 9 nodes.
void LockChainModel::Setup(HexColor c1, HexColor c2, HexColor c3, int stackSize) {
    color1 = c1;
    color2 = c2;
    color3 = c3;
    const std::array<std::pair<ChainGenerator*, ChainGenerator*>, 3> slots = {
        std::pair{chain1Left.Get(), chain1Right.Get()}, std::pair{chain2Left.Get(), chain2Right.Get()},
        std::pair{chain3Left.Get(), chain3Right.Get()}};
    const std::array<HexColor, 3> colors = Colors();
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        for (ChainGenerator* side : {slots[slot].first, slots[slot].second}) {
            if (side) {
                side->Clear();
            }
        }
        if (colors[slot] != HexColor::NONE) {
            GenerateChain(stackSize + EXTRA_NODES, colors[slot], slots[slot].first, slots[slot].second);
        }
    }
    ShowCenter();
}

void LockChainModel::GenerateChain(int nodeCount, HexColor color, ChainGenerator* left, ChainGenerator* right) {
    const std::string material = Brackwell::Runtime::Service<IGameSetting>::Impl().GetChainMaterial(color);
    for (ChainGenerator* side : {left, right}) {
        if (side) {
            side->Generate(nodeCount, material);
        }
    }
}

void LockChainModel::BreakSlot(int slot) {
    HexColor& color = SlotColor(slot);
    if (color == HexColor::NONE) {
        return;
    }
    // Cleared before the break starts, so a second call for this slot returns early and
    // `ShowCenter` already counts the slot as open while its nodes are still flying.
    color = HexColor::NONE;
    const std::array<std::pair<ChainGenerator*, ChainGenerator*>, 3> slots = {
        std::pair{chain1Left.Get(), chain1Right.Get()}, std::pair{chain2Left.Get(), chain2Right.Get()},
        std::pair{chain3Left.Get(), chain3Right.Get()}};
    for (ChainGenerator* side : {slots[static_cast<size_t>(slot)].first, slots[static_cast<size_t>(slot)].second}) {
        if (side) {
            side->DoBreak();
        }
    }
    ShowCenter();
}

bool LockChainModel::HasChain() const {
    return color1 != HexColor::NONE || color2 != HexColor::NONE || color3 != HexColor::NONE;
}

void LockChainModel::ShowCenter() {
    if (centerChain) {
        centerChain->SetActive(HasChain());
    }
}

// Reads the colours and the stack height as they stand, so both must be set before this runs. A
// slot that is already NONE gets no chain.
void LockChainTileEntity::LateInitialize() {
    TileEntity::LateInitialize();
    if (!lockChainModel) {
        return;
    }
    lockChainModel->GetTransform().SetPosition(TopStackPosition() + topPositionOffset);
    lockChainModel->Setup(Color1, Color2, Color3, Count());
}

// With no chain left this gives `Color3`, which is then NONE, and `Impact` ignores that.
HexColor LockChainTileEntity::FirstChain() const {
    return !Unlocked1() ? Color1 : !Unlocked2() ? Color2 : Color3;
}

// Breaks at most one chain per call, the lowest matching slot first. With colours A, A and B, the
// first A opens slot 1 and the second opens slot 2. The state changes during the call itself; the
// returned sequence is empty, so there is nothing in it to wait for.
Engine::Tween LockChainTileEntity::Impact(HexColor color) {
    if (UnlockedAll() || color == HexColor::NONE) {
        return Engine::Sequence();
    }
    if (Color1 == color) {
        Color1 = HexColor::NONE;
        if (lockChainModel) {
            lockChainModel->BreakColor1();
        }
    } else if (Color2 == color) {
        Color2 = HexColor::NONE;
        if (lockChainModel) {
            lockChainModel->BreakColor2();
        }
    } else if (Color3 == color) {
        Color3 = HexColor::NONE;
        if (lockChainModel) {
            lockChainModel->BreakColor3();
        }
    } else {
        return Engine::Sequence();
    }
    impactSfx.Play();
    // Reached once per lock, since the check at the top turns away later calls. The goal signal
    // and the merge check therefore wait for the last chain.
    if (UnlockedAll()) {
        Engine::Signals::Broadcast(LockChainSignal(1, this), this);
        TileEffects::QueueCheck(*this);
    }
    return Engine::Sequence();
}

// While chained, a removal costs one chain and leaves the stack alone. The chain is picked when
// the callback runs, not when the sequence is built.
Engine::Tween LockChainTileEntity::RemoveAllStack() {
    if (UnlockedAll()) {
        return TileEntity::RemoveAllStack();
    }
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this] { Impact(FirstChain()); });
    return sequence;
}

Engine::Tween LockChainTileEntity::GetDestroyTween() {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    // The colours are copied while the sequence is built, one callback for each chain. Two chains
    // of the same colour still both break, as each `Impact` takes the next matching slot. Three
    // chains at the default interval put 0.9 s before the stack's removal.
    for (const HexColor color : {Color1, Color2, Color3}) {
        if (color != HexColor::NONE) {
            sequence.AppendCallback([this, color] { Impact(color); });
            sequence.AppendInterval(destroySequenceInterval);
        }
    }
    // Calls the base version by name, because the override would spend the call on a chain if one
    // were still left.
    sequence.AppendCallback([this] { TileEntity::RemoveAllStack(); });
    return sequence;
}

void RegisterLockChainTile() {
    using Saved = LockChainTile::Saved;
    // `RegisterTileKind` registers only the entity's component, so the two chain components are
    // registered here.
    Engine::Types::Component<LockChainModel>("LockChainModel");
    Engine::Types::Component<ChainGenerator>("ChainGenerator");
    // A slot stores whether its chain is gone; the colours come from the level record.
    const auto slot = [](HexColor LockChainTileEntity::*color) {
        // A false flag writes nothing, so the colours from the record must be bound before the
        // stored flags are loaded.
        return [color](LockChainTileEntity& entity, bool unlocked) {
            if (unlocked) {
                entity.*color = HexColor::NONE;
            }
        };
    };
    RegisterTileKind<LockChainTile, LockChainTileEntity>({
        .record = "Tavimo.Runtime.LockChainTile",
        .entity = "LockChainTileEntity",
        .prefab = "Lock Chain Tile Entity",
        .bind =
            [](LockChainTileEntity& entity, const LockChainTile& tile) {
                entity.Set(entity.NormalState());
                entity.Color1 = tile.color1;
                entity.Color2 = tile.color2;
                entity.Color3 = tile.color3;
            },
        .stored = {Stored(&Saved::unlock1, &LockChainTileEntity::Unlocked1, slot(&LockChainTileEntity::Color1)),
                   Stored(&Saved::unlock2, &LockChainTileEntity::Unlocked2, slot(&LockChainTileEntity::Color2)),
                   Stored(&Saved::unlock3, &LockChainTileEntity::Unlocked3, slot(&LockChainTileEntity::Color3))},
        .takesStacks = [](const Level&, const Level::Saved&, const LockChainTile&,
                          const Saved& saved) { return saved.unlock1 && saved.unlock2 && saved.unlock3; },
        .goal = TileGoal<LockChainCountRequirement, LockChainCountRequirementListener>(
            "Tavimo.Runtime.LockChainCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime
