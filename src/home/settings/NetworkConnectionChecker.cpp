/*
 * Runs one endless routine per component that asks a replaceable probe whether an address answers
 * and counts the misses in a row. The default probe sends an HTTP request and posts its verdict to
 * the main queue. The routine waits for each answer, and for the popup to be gone, before it
 * sleeps, so the probes of one checker never overlap. The probe itself is shared by all checkers.
 */
#include "home/settings/NetworkConnectionChecker.h"

#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"
#include "framework/sdk/actions/HttpRequest.h"
#include "framework/widgets/PlainPopUps.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "platform/Http.h"
#include "platform/Workers.h"

#include <memory>

namespace Tavimo::Runtime::Network {

namespace {

/// A short look at the address, answered on the main thread.
void HttpProbe(const std::string& url, std::function<void(bool reached)> answer) {
    Platform::Http::Request request;
    request.url = url;
    request.headers = {{"Connection", "close"}};
    request.timeoutSeconds = 10;
    // Only whether an answer came counts, not its page.
    request.maxBodyBytes =
        Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts::NetCheckRequest::MAX_REPLY_BYTES;
    Platform::Http::Send(std::move(request), [answer = std::move(answer)](Platform::Http::Response response) {
        // Status 0 is taken as no answer; any other status counts as reached, so even an error
        // page such as 404 clears the failures.
        const bool reached = response.status != 0;
        Platform::MainQueue::Post([answer, reached] { answer(reached); });
    });
}

// Built on first use, so SetProbe can be called at any time, even before a checker exists.
NetworkConnectionChecker::Probe& TheProbe() {
    static NetworkConnectionChecker::Probe probe = HttpProbe;
    return probe;
}

}  // namespace

void NetworkConnectionChecker::SetProbe(Probe probe) {
    // An empty function brings the HTTP probe back, because Watch calls the probe without testing
    // it and an empty std::function throws.
    TheProbe() = probe ? std::move(probe) : Probe(HttpProbe);
}

void NetworkConnectionChecker::OnStart() {
    StartRoutine(Watch());
}

Engine::Routine NetworkConnectionChecker::Watch() {
    using Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts::NetCheckRequest;
    while (true) {
        // Address, level and threshold are read anew each round, so a change takes effect without
        // a restart. A skipped round leaves errorCount as it was.
        const std::string url = NetCheckRequest::ProbeUrl();
        const int needed =
            Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<InternetConfig>()->levelRequireInternet;
        if (!url.empty() && Database::Level() >= needed) {
            // Shared with the callback, so an answer that comes after this routine has ended still
            // writes to live memory.
            auto answer = std::make_shared<std::optional<bool>>();
            TheProbe()(url, [answer](bool reached) { *answer = reached; });
            co_await Engine::Until([answer] { return answer->has_value(); });
            if (!**answer) {
                ++errorCount;
                if (errorCount >= retryTimes) {
                    // Cleared before the popup is looked up: with retryTimes at 5, it takes five
                    // new misses to try again, whether or not a popup was found.
                    errorCount = 0;
                    if (auto* popUp = Brackwell::Runtime::PopUp::GetDefault<UI::UINetworkConnection>()) {
                        Engine::Ref<Engine::Object> shown(&popUp->GetGameObject());
                        co_await Brackwell::Runtime::PopUp::Show(*shown, UI::UINetworkConnection::LAYER);
                        // Ends when the popup is hidden or its object is gone; testing the Ref
                        // first keeps ActiveSelf off a destroyed object.
                        co_await Engine::Until([shown] { return !shown || !shown->ActiveSelf(); });
                    }
                }
            } else {
                errorCount = 0;
            }
        }
        co_await Engine::Seconds(interval);
    }
}

}  // namespace Tavimo::Runtime::Network
