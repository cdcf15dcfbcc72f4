#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "framework/popups/IPopUp.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>
#include <vector>

class IPresenter;
namespace Engine {
class Transform;
namespace UI {
class Label;
}
}  // namespace Engine

/// The reward popup: it reveals its title letter by letter, an optional description, then the gifts one by one on
/// arcs, and the claim button. Claiming sends the views to the effect layer, hides the popup, flies each view to its
/// counter and then raises `OnClaimReward`. It shows gifts that were claimed already; it never claims. A
/// description lasts for one showing.
class GiftPackageDisplay : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "RewardDisplay";
    static constexpr float CLICKED_SECONDS = 0.05f;

    /// Raised once per claim, when the last view has landed. Listeners add themselves before the show.
    static inline Engine::Notice<> OnClaimReward;
    /// True from the claim tap for 0.05 s, and for at least the whole next frame.
    static bool Clicked();

    void Setup(std::vector<std::shared_ptr<IGift>> gifts);
    void ShowCityCompleted(const std::string& cityName, std::vector<std::shared_ptr<IGift>> gifts);
    void SetRewardDescription(const std::string& text);
    /// The claim button. Before the reveal has ended it first shows every gift at once.
    void Claim();

    const std::vector<std::shared_ptr<IGift>>& GiftList() const { return giftList; }
    const std::vector<IPresenter*>& RewardPresenters() const { return rewardPresenters; }
    bool Revealed() const { return revealed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Takes the gifts under the plain title, or under the city's.
    void SetupWithTitle(std::vector<std::shared_ptr<IGift>> gifts, bool cityCompleted);
    void SetupVisual();
    void ReleaseShown();
    Engine::Routine Reveal();
    Engine::Routine RevealTitle();
    Engine::Routine RevealGifts();
    void ShowClaim();

    Engine::Ref<Engine::UI::Label> descriptionText;
    Engine::Ref<Engine::Transform> description;
    Engine::Ref<Engine::Object> claimBut;
    Engine::Ref<Engine::Transform> itemsGroup;
    std::vector<Engine::Ref<Engine::Transform>> titleChars;
    Engine::Ref<Engine::Transform> closeTextTransform;
    float deltaPos = 350;
    float radius = 400;
    float timeShowTitle = 1.3f;
    float zoomScaleTitle = 1.2f;
    Engine::Ref<Engine::Object> mainTitle;
    Engine::Ref<Engine::Object> buildingCompletedTitle;
    Engine::Ref<Engine::UI::Label> lblCityName;

    std::vector<std::shared_ptr<IGift>> giftList;
    std::vector<IPresenter*> rewardPresenters;
    std::vector<Engine::Ref<Engine::Component>> shownViews;
    Engine::Vector3 groupPosition{};
    bool groupPlaced = false;
    bool revealed = false;
    bool claiming = false;

    static inline uint64_t clickFrame = 0;
    static inline double clickTime = -1;

    DESCRIBE(GiftPackageDisplay, (),
             (descriptionText, description, claimBut, itemsGroup, titleChars, closeTextTransform, deltaPos, radius,
              timeShowTitle, zoomScaleTitle, mainTitle, buildingCompletedTitle, lblCityName, Claim))
};
