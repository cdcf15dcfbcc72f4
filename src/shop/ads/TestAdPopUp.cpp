#include "shop/ads/TestAdPopUp.h"

#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"

#include <fmt/format.h>

#include <cmath>

namespace Tavimo::Runtime {
namespace {

using Kind = Providers::IAdsSdk::Kind;

}  // namespace

void TestAdPopUp::Install() {
    Providers::DesktopAdsSdk::SetAdPresenter([](Kind kind, std::function<void(Outcome)> done) {
        auto* popup = Brackwell::Runtime::PopUp::GetDefault<TestAdPopUp>();
        if (!popup) {
            return false;
        }
        popup->Present(kind, std::move(done));
        return true;
    });
}

void TestAdPopUp::Present(Kind adKind, std::function<void(Outcome)> next) {
    Deliver(Outcome::Closed);
    kind = adKind;
    done = std::move(next);
    finished = false;
    const bool rewarded = kind == Kind::Rewarded;
    kindText->SetText(rewarded ? "Rewarded video" : kind == Kind::AppOpen ? "App-open ad" : "Interstitial");
    finishText->SetText(rewarded ? "GET REWARD" : "CONTINUE");
    finishButton->SetActive(false);
    countdownText->SetText("");
    if (GetObject().ActiveInHierarchy()) {
        StartCountDown();
    } else {
        // The count starts once the show has made it active.
        Brackwell::Runtime::PopUp::Show(GetObject(), SORTING_ORDER);
    }
}

void TestAdPopUp::OnEnable() {
    if (done) {
        StartCountDown();
    }
}

void TestAdPopUp::StartCountDown() {
    StopRoutines();
    StartRoutine(CountDown(kind == Kind::Rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS));
}

Engine::Routine TestAdPopUp::CountDown(float seconds) {
    const bool rewarded = kind == Kind::Rewarded;
    for (int left = static_cast<int>(std::ceil(seconds)); left > 0; --left) {
        countdownText->SetText(rewarded ? fmt::format("Reward in {}", left) : fmt::format("Ends in {}", left));
        co_await Engine::RealSeconds(1);
    }
    countdownText->SetText(rewarded ? "Reward earned!" : "Ad over");
    finishButton->SetActive(true);
}

void TestAdPopUp::Finish() {
    finished = true;
    if (GetObject().ActiveSelf()) {
        Brackwell::Runtime::PopUp::Hide(GetObject());
    } else {
        Deliver(Outcome::Finished);
    }
}

void TestAdPopUp::OnDisable() {
    // The answer comes once the ad is off the screen, as a phone's does; without the finish button it was closed
    // early by its frame's button, or went with its scene.
    Deliver(finished ? Outcome::Finished : Outcome::Closed);
}

void TestAdPopUp::Deliver(Outcome outcome) {
    if (auto pending = std::exchange(done, nullptr)) {
        pending(outcome);
    }
}

}  // namespace Tavimo::Runtime
