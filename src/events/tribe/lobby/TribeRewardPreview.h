#pragma once

#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Tavimo::Runtime::Event::TribeBattle {

/// A rank's gift icon on a board row; a tap opens a bar beside it that lists the rank's rewards, another tap closes
/// it. The bar shows coins, infinite lives, lives, hammers, swaps and refreshes; a gift of another kind is left out
/// of it.
class TribeRewardPreviewIcon : public Engine::Component {
public:
    /// Raised with the icon whose bar opens.
    static inline Engine::Notice<TribeRewardPreviewIcon&> OnShowRewardBar;

    void SetRewards(std::vector<std::shared_ptr<IGift>> gifts) { rewards = std::move(gifts); }
    const std::vector<std::shared_ptr<IGift>>& Rewards() const { return rewards; }
    Engine::UI::Image* IconImage() const { return iconImage.Get(); }
    void DoShowRewardBar();
    void DoHideRewardBar();
    bool BarShown() const;
    /// Fills the bar with the rewards and opens it, or closes an open one.
    void Toggle();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    struct GiftSlot {
        std::type_index kind;
        Engine::Object* object;
        Engine::UI::Label* value;
    };

    Engine::Ref<Engine::UI::Image> iconImage;
    Engine::Ref<Engine::Object> rewardsBar;
    Engine::Ref<Engine::Object> coinGift;
    Engine::Ref<Engine::UI::Label> coinValue;
    Engine::Ref<Engine::Object> infGift;
    Engine::Ref<Engine::UI::Label> infValue;
    Engine::Ref<Engine::Object> heartGift;
    Engine::Ref<Engine::UI::Label> heartValue;
    Engine::Ref<Engine::Object> hammerGift;
    Engine::Ref<Engine::UI::Label> hammerValue;
    Engine::Ref<Engine::Object> swapGift;
    Engine::Ref<Engine::UI::Label> swapValue;
    Engine::Ref<Engine::Object> refreshGift;
    Engine::Ref<Engine::UI::Label> refreshValue;
    std::vector<GiftSlot> giftSlots;
    std::vector<std::shared_ptr<IGift>> rewards;

    DESCRIBE(TribeRewardPreviewIcon, (),
             (iconImage, rewardsBar, coinGift, coinValue, infGift, infValue, heartGift, heartValue, hammerGift,
              hammerValue, swapGift, swapValue, refreshGift, refreshValue))
};

/// Shows beside a row the rewards of its rank: a tribe's final rank, or a member's tier once the member has played.
class TribeRewardPreviewer : public Engine::Component {
public:
    void SetupRewards(int rank);
    void SetupMemberRewards(int rank, int matchPlayed);

private:
    void Show(const struct TribeRewardData* row);

    Engine::Ref<TribeRewardPreviewIcon> previewIcon;

    DESCRIBE(TribeRewardPreviewer, (), (previewIcon))
};

/// Closes every open reward bar when a press lands outside its icon.
class TribeHideRewardPreview : public Engine::Component, public Engine::UI::IPointerDown {
public:
    void OnPointerDown(const Engine::UI::PointerData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::pair<Engine::Ref<TribeRewardPreviewIcon>, bool>> rewardIconsMap;
    Engine::Subscription shown;

    DESCRIBE(TribeHideRewardPreview, (), ())
};

}  // namespace Tavimo::Runtime::Event::TribeBattle
