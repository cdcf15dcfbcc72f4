/*
 * Picks the confirm cards that apply now and walks the player through them one at a time.
 * CheckAndDisplay fills displayQueue from the config and starts the Display routine, which makes a
 * card, waits for ShowNext and hides that card before making the next. The last card stays up, and
 * hasShownAll turns true at that point. OnEnable clears what an earlier opening left, so it has to
 * run before CheckAndDisplay, which ConfirmRetryPopup calls once its show tween completes.
 */
#include "session/confirm/ConfirmRetryController.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "framework/popups/PopUp.h"
#include "framework/transitions/TransitionControl.h"

namespace Tavimo::Runtime {

namespace {

ConfirmRetryConfig Load(std::string_view key) {
    const auto path = Engine::Assets::Require(key, Engine::Assets::Kind::Data);
    Engine::Json::Reader reader;
    reader.source = path.string();
    reader.rejectUnknown = true;
    return Engine::Json::FromText<ConfirmRetryConfig>(Engine::Assets::ReadText(path), reader);
}

}  // namespace

const ConfirmRetryConfig& ConfirmRetryConfig::LoadDefault() {
    static const ConfirmRetryConfig config = Load(PATH);
    return config;
}

std::vector<std::string> ConfirmRetryConfig::GetValidConfirmContentPrefabs() const {
    std::vector<std::string> prefabs;
    for (const Item& item : items) {
        // An item without a condition counts as not applying, so its card is left out.
        if (item.displayCondition && item.displayCondition->IsValid()) {
            prefabs.push_back(item.prefab);
        }
    }
    return prefabs;
}

void ConfirmRetryContent::Show() {
    GetObject().SetActive(true);
    showing = Brackwell::Runtime::Transition::Get(GetObject(), Brackwell::Runtime::PlayOn::In);
}

Engine::Routine ConfirmRetryContent::HideCoroutine() {
    // Ends a show tween that is still running, so that it and the hide tween do not both drive the
    // object.
    if (showing && showing.IsActive()) {
        showing.Kill();
    }
    if (Engine::Tween hiding = Brackwell::Runtime::Transition::Get(GetObject(), Brackwell::Runtime::PlayOn::Out)) {
        co_await hiding;
    }
    GetObject().SetActive(false);
}

const ConfirmRetryConfig& ConfirmRetryController::Config() const {
    if (config.empty()) {
        return ConfirmRetryConfig::LoadDefault();
    }
    // Keeps one config per name for the life of the program. Map nodes do not move on insertion,
    // so references returned earlier stay valid when another name is loaded.
    static std::map<std::string, ConfirmRetryConfig> others;
    auto found = others.find(config);
    if (found == others.end()) {
        found = others.emplace(config, Load(config)).first;
    }
    return found->second;
}

void ConfirmRetryController::OnEnable() {
    ShowNext = false;
    hasShownAll = false;
    for (const auto& card : cachedPopups) {
        if (card) {
            Engine::Scene::Destroy(*card);
        }
    }
    cachedPopups.clear();
    if (mainContent) {
        mainContent->SetActive(true);
    }
}

void ConfirmRetryController::OnDisable() {
    displayRoutine = {};
}

bool ConfirmRetryController::ShouldShow() const {
    return !Config().GetValidConfirmContentPrefabs().empty();
}

bool ConfirmRetryController::CheckAndDisplay() {
    displayQueue.clear();
    for (std::string& prefab : Config().GetValidConfirmContentPrefabs()) {
        displayQueue.push_back(std::move(prefab));
    }
    if (displayQueue.empty()) {
        hasShownAll = true;
        return false;
    }
    displayRoutine = StartRoutine(Display());
    return true;
}

Engine::Routine ConfirmRetryController::Display() {
    if (mainContent) {
        mainContent->SetActive(false);
    }
    while (!displayQueue.empty()) {
        const std::string prefab = displayQueue.front();
        displayQueue.pop_front();
        Engine::Object& card =
            Engine::Templates::Instantiate(prefab, containerTransform ? containerTransform.Get() : &GetObject());
        cachedPopups.emplace_back(&card);
        auto* content = card.GetComponent<ConfirmRetryContent>();
        if (content) {
            content->Show();
        }
        // With cards A and B, A waits for ShowNext and is hidden, then B is shown and the loop
        // ends here with B still on screen.
        if (displayQueue.empty()) {
            break;
        }
        co_await Engine::Until([this] { return ShowNext; });
        // Cleared before the hide, so a request made while the card is hiding is kept and moves
        // the next card on.
        ShowNext = false;
        if (content) {
            co_await content->HideCoroutine();
        } else {
            card.SetActive(false);
        }
    }
    hasShownAll = true;
}

void ConfirmRetryPopup::Show() {
    // The callback holds a Ref instead of this and tests it, since the controller may be gone when
    // the tween completes.
    Engine::Ref<ConfirmRetryController> controller = confirmRetryController;
    Brackwell::Runtime::DoShow(*this).OnComplete([controller] {
        if (controller) {
            controller->CheckAndDisplay();
        }
    });
}

}  // namespace Tavimo::Runtime
