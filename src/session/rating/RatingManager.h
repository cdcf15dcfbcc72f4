#pragma once

#include "engine/records/Json.h"
#include "framework/services/ServiceManager.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"
#include "session/effects/EffectChain.h"

#include <string>

namespace Tavimo::Runtime {

class DummyRatingProvider;

/// Who receives the player's rating of the game, one to five stars.
class IRatingProvider {
public:
    using DefaultService = DummyRatingProvider;
    virtual ~IRatingProvider() = default;
    virtual void Rate(int star) = 0;
};

class DummyRatingProvider : public IRatingProvider {
public:
    void Rate(int) override {}
};

/// Asks the player to rate the game after enough won levels, until they do. A rating of `minStarToOpenStore` or
/// more opens the game's page in the store, a lower one the feedback form; either pays `ratingCoinReward` coins,
/// once, and ends the asking. Closing the prompt without rating only puts it off.
class RatingManager : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<RatingManager>,
                      public IRatingProvider,
                      public Brackwell::Runtime::IService<IRatingProvider> {
public:
    static constexpr const char* COUNT_KEY = "RATING_COUNT_CLEAR_LEVEL";
    static constexpr const char* SHOWN_KEY = "RATING_SHOWN_RATING_POPUP";
    static constexpr const char* REWARD_WHERE = "Rating";
    /// Above the HUD's popups.
    static constexpr int POPUP_LAYER = 998;

    /// The level-end node that counts the win and, when the prompt is due, shows it; the chain waits for its show
    /// only. A win in a scene without a manager is not counted.
    class CheckShowRating : public IEffectNode {
    public:
        Engine::Tween GetTween() override;

        DESCRIBE(CheckShowRating, (IEffectNode), ())
    };

    /// The store page with "{0}" for the app's identifier, and the feedback form: settings of the build, empty
    /// when it has none.
    static void SetAddresses(std::string storePage, std::string feedbackForm);

    void Rate(int star) override;
    void OnStoreRate();
    void OnFeedback();

    int minStarToOpenStore = 5;
    int ratingCoinReward = 150;
    int numberLevelClearedFirstShow = 3;
    int numberLevelClearedPostponed = 10;

protected:
    void OnStart() override;

private:
    std::string url;

    DESCRIBE(RatingManager, (Engine::Component),
             (minStarToOpenStore, ratingCoinReward, numberLevelClearedFirstShow, numberLevelClearedPostponed))
};

}  // namespace Tavimo::Runtime
