#pragma once

#include "../board/BoardFixture.h"
#include "framework/services/Service.h"
#include "platform/Workers.h"
#include "providers/advertising/IAdsSdk.h"

#include <optional>
#include <vector>

namespace Tavimo::Runtime {

/// The game's registrations with the desktop ads SDK, whose full-screen ads the test answers itself: each shown ad
/// waits in `shown` until the test finishes or closes it.
class AdsFixture : public BoardFixture {
protected:
    using Sdk = Providers::DesktopAdsSdk;
    using Kind = Providers::IAdsSdk::Kind;

    struct ShownAd {
        Kind kind;
        std::function<void(Sdk::Outcome)> done;
    };

    void SetUp() override {
        BoardFixture::SetUp();
        Sdk::SetAdPresenter([this](Kind kind, std::function<void(Sdk::Outcome)> done) {
            shown.push_back({kind, std::move(done)});
            return true;
        });
    }

    static Sdk& Ads() { return static_cast<Sdk&>(Brackwell::Runtime::Service<Providers::IAdsSdk>::Impl()); }

    /// Frames as the game runs them: what the SDK answered first, then the loop.
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Platform::MainQueue::RunAll();
            Engine::Loop::Step(FRAME);
        }
    }

    /// The live services, with the SDK started.
    Engine::Object& StartAds() {
        Engine::Object& ads = Engine::Templates::Instantiate(std::string_view("ad-services"));
        Ads().InitializeSdk();
        Run(4);
        return ads;
    }

    /// Answers the oldest ad on screen.
    void Answer(Sdk::Outcome outcome) {
        ASSERT_FALSE(shown.empty()) << "no ad is on screen";
        auto done = std::move(shown.front().done);
        shown.erase(shown.begin());
        done(outcome);
        Run(3);
    }

    std::vector<ShownAd> shown;
};

}  // namespace Tavimo::Runtime
