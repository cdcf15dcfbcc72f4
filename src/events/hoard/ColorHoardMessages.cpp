/*
 * Turns the server's two answers into signals, so that the service waiting for them need not know
 * the message types; the answers must be registered to be received.
 */
#include "events/hoard/ColorHoardMessages.h"

#include "engine/signals/Signals.h"
#include "events/hoard/ColorHoardStageManifest.h"
#include "net/messages/MessageRegistry.h"

namespace Tavimo::Runtime::Event::ColorHoard {

void ScColorHoardCheckEvent::OnData() {
    // Stored before the broadcast, so that the signal's listeners already find the new colour
    // index in the manifest.
    ColorHoardStageManifest::Default().ServerRequiredColorIndex = event_color;
    Engine::Signals::Broadcast(ColorHoardEventSignal{.eventExist = event_exist, .endTime = expire_time.ToDateTime()});
}

void ScColorHoardGetData::OnData() {
    Engine::Signals::Broadcast(ColorHoardDataSignal{.currentStage = current_stage,
                                                    .currentScore = current_score,
                                                    .lastStage = last_stage,
                                                    .lastScore = last_score});
}

void RegisterMessages() {
    Net::Register<ScColorHoardCheckEvent>();
    Net::Register<ScColorHoardGetData>();
}

}  // namespace Tavimo::Runtime::Event::ColorHoard
