/*
 * Strings the nodes' tweens end to end in list order, passing over empty entries.
 */
#include "session/effects/EffectChain.h"

namespace Tavimo::Runtime {

Engine::Sequence EffectChain::PlayEffect() {
    Engine::Sequence sequence;
    for (const auto& node : effectNodes) {
        if (node) {
            sequence.Append(node->GetTween());
        }
    }
    return sequence;
}

}  // namespace Tavimo::Runtime
