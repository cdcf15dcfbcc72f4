/*
 * Copies each progress answer into process-wide statics, which the counter and the retry card
 * read.
 */
#include "events/hoard/ColorHoardCache.h"

namespace Tavimo::Runtime::Event::ColorHoard {

bool ColorHoardCache::OnSignal(const ColorHoardDataSignal& signal) {
    isEventExist = true;
    currentStage = signal.currentStage;
    currentScore = signal.currentScore;
    return true;
}

}  // namespace Tavimo::Runtime::Event::ColorHoard
