#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Tavimo::Runtime {

/// The ring of a tile that counts moves: it fills by how many of the tile's moves have passed, from the amounts its
/// template gives for each count. A tile whose period is longer than that table fills in even steps instead, so a
/// level may ask for any number of moves.
class ReverseFiller : public Engine::Component {
public:
    /// The tile's period: counts run from 0 to `steps`.
    void SetSteps(int value) { steps = value; }
    /// Fills every ring image to the amount of `count` passed moves, and with `pulse` swells and settles after.
    Engine::Sequence FillTo(int count, bool pulse);
    /// The amount shown for `count` passed moves.
    float FillAmount(int count) const;
    int Current() const { return current; }

private:
    std::vector<Engine::Ref<Engine::UI::Image>> fillImages;
    std::vector<float> fillAmountByIndex;
    float fillDuration = 0.2f;
    float scale = 1.2f;
    float scaleDuration = 0.2f;
    int current = -1;
    int steps = 0;

    DESCRIBE(ReverseFiller, (), (fillImages, fillAmountByIndex, fillDuration, scale, scaleDuration))
};

}  // namespace Tavimo::Runtime
