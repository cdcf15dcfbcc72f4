/*
 * Counts pieces of one colour towards a target and shows how many are missing; `claimed` changes
 * at once while `displayClaimed` trails it on the label.
 */
#include "tiles/common/ColorCountdown.h"

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace Tavimo::Runtime {

bool ColorCountdown::Add(HexColor runColor, int amount) {
    if (Reached() || runColor != color) {
        return false;
    }
    // Capped at the target: with point 10 and 8 claimed, 5 more give 10.
    claimed = std::min(point, claimed + amount);
    return Reached();
}

void ColorCountdown::CountDown(Engine::Transform& owner, Engine::UI::Label* label) {
    // Stops the previous countdown, which has the same target. The new one starts from
    // displayClaimed, so the number carries on from where it stood.
    Engine::Tweens::Kill(owner);
    Engine::Ref<Engine::UI::Label> shown(label);
    const int total = point;
    Engine::Tweens::To([this] { return displayClaimed; },
                       [this, shown, total](int value) {
                           displayClaimed = value;
                           if (shown) {
                               shown->SetText(std::to_string(total - value));
                           }
                       },
                       claimed, COUNT_SECONDS)
        .SetTarget(owner);
}

void ColorCountdown::Show(Engine::UI::Label* label) {
    // Levels both counts, so the next countdown starts from this number.
    displayClaimed = claimed;
    if (label) {
        label->SetText(std::to_string(Remaining()));
    }
}

}  // namespace Tavimo::Runtime
