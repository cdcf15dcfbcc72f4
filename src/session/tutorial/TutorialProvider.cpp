/*
 * Turns queued keys into tutorial popups shown some time after a level signal. `QueueShowTutorial`
 * just collects keys; a `LevelSignal` starts a countdown, `OnUpdate` runs it down and then starts
 * `ShowPopups`. That routine looks each key up in the shared config, fills the popup through
 * `Setup` and waits for it to close before taking the next key.
 */
#include "session/tutorial/TutorialProvider.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "engine/world/Animation.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "platform/Preferences.h"

namespace Tavimo::Runtime {

const TutorialConfig& TutorialConfig::LoadDefault() {
    static const TutorialConfig config = [] {
        const auto path = Engine::Assets::Require(ASSET, Engine::Assets::Kind::Data);
        Engine::Json::Reader reader;
        reader.source = path.string();
        reader.rejectUnknown = true;
        return Engine::Json::FromText<TutorialConfig>(Engine::Assets::ReadText(path), reader);
    }();
    return config;
}

// The first entry wins if a key occurs twice. The pointer leads into `configs`; for the config
// from `LoadDefault` it stays valid, because that object is static and const.
const TutorialConfig::Config* TutorialConfig::Get(const std::string& key) const {
    for (const Config& entry : configs) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

void ObjectiveTutorialPopup::Setup(const std::string& iconPrefab, const std::string& instruction,
                                   const std::string& overrideClip) {
    // The popup is reused for key after key, so the icon of the previous explanation has to go
    // first or icons would pile up.
    if (icon) {
        Engine::Scene::Destroy(*icon);
    }
    icon = nullptr;
    if (!iconPrefab.empty()) {
        icon = &Engine::Templates::Instantiate(iconPrefab, iconParent ? &iconParent->GetObject() : nullptr);
    }
    if (instructionText) {
        instructionText->SetText(instruction);
    }
    if (demoAnimator && demoAnimator->Find(overrideClip)) {
        demoAnimator->playOnEnable = overrideClip;
        demoAnimator->Play(overrideClip);
    }
}

void TutorialProvider::OnCreate() {
    MonoSubscriber::OnCreate();
    Brackwell::Runtime::Service<ITutorialProvider>::Set(this);
}

void TutorialProvider::OnDestroy() {
    MonoSubscriber::OnDestroy();
    Brackwell::Runtime::Service<ITutorialProvider>::Set(nullptr);
}

void TutorialProvider::QueueShowTutorial(const std::string& tutorialKey) {
    tutorialKeys.push_back(tutorialKey);
}

bool TutorialProvider::OnSignal(const LevelSignal&) {
    timer = delayShowPopup;
    return true;
}

void TutorialProvider::OnUpdate() {
    if (timer <= 0) {
        return;
    }
    timer -= Engine::Time::Delta();
    // A countdown that ends while popups are still showing starts no second routine; the running
    // one also takes keys queued meanwhile.
    if (timer <= 0 && !showPopupCoroutine.Running()) {
        showPopupCoroutine = StartRoutine(ShowPopups());
    }
}

Engine::Routine TutorialProvider::ShowPopups() {
    if (tutorialKeys.empty()) {
        showPopupCoroutine = {};
        co_return;
    }
    auto* popUp = Brackwell::Runtime::PopUp::GetDefault<ObjectiveTutorialPopup>(false);
    while (popUp && !tutorialKeys.empty()) {
        // Copied, since `pop_front` would leave a reference to the front dangling. An unknown key
        // is dropped without being marked as shown.
        const std::string key = tutorialKeys.front();
        tutorialKeys.pop_front();
        const TutorialConfig::Config* entry = TutorialConfig::LoadDefault().Get(key);
        if (!entry) {
            continue;
        }
        popUp->Setup(entry->iconPrefab, entry->instruction, entry->overrideClip);
        Platform::Preferences::Shared().SetInt(key, 1);
        Engine::Ref<ObjectiveTutorialPopup> shown(popUp);
        co_await Brackwell::Runtime::PopUp::Show(popUp->GetObject());
        // The wait ends when the popup is hidden or destroyed.
        co_await Engine::Until([shown] { return !shown || !shown->GetObject().ActiveSelf(); });
        co_await Engine::Seconds(delayBetweenTutorials);
    }
    showPopupCoroutine = {};
}

}  // namespace Tavimo::Runtime
