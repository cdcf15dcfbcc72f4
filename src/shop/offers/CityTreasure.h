#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"
#include "framework/singletons/MonoSingleton.h"
#include "rewards/gifts/IGift.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/UIPurchasable.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Iap {

/// The ladder of reward steps: the player stands on `Database::CityTreasureIndex`, and only that step can be taken.
class CityTreasureLadder {
public:
    using Gifts = std::vector<std::shared_ptr<IGift>>;
    static constexpr const char* FREE = "Free";
    static constexpr const char* ADS = "Ads";
    static constexpr const char* WHERE = "CityTreasure";

    /// The step shown at ladder position `position`: past the configured steps the last four repeat.
    static int StepIndex(int position);
    /// "Free", "Ads" or the store product of step `step`.
    static std::string ProductIdOf(int step);
    /// Claims the gifts of the top step and moves the player to the next step, saved together, so that a step is
    /// paid once however the game ends afterwards. Returns the gifts claimed.
    static Gifts ClaimTopStep();
};

/// One store step of the ladder. Its delivery takes the top step itself, whether or not the ladder is on screen,
/// and only when the product is still the top step's.
class CityTreasurePack : public IPurchasable {
public:
    std::string where = "shop";
    std::string productID;

    bool Available() const override;
    void OnPurchase() override;
    void OnReceived(const std::string& product) override;

    DESCRIBE(CityTreasurePack, (IPurchasable), (where, productID))
};

/// The price of a store step; it keeps its template text until the store has a price.
class UICityTreasurePack : public UIPurchasable {
public:
    void InitPack(const std::string& productID);

private:
    Engine::Ref<Engine::UI::Label> txtPrice;

    DESCRIBE(UICityTreasurePack, (UIPurchasable), (txtPrice))
};

class CityTreasurePopup;

/// One step of the ladder on screen.
class CityTreasureCellView : public Engine::Component {
public:
    int PackIndex() const { return packIndex; }
    const std::string& ProductID() const { return productID; }
    bool Locked() const { return lockIcon && lockIcon->ActiveSelf(); }

    void Init(int packIdx, const CityTreasureLadder::Gifts& gifts);
    void SetLock(bool isLocking);
    /// Bound to the take button of free and video steps.
    void OnFreeClick();
    Engine::Object* LockIcon() const { return lockIcon.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupGifts(const CityTreasureLadder::Gifts& gifts);
    void ProcessClaimGift();
    Engine::Routine EnableUnlessTaken();
    void SetFreeInteractable(bool on);
    void BindPack();

    int packIndex = 0;
    std::string productID;
    Engine::Ref<Engine::Object> btnFree;
    Engine::Ref<Engine::Object> btnPurchase;
    Engine::Ref<Engine::Object> adsIcon;
    Engine::Ref<Engine::Object> lockIcon;
    Engine::Ref<Engine::Transform> giftsContainer;
    Engine::Ref<Engine::UI::Image> cellBG;
    Engine::Ref<Engine::UI::Label> lblPackIndex;
    Engine::Subscription storeReady;

    DESCRIBE(CityTreasureCellView, (),
             (btnFree, btnPurchase, adsIcon, lockIcon, giftsContainer, cellBG, lblPackIndex, OnFreeClick))
};

/// The ladder popup: its cells show the top step and the locked steps after it.
class CityTreasurePopup : public Pennick::MonoSingleton<CityTreasurePopup>, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "CityTreasurePopup";
    static constexpr float STEP_HEIGHT = 350;
    /// Three gifts share a cell beside its button.
    static constexpr float GIFT_SCALE = 0.75f;

    /// Opens the popup, built on first use; false when it could not be made.
    static bool Show();

    void InitCellViewsList();
    CityTreasureCellView* GetCellViewByIndex(size_t c) const;
    /// False unless `cell` is the top cell and no step is being taken; otherwise the popup is busy until the taken
    /// step's effects have played.
    bool BeginClaim(const CityTreasureCellView& cell);
    /// Shows a step that was just claimed: the reward popup, then the ladder moving up once it is collected.
    void ShowClaimed(const CityTreasureLadder::Gifts& gifts);
    bool CheckPurchasePackActive(const std::string& productID) const;
    bool IsInClaimProgress() const { return isInClaimProgress; }
    const std::string& CellBackground(int step) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetCellsViewPosition();
    void PlayClaimEffects();

    Engine::Ref<Engine::Transform> cellViewsContainer;
    Engine::Vector3 cellStartPoint{0, 480, 0};
    Engine::Vector3 cellOffset{0, -STEP_HEIGHT, 0};
    std::vector<std::string> cellBGSpritesList;
    bool isInClaimProgress = false;
    Engine::Subscription claimed;
    Engine::Sequence effects;

    DESCRIBE(CityTreasurePopup, (), (cellViewsContainer, cellStartPoint, cellOffset, cellBGSpritesList))
};

/// The home control that opens the ladder.
class CityTreasureButton : public Engine::Component {
public:
    void OnClick();

    DESCRIBE(CityTreasureButton, (), (OnClick))
};

void RegisterCityTreasure();

}  // namespace Tavimo::Runtime::Iap
