/*
 * Shows bursts of one reaction face at this object. Spawn looks the face up in data loaded on
 * first use and builds a sequence that calls ShowOne once per visual; ShowOne takes a visual from
 * the pool, sets it up, starts its animation and hands it back when that finishes.
 */
#include "session/emoji/EmojiSpawner.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "platform/Log.h"
#include "session/emoji/EmojiVisual.h"

namespace Tavimo::Runtime {

const EmojiData& EmojiSpawner::Data() {
    if (!loaded) {
        loaded = EmojiData::Load(emojiData);
    }
    return *loaded;
}

void EmojiSpawner::Spawn(EmojiType emojiType) {
    const EmojiElementData element = Data()[emojiType];
    // The upper bound is exclusive, hence the + 1: the defaults 3 and 1 give Range(3, 5), so 3 or
    // 4 visuals.
    const int amount = Engine::Random::Range(minAmount, minAmount + rangeAmount + 1);
    Engine::Sequence burst;
    // OnDisable kills by this same target, which stops a burst that still has visuals to show.
    burst.SetTarget(GetTransform());
    burst.SetLink(*this);
    Engine::Ref<EmojiSpawner> self(this);
    for (int i = 0; i < amount; ++i) {
        burst.AppendCallback([self, element] {
            if (self) {
                self->ShowOne(element);
            }
        });
        burst.AppendInterval(rangeTime);
    }
}

void EmojiSpawner::SpawnRandom(std::span<const EmojiType> emojiTypes) {
    if (emojiTypes.empty()) {
        return;
    }
    Spawn(emojiTypes[Engine::Random::Range(0, static_cast<int>(emojiTypes.size()))]);
}

void EmojiSpawner::ShowOne(const EmojiElementData& element) {
    auto* pool = EmojiVisualPool::Instance();
    EmojiVisual* visual = pool ? pool->Get(&GetTransform()) : nullptr;
    if (!visual) {
        Platform::Log::Warning("A reaction face was not shown: the scene has no pool of them");
        return;
    }
    // Placed before DoAnim, which reads the transform's position while it builds the flight.
    visual->GetTransform().SetLocalPosition({0, 0, 0});
    visual->Setup(element);
    Engine::Ref<EmojiVisual> shown(visual);
    // A visual whose animation is killed stays where it is; only a finished one goes back.
    visual->DoAnim().OnComplete([shown] {
        // Looked up again, as the pool may be gone by the time the flight ends.
        if (auto* pool = EmojiVisualPool::Instance(); pool && shown) {
            pool->Release(*shown);
        }
    });
}

void EmojiSpawner::OnDisable() {
    Engine::Tweens::Kill(GetTransform());
}

}  // namespace Tavimo::Runtime
