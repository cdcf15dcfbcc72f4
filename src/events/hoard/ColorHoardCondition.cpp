/*
 * Both classes read the process-wide hoard cache, one for whether any progress has come, the other
 * for the stage.
 */
#include "events/hoard/ColorHoardCondition.h"

#include "events/hoard/ColorHoardCache.h"
#include "events/hoard/ColorHoardHomeBar.h"
#include "events/hoard/ColorHoardStageManifest.h"

namespace Tavimo::Runtime {

using Event::ColorHoard::ColorHoardCache;

bool ColorHoardCondition::IsValid() const {
    return ColorHoardCache::isEventExist;
}

void ColorHoardConfirmRetryContent::OnEnable() {
    const auto* stage = Event::ColorHoard::ColorHoardStageManifest::Default().Get(ColorHoardCache::currentStage);
    // A stage missing from the ladder leaves the icon as it was.
    if (icon && stage) {
        icon->SetColor(stage->color);
    }
}

}  // namespace Tavimo::Runtime
