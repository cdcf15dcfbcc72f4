#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "net/userdata/ShopData.h"
#include "shop/pass/TavimoPassData.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

class IPresenter;

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Iap {

/// One lane's reward inside a tier's cell: locked, claimable (with its claim mark) or claimed (with a tick).
class ITavimoPassItem {
public:
    virtual ~ITavimoPassItem() = default;
    /// The reward kind the item shows.
    virtual std::type_index DataTye() const = 0;
    /// Shows `rewardData` when it is of the item's kind, as tier `dataIndex`; anything else is ignored.
    virtual void Present(const IRewardData& rewardData, bool isLock, int dataIndex) = 0;
    /// The tier was just reached: the claim mark pops in and the item becomes claimable.
    virtual void Unlock() = 0;
    virtual void Hide() = 0;
    /// Gives the gift's view back to the pass's pool.
    virtual void ReleaseGift() = 0;
};

/// The shared part of the three lane items. A tap runs the item's current action, if it has one; a claim is stored
/// and saved before the gift is granted, so that a claim cut short never pays twice.
class TavimoPassItemBase : public Engine::Component, public Engine::UI::IPointerClick, public ITavimoPassItem {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;
    void Unlock() override;
    void Hide() override;
    void ReleaseGift() override;

    /// The stored claim of this lane for the tier; tiers beyond the stored claims read as claimed.
    bool IsClaimed() const;
    void SetIsClaimed(bool claimed);
    /// Grants the gift: nothing when there is none, it is claimed, or the item has no action now.
    void ClaimGift();
    bool HasAction() const { return static_cast<bool>(onClick); }

protected:
    void OnDisable() override;

    void PresentReward(const IRewardData& rewardData, bool isLock, int dataIndex);
    virtual void ResetSize();
    virtual void ClaimTween();
    /// The lane's stored flag of a tier's claims.
    virtual int& Flag(TavimoPassItemData& claims) const = 0;
    virtual void SetLock();
    virtual void SetClaimed();
    virtual void SetAvailable() = 0;
    /// Locked, claimed or available, as the stored state says.
    void ShowState(bool isLock);

    /// Claim mark and highlight on, tick off, a tap claiming.
    void ShowClaimable();

    Engine::Ref<Engine::UI::RectTransform> giftContainer;
    Engine::Ref<Engine::UI::RectTransform> claim;
    Engine::Ref<Engine::UI::RectTransform> tick;
    Engine::Ref<Engine::UI::Image> bg;
    Engine::Ref<Engine::UI::Image> availableBg;
    std::function<void()> onClick;
    std::shared_ptr<IGift> gift;
    IPresenter* presenter = nullptr;
    int index = 0;
    std::string laneName;

    DESCRIBE(TavimoPassItemBase, (), (giftContainer, claim, tick, bg, availableBg))
};

template <class T>
class TavimoPassItem : public TavimoPassItemBase {
public:
    std::type_index DataTye() const override { return typeid(T); }
    void Present(const IRewardData& rewardData, bool isLock, int dataIndex) override {
        if (dynamic_cast<const T*>(&rewardData)) {
            PresentReward(rewardData, isLock, dataIndex);
        }
    }
};

class FreeRewardVisualItem : public TavimoPassItem<FreeReward> {
protected:
    int& Flag(TavimoPassItemData& claims) const override { return claims.free; }
    void SetAvailable() override { ShowClaimable(); }

    DESCRIBE(FreeRewardVisualItem, (TavimoPassItemBase), ())
};

/// Claimed after a rewarded ad; its ad mark shows until then.
class AdsRewardVisualItem : public TavimoPassItem<AdsReward> {
public:
    static constexpr const char* AD_PLACEMENT = "ads_tavimopass";

protected:
    int& Flag(TavimoPassItemData& claims) const override { return claims.ads; }
    void ResetSize() override;
    void ClaimTween() override;
    void SetLock() override;
    void SetClaimed() override;
    void SetAvailable() override;

private:
    void WatchAd();

    Engine::Ref<Engine::UI::RectTransform> adsIcon;

    DESCRIBE(AdsRewardVisualItem, (TavimoPassItemBase), (adsIcon))
};

/// Claimable only while the pass is bought; until then a lock that shakes when tapped.
class PayRewardVisualItem : public TavimoPassItem<PayReward> {
public:
    void Unlock() override;

protected:
    int& Flag(TavimoPassItemData& claims) const override { return claims.pay; }
    void SetLock() override;
    void SetClaimed() override;
    void SetAvailable() override;

private:
    /// True when the pass lock took over the look.
    bool ShowPassLock();

    Engine::Ref<Engine::UI::RectTransform> lockIcon;

    DESCRIBE(PayRewardVisualItem, (TavimoPassItemBase), (lockIcon))
};

void RegisterPassItems();

}  // namespace Tavimo::Runtime::Iap
