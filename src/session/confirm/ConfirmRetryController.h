#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tween.h"
#include "framework/popups/IPopUp.h"
#include "session/confirm/DisplayConditions.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime {

/// The "are you sure" cards, as data (the asset "confirm-retry-config"): each card's template and when it applies.
struct ConfirmRetryConfig {
    static constexpr const char* PATH = "Assets/Tavimo/ScriptableObjects/ConfirmRetryConfig.asset";

    struct Item {
        std::shared_ptr<IDisplayCondition> displayCondition;
        std::string prefab;

        DESCRIBE(Item, (), (displayCondition, prefab))
    };

    /// Read once and kept.
    static const ConfirmRetryConfig& LoadDefault();
    /// The templates of the cards that apply now, in list order.
    std::vector<std::string> GetValidConfirmContentPrefabs() const;

    std::vector<Item> items;

    DESCRIBE(ConfirmRetryConfig, (), (items))
};

/// One card: it plays its "In" transitions when shown and its "Out" ones when hidden.
class ConfirmRetryContent : public Engine::Component {
public:
    void Show();
    /// Ends once the card is hidden and inactive.
    Engine::Routine HideCoroutine();

private:
    Engine::Tween showing;

    DESCRIBE(ConfirmRetryContent, (), ())
};

/// Shows, one by one in place of the popup's content, the cards of what the player would lose. The popup's confirm
/// button drives it: a first tap starts the cards, each further tap shows the next, and once every card has been
/// shown (or none applied) the next tap confirms. Every opening of the popup starts afresh.
class ConfirmRetryController : public Engine::Component {
public:
    /// A card applies now.
    bool ShouldShow() const;
    bool IsDisplaying() const { return displayRoutine.Running(); }
    /// False, with every card counted as shown, when none applies.
    bool CheckAndDisplay();

    bool ShowNext = false;
    bool HasShownAll() const { return hasShownAll; }
    /// The cards made in this opening.
    size_t CardCount() const { return cachedPopups.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const ConfirmRetryConfig& Config() const;
    Engine::Routine Display();

    Engine::Ref<Engine::Object> mainContent;
    Engine::Ref<Engine::Object> containerTransform;
    std::string config;
    std::deque<std::string> displayQueue;
    bool hasShownAll = false;
    Engine::RoutineHandle displayRoutine;
    std::vector<Engine::Ref<Engine::Object>> cachedPopups;

    DESCRIBE(ConfirmRetryController, (), (mainContent, containerTransform, config))
};

/// The cards on their own, before the in-level settings restart a level.
class ConfirmRetryPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/ConfirmRetryPopup.prefab";

    bool ShouldShow() const { return confirmRetryController && confirmRetryController->ShouldShow(); }
    /// Shows the popup, and its first card once the popup is up.
    void Show();

    ConfirmRetryController* Controller() const { return confirmRetryController.Get(); }

private:
    Engine::Ref<ConfirmRetryController> confirmRetryController;

    DESCRIBE(ConfirmRetryPopup, (), (confirmRetryController))
};

}  // namespace Tavimo::Runtime
