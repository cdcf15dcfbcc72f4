/*
 * Turns a count of passed moves into a fill fraction and tweens the ring images to it, remembering
 * the last count so that asking for the same one again gives an empty sequence.
 */
#include "tiles/common/ReverseFiller.h"

#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Tavimo::Runtime {

float ReverseFiller::FillAmount(int count) const {
    const int last = std::max(steps, 0);
    count = std::clamp(count, 0, last);
    // The table counts only when it covers 0 to `last`: three steps need four entries. With fewer,
    // a count of 2 gives 2/3, and a count of 5 is clamped to 3 and gives 1.
    if (static_cast<int>(fillAmountByIndex.size()) > last) {
        return fillAmountByIndex[static_cast<size_t>(count)];
    }
    return last == 0 ? 1.0f : static_cast<float>(count) / static_cast<float>(last);
}

Engine::Sequence ReverseFiller::FillTo(int count, bool pulse) {
    Engine::Sequence sequence;
    if (count == current) {
        return sequence;
    }
    current = count;
    const float target = FillAmount(count);
    sequence.SetLink(*this);
    sequence.AppendInterval(0);
    for (const auto& image : fillImages) {
        if (image) {
            sequence.Join(Engine::Tweens::To(image->FillAmountProperty(), target, fillDuration));
        }
    }
    if (pulse) {
        sequence.Append(Engine::Tweens::Scale(GetTransform(), scale, scaleDuration));
        sequence.Append(Engine::Tweens::Scale(GetTransform(), 1.0f, scaleDuration));
    }
    return sequence;
}

}  // namespace Tavimo::Runtime
