#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"

namespace Tavimo::Runtime {

/// Reports each level's end to the server, for its count of first-try wins. The level is read when the end is known,
/// before a win advances it, so a win reports the level just won.
class FirstTryWinCounter : public Engine::Component {
public:
    static void SendWinMessage();
    static void SendLoseMessage();
    /// A revive or more moves; whether an ad paid for it is not reported.
    static void SendReviveMessage(bool withAds);

protected:
    void OnCreate() override;

private:
    static void Send(int status);

    DESCRIBE(FirstTryWinCounter, (), ())
};

}  // namespace Tavimo::Runtime
