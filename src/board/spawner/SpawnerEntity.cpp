/*
 * Fills the row of spawn boxes with pieces and animates their appearance. Both Execute overloads
 * and the rainbow booster end in Create, which puts the pieces into a box at once and returns the
 * tween that shows them; they differ in where the colours come from and which creator makes the
 * pieces. The running animation is kept in one shared sequence, which is completed before a new
 * one replaces it. OnCreate must have built the boxes before any of this has an effect.
 */
#include "board/spawner/SpawnerEntity.h"

#include "board/input/BoundingBox.h"
#include "board/level/Builder.h"
#include "board/level/LevelManager.h"
#include "board/pieces/GameSetting.h"
#include "board/pieces/HexEntity.h"
#include "board/spawner/RainbowHexEntity.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"

#include <algorithm>

namespace Tavimo::Runtime {

Engine::Color RainbowHexEntity::Color() const {
    if (hexColor == HexColor::RAINBOW || hexColor == HexColor::NONE) {
        // Neither value stands for a placed colour, so the material is consulted only once
        // hexColor holds another one.
        return defaultColor;
    }
    return HexEntity::Color();
}

float SpawnerEntity::BoxX(int index, int count) {
    // Centres the row on x = 0: three boxes lie at -1.35, 0 and 1.35, and two at -0.675 and 0.675.
    return (static_cast<float>(index) + 0.5f - static_cast<float>(count) / 2) * BOX_SPACING;
}

void SpawnerEntity::OnCreate() {
    // Both lists are filled in step, one entry per box, and SetSpread relies on their sharing
    // indices.
    boundingBoxes.clear();
    positionBoxes.clear();
    for (int i = 0; i < size; ++i) {
        Engine::Object& object = Engine::Templates::Instantiate(boxPrefab, &GetObject());
        object.SetName(fmt::format("Box{}", i));
        auto* box = object.GetComponent<BoundingBox>();
        if (!box) {
            throw std::logic_error(fmt::format("the spawn box template \"{}\" has no BoundingBox", boxPrefab));
        }
        const Engine::Vector3 position{BoxX(i, size), 0, 0};
        object.GetTransform().SetLocalPosition(position);
        box->OriginLocalPosition = position;
        boundingBoxes.emplace_back(box);
        positionBoxes.push_back(position);
    }
    UpdateMoveCount();
    if (MoveCanvas) {
        MoveCanvas->SetActive(false);
    }
}

void SpawnerEntity::SetSpread(float factor) {
    for (size_t i = 0; i < boundingBoxes.size(); ++i) {
        // Computed from the index and not from the current position, so repeated calls do not add
        // up: a factor of 2 puts three boxes at -2.7, 0 and 2.7 however often it is set.
        const Engine::Vector3 position{BoxX(static_cast<int>(i), size) * factor, 0, 0};
        positionBoxes[i] = position;
        if (BoundingBox* box = boundingBoxes[i].Get()) {
            box->OriginLocalPosition = position;
            box->GetTransform().SetLocalPosition(position);
        }
    }
}

void SpawnerEntity::OnEnable() {
    moveSubscription = Engine::Signals::Subscribe<MoveSignal>(*this, [this](const MoveSignal& signal) {
        if (LevelManager* manager = LevelManager::Instance()) {
            // A negative fixedMove selects the relative change in deltaMove. Zero or more replaces
            // the count, so a fixedMove of 0 sets it to 0.
            if (signal.fixedMove < 0) {
                manager->Progress().AddMove(signal.deltaMove);
            } else {
                manager->Progress().SetMoveCount(signal.fixedMove);
            }
        }
        // Runs after the progress has changed, since the label reads its number from there.
        UpdateMoveCount();
    });
}

void SpawnerEntity::OnDisable() {
    moveSubscription.Unsubscribe();
}

std::vector<BoundingBox*> SpawnerEntity::Boxes() const {
    std::vector<BoundingBox*> boxes;
    for (const auto& box : boundingBoxes) {
        // Boxes that no longer exist are left out, so an index into this result may differ from
        // the box's index in the row.
        if (box) {
            boxes.push_back(box.Get());
        }
    }
    return boxes;
}

void SpawnerEntity::UpdateMoveCount() {
    if (!txtRemainMoveCount) {
        return;
    }
    const LevelManager* manager = LevelManager::Instance();
    txtRemainMoveCount->SetText(std::to_string(manager ? manager->Progress().MovesLeft() : 0));
}

HexEntity* SpawnerEntity::MakePiece(HexColor color) const {
    CreateHexFromPool creator(hexPrefab);
    HexEntity* piece = creator.Create();
    piece->hexColor = color;
    // The pool may hand out a piece that was used before, so its material is set along with its
    // colour.
    piece->SetMaterial(Brackwell::Runtime::Service<IGameSetting>::Impl().GetHexMaterial(color));
    return piece;
}

HexEntity* SpawnerEntity::MakeRainbowPiece() const {
    // Made straight from the template, not through the pool creator, and left with the template's
    // own material.
    Engine::Object& object = Engine::Templates::Instantiate(rainbowHexPrefab);
    auto* piece = object.GetComponent<RainbowHexEntity>();
    if (!piece) {
        throw std::logic_error(fmt::format("the rainbow piece \"{}\" has no RainbowHexEntity", rainbowHexPrefab));
    }
    piece->hexColor = HexColor::RAINBOW;
    return piece;
}

HexEntity* SpawnerEntity::MakeRestoredPiece(HexColor color) const {
    return color == HexColor::RAINBOW ? MakeRainbowPiece() : MakePiece(color);
}

Engine::Tween SpawnerEntity::Create(BoundingBox& box, const std::vector<HexColor>& hexColors, float delay,
                                    const PieceCreator& creator) {
    if (hexColors.empty()) {
        // Without colours the box keeps its contents and scale, and OnSpawnComplete is not raised
        // for it.
        return Engine::Sequence();
    }
    std::vector<Engine::Ref<HexEntity>> pieces;
    pieces.reserve(hexColors.size());
    for (HexColor color : hexColors) {
        HexEntity* piece = creator(color);
        piece->GetTransform().SetLocalScale(Engine::Vector3(1));
        pieces.emplace_back(piece);
    }
    // The pieces belong to the box before the animation starts, so CheckAndSpawn and ToColors
    // already count them while the box is still growing from scale 0.
    box.SetEntities(std::move(pieces));
    box.SetColliderEnabled(true);
    box.GetTransform().SetLocalScale(Engine::Vector3(0));
    Engine::Sequence sequence;
    sequence.SetLink(box);
    sequence.AppendCallback([this] {
        spawnAudio.Play();
        Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Light();
    });
    sequence.Append(
        Engine::Tweens::Scale(box.GetTransform(), 1, TimePresent).SetEase(Engine::Ease::OutBack).SetDelay(delay));
    sequence.AppendCallback([] { OnSpawnComplete(); });
    sequence.Append(box.ShowTopCountLabel());
    return sequence;
}

void SpawnerEntity::FinishAppearing() {
    // Callers do this before they refill a box, so that the previous sequence is not left scaling
    // it alongside the new one.
    if (appearing && appearing.IsActive()) {
        appearing.Complete();
    }
}

void SpawnerEntity::Fill(const std::function<std::vector<HexColor>(int)>& colorsOf, const PieceCreator& creator) {
    FinishAppearing();
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    for (int i = 0; i < static_cast<int>(boundingBoxes.size()); ++i) {
        BoundingBox* box = boundingBoxes[i].Get();
        if (!box) {
            continue;
        }
        const std::vector<HexColor> colors = colorsOf(i);
        // All boxes are inserted at time 0 and staggered by their delay alone: boxes 0, 1 and 2
        // get 0, 0.1 and 0.2.
        sequence.Insert(0, Create(*box, colors, static_cast<float>(i) * TimeGap, creator));
    }
    appearing = sequence;
}

void SpawnerEntity::Execute() {
    const LevelManager* manager = LevelManager::Instance();
    // Read once, so the whole row is made for the same score.
    const int score = manager ? manager->Progress().Score() : 0;
    // Without spawn rules each box gets an empty list, which Create leaves untouched.
    Fill([this, score](int) { return spawn ? spawn->Make(score) : std::vector<HexColor>{}; },
         [this](HexColor color) { return MakePiece(color); });
}

void SpawnerEntity::Execute(const std::vector<std::vector<HexColor>>& hexColors) {
    // Capturing the list by reference works because Fill calls this function before it returns and
    // does not keep it. Boxes beyond the end of the list get no pieces, and surplus stacks are
    // ignored.
    Fill(
        [&hexColors](int i) { return i < static_cast<int>(hexColors.size()) ? hexColors[i] : std::vector<HexColor>{}; },
        [this](HexColor color) { return MakeRestoredPiece(color); });
}

std::vector<std::vector<HexColor>> SpawnerEntity::ToColors() const {
    std::vector<std::vector<HexColor>> colors;
    for (const auto& box : boundingBoxes) {
        std::vector<HexColor> stack;
        if (box) {
            for (const auto& piece : box->Entities()) {
                if (piece) {
                    stack.push_back(piece->hexColor);
                }
            }
        }
        // A missing box still adds an empty stack, so that entry i belongs to box i when the list
        // is passed back to Execute.
        colors.push_back(std::move(stack));
    }
    return colors;
}

void SpawnerEntity::CheckAndSpawn() {
    const bool allEmpty = std::all_of(boundingBoxes.begin(), boundingBoxes.end(),
                                      [](const Engine::Ref<BoundingBox>& box) { return !box || box->Empty(); });
    if (allEmpty) {
        Execute();
    }
}

void SpawnerEntity::SpawnRainbowHex() {
    if (boundingBoxes.empty()) {
        return;
    }
    BoundingBox* target = nullptr;
    for (const auto& box : boundingBoxes) {
        if (box && box->Empty()) {
            target = box.Get();
            break;
        }
    }
    if (!target) {
        // With no empty box the second one is taken, or the only one in a row of one: three boxes
        // give index 1, one box gives index 0.
        target = boundingBoxes[std::min<size_t>(1, boundingBoxes.size() - 1)].Get();
    }
    if (!target) {
        return;
    }
    // Comes before the pieces are destroyed, so the sequence that was showing them is finished
    // first.
    FinishAppearing();
    for (const auto& piece : target->Entities()) {
        if (piece) {
            Engine::Scene::DestroyImmediate(piece->GetObject());
        }
    }
    // Drops the box's references to the destroyed pieces; Create then hands it the new list.
    target->SetEntities({});
    appearing = Engine::Sequence();
    appearing.SetLink(*this);
    // The creator ignores its colour argument, so the list of colours only sets how many pieces
    // are made.
    appearing.Append(Create(*target, std::vector<HexColor>(RAINBOW_COUNT, HexColor::RAINBOW), 0,
                            [this](HexColor) { return MakeRainbowPiece(); }));
}

}  // namespace Tavimo::Runtime
