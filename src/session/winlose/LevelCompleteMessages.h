#pragma once

#include "engine/signals/Notice.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"

namespace Tavimo::Runtime {

/// A won level, for the server; sent once login has succeeded.
class CsCompleteLevelTavimo
    : public Net::Message<CsCompleteLevelTavimo, Net::CSMessageWaitLoginSuccess, "cs_complete_level_tavimo"> {
public:
    int level = 0;
    double durationInSec = 0;
    int moveCount = 0;

    DESCRIBE_MESSAGE(CsCompleteLevelTavimo, (level, durationInSec, moveCount))
};

/// The server's answer to a won level: it carries the facts back, and the win's analytics go out only then.
class ScCompleteLevelTavimo : public Net::Message<ScCompleteLevelTavimo, Net::SCMessage, "sc_complete_level_tavimo"> {
public:
    static inline Engine::Notice<ScCompleteLevelTavimo> OnLevelCompleteSuccess;

    int level = 0;
    double durationInSec = 0;
    int moveCount = 0;

    void OnData() override { OnLevelCompleteSuccess(*this); }

    DESCRIBE_MESSAGE(ScCompleteLevelTavimo, (level, durationInSec, moveCount))
};

}  // namespace Tavimo::Runtime
