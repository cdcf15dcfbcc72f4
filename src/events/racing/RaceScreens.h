#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "events/racing/RaceDataController.h"
#include "framework/popups/IPopUp.h"
#include "home/navigator/PackIconList.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>
#include <vector>

class PreviewRewardDisplay;

namespace Engine {
class Object;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Label;
}
namespace Engine::World {
class ParticleSystem;
}
namespace TimeUtility {
class MonoCountdown;
}
namespace Tavimo::Runtime {
class RawImageScrolling;
}
namespace Tavimo::Runtime::Leaderboard {
class PlayerProfilePreview;
}

/// The race events' screens: the home button, the start, wait and race popups, a participant's row and the podium
/// of prizes. Each event names its own classes and templates over these.
namespace Tavimo::Runtime::Race {

/// The home screen's button of a race event, from level 15 while the server says the event runs: the wait's
/// countdown, "START", the time left of a running challenge or "FINISHED"; a tap opens the popup of the state.
/// Hidden while the event is blocked.
template <class Event>
class RaceOpenButton : public Engine::Component, public IButtonAvailable {
public:
    Engine::Transform& Transform() override { return GetTransform(); }
    void CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) override;
    bool Available() const override;
    void SetUpVisual();
    void SetText(const std::string& s);
    void SetCountDown(const Platform::DateTime& time);
    /// Bound to its button.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    Engine::Ref<Engine::UI::Label> text;
    Engine::Ref<Engine::Object> tagGo;

    DESCRIBE(RaceOpenButton, (), (monoCountdown, text, tagGo, OnClick))
};

/// Offers a challenge until the window's end; the challenge begins on the server's answer to the start.
template <class Event>
class RaceStartPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    /// Bound to its start button: one start a showing.
    void OnClick();
    void OnEventStart();
    void ShowIntroPopUp();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    bool hasClick = false;

private:
    std::shared_ptr<Engine::Subscription> startWait;

    DESCRIBE(RaceStartPopup, (), (monoCountdown, OnClick))
};

/// The time until the next challenge may start.
template <class Event>
class RaceWaitPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
protected:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;

    DESCRIBE(RaceWaitPopup, (), (monoCountdown))
};

/// One participant's row: the face, the levels won and the vehicle along the route; the player's own row holds the
/// claim button.
template <class Event>
class RaceUserElement : public Engine::Component {
public:
    void SetData(const RaceUserData& userData, int rank, bool canClaim);
    void SetVehiclePosition(int level);
    void ShowCanClaimRewardEffect();
    int CurrentLevel() const { return currentLevel; }
    void HideClaimButton();
    /// The claim button's object, which the race popup binds to its claim.
    Engine::Object* ClaimButton() const;

protected:
    void OnCreate() override;

    int userCode = 0;
    Engine::Ref<Leaderboard::PlayerProfilePreview> participantProfilePreview;
    Engine::Ref<Engine::UI::Label> txtLevelCounter;
    Engine::Ref<Engine::Object> objLevelCounter;
    Engine::Ref<Engine::Transform> vehicle;
    Engine::Ref<Engine::World::ParticleSystem> vehicleFX;
    Engine::Ref<Engine::World::ParticleSystem> fireworkFX;
    Engine::Ref<Engine::Transform> btnClaim;
    std::vector<Engine::Ref<Engine::Object>> rankIconsList;
    Engine::Vector3 startPos{0, -20, 0};
    Engine::Vector3 finishPos{0, 900, 0};
    /// Where the face slides in from and to, and the claim button.
    Engine::Vector3 profileFrom{0, -800, 0};
    Engine::Vector3 profileTo{0, -235, 0};
    Engine::Vector3 claimFrom{0, 1075, 0};
    Engine::Vector3 claimTo{0, 750, 0};
    int currentLevel = 0;
    int claimOffer = 0;

    DESCRIBE(RaceUserElement, (),
             (participantProfilePreview, txtLevelCounter, objLevelCounter, vehicle, vehicleFX, fireworkFX, btnClaim,
              rankIconsList, startPos, finishPos, profileFrom, profileTo, claimFrom, claimTo))
};

/// The prizes of the rewarded places, one chest each; a tap on a chest previews its prize.
template <class Event>
class RaceTopManager : public Engine::Component {
public:
    /// Claims and shows the prize of place `rank` (from 0); nothing for an unrewarded place.
    void ClaimReward(int rank);
    /// Bound to each chest's button, with the chest's index.
    void ShowPreview(int chest);
    const std::vector<std::vector<std::shared_ptr<IGift>>>& GiftsByRank() const { return giftsByRankList; }

protected:
    void OnCreate() override;

    std::vector<Engine::Ref<Engine::Transform>> chestsList;
    Engine::Ref<PreviewRewardDisplay> previewRewardDisplay;
    /// Added to a chest's position where its preview shows, one for each chest.
    std::vector<Engine::Vector3> previewOffsets;
    std::vector<std::vector<std::shared_ptr<IGift>>> giftsByRankList;

    DESCRIBE(RaceTopManager, (), (chestsList, previewRewardDisplay, previewOffsets))
};

/// The race: every participant's row, the time left, and the claim once the server says the player may claim.
template <class Event>
class RaceMainPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    /// A race needs at least this many others to be shown.
    static constexpr int LEAST_OTHERS = 4;

    void OnChallengeDatasResponded(const RaceUsers& users, const RaceUserData& myData, bool onGoing, bool canClaim);
    /// Bound to the player's claim button.
    void OnClaimChestClick();
    void ProcessFinishChallenge();
    void SetUpCountdown();
    void ShowTapContinue(bool show);
    int MyRank() const { return myRank; }

    /// The participants, the player last with `order` 1, by levels won, then `order`, then the last challenge's
    /// levels, all descending; ties keep their order.
    static RaceUsers Ranking(const RaceUsers& users, RaceUserData myData);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnExpireTime();

protected:
    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    Engine::Ref<Engine::Object> finishText;
    Engine::Ref<Engine::Object> tapContinue;
    Engine::Ref<Engine::Object> finishedLine;
    Engine::Ref<RaceUserElement<Event>> myUserElement;
    std::vector<Engine::Ref<RaceUserElement<Event>>> otherUserElementsList;
    Engine::Ref<RaceTopManager<Event>> topGiftManager;
    std::vector<RawImageScrolling*> rawImgsList;
    int myRank = 0;

    DESCRIBE(RaceMainPopup, (),
             (monoCountdown, finishText, tapContinue, finishedLine, myUserElement, otherUserElementsList,
              topGiftManager, OnClaimChestClick))
};

}  // namespace Tavimo::Runtime::Race

namespace Tavimo::Runtime::RacingTour {

class RacingTourOpenButton : public Race::RaceOpenButton<Race::RacingTourEvent> {
    DESCRIBE(RacingTourOpenButton, (Race::RaceOpenButton<Race::RacingTourEvent>), ())
};

class RacingTourStartPopup : public Race::RaceStartPopup<Race::RacingTourEvent> {
public:
    static constexpr const char* PATH = "RacingTourStartPopup";

    DESCRIBE(RacingTourStartPopup, (Race::RaceStartPopup<Race::RacingTourEvent>), ())
};

class RacingTourWaitPopup : public Race::RaceWaitPopup<Race::RacingTourEvent> {
public:
    static constexpr const char* PATH = "RacingTourWaitPopup";

    DESCRIBE(RacingTourWaitPopup, (Race::RaceWaitPopup<Race::RacingTourEvent>), ())
};

class RacingTourUserElement : public Race::RaceUserElement<Race::RacingTourEvent> {
    DESCRIBE(RacingTourUserElement, (Race::RaceUserElement<Race::RacingTourEvent>), ())
};

class RacingTourMainPopup : public Race::RaceMainPopup<Race::RacingTourEvent> {
public:
    static constexpr const char* PATH = "RacingTourMainPopup";

    DESCRIBE(RacingTourMainPopup, (Race::RaceMainPopup<Race::RacingTourEvent>), ())
};

}  // namespace Tavimo::Runtime::RacingTour

namespace Tavimo::Runtime::VoyageTreasure {

class VoyageTreasureOpenButton : public Race::RaceOpenButton<Race::VoyageTreasureEvent> {
    DESCRIBE(VoyageTreasureOpenButton, (Race::RaceOpenButton<Race::VoyageTreasureEvent>), ())
};

class VoyageTreasureStartPopup : public Race::RaceStartPopup<Race::VoyageTreasureEvent> {
public:
    static constexpr const char* PATH = "UI/VoyageTreasure/VoyageTreasureStartPopup";

    DESCRIBE(VoyageTreasureStartPopup, (Race::RaceStartPopup<Race::VoyageTreasureEvent>), ())
};

class VoyageTreasureWaitPopup : public Race::RaceWaitPopup<Race::VoyageTreasureEvent> {
public:
    static constexpr const char* PATH = "UI/VoyageTreasure/VoyageTreasureWaitPopup";

    DESCRIBE(VoyageTreasureWaitPopup, (Race::RaceWaitPopup<Race::VoyageTreasureEvent>), ())
};

class VoyageTreasureUserElement : public Race::RaceUserElement<Race::VoyageTreasureEvent> {
    DESCRIBE(VoyageTreasureUserElement, (Race::RaceUserElement<Race::VoyageTreasureEvent>), ())
};

class VoyageTreasureMainPopup : public Race::RaceMainPopup<Race::VoyageTreasureEvent> {
public:
    static constexpr const char* PATH = "UI/VoyageTreasure/VoyageTreasureMainPopup";

    DESCRIBE(VoyageTreasureMainPopup, (Race::RaceMainPopup<Race::VoyageTreasureEvent>), ())
};

}  // namespace Tavimo::Runtime::VoyageTreasure

namespace Tavimo::Runtime::UI {

class RacingTourTopManager : public Race::RaceTopManager<Race::RacingTourEvent> {
    DESCRIBE(RacingTourTopManager, (Race::RaceTopManager<Race::RacingTourEvent>), ())
};

class VoyageTreasureTopManager : public Race::RaceTopManager<Race::VoyageTreasureEvent> {
    DESCRIBE(VoyageTreasureTopManager, (Race::RaceTopManager<Race::VoyageTreasureEvent>), ())
};

}  // namespace Tavimo::Runtime::UI
