/*
 * Runs a ladder of reward steps that are free, paid by a video or bought in the store. The stored
 * position decides everything: `StepIndex` maps it to a step, and the step gives the gifts and the
 * product. Free and video steps pass from the cell through `BeginClaim` to `ClaimTopStep`, while a
 * store step arrives through `CityTreasurePack::OnReceived`. Both grant the gifts and advance the
 * position before anything is shown; the popup then plays its effects and rebuilds its cells from
 * the new position. `isInClaimProgress` blocks further taps and purchases until that is done.
 */
#include "shop/offers/CityTreasure.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "platform/Log.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/gifts/GiftConfigUtility.h"
#include "rewards/presenters/RewardPool.h"
#include "shop/ads/AdNotify.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/iap/VProductsKeys.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace Tavimo::RemoteConfig {

// Steps count from 0 and the config fields from 1, so step 2 reads `cityTreasureReward3`. A step
// outside 0 to 21 has no gifts.
std::vector<std::shared_ptr<IGift>> CityTreasureConfig::GetGiftByIndex(int i) const {
    const std::array<const std::string*, 22> rewards = {
        &cityTreasureReward1,  &cityTreasureReward2,  &cityTreasureReward3,  &cityTreasureReward4,
        &cityTreasureReward5,  &cityTreasureReward6,  &cityTreasureReward7,  &cityTreasureReward8,
        &cityTreasureReward9,  &cityTreasureReward10, &cityTreasureReward11, &cityTreasureReward12,
        &cityTreasureReward13, &cityTreasureReward14, &cityTreasureReward15, &cityTreasureReward16,
        &cityTreasureReward17, &cityTreasureReward18, &cityTreasureReward19, &cityTreasureReward20,
        &cityTreasureReward21, &cityTreasureReward22};
    if (i < 0 || i >= static_cast<int>(rewards.size())) {
        return {};
    }
    return Runtime::Event::GiftConfigUtility::ParseGiftsListFromString(*rewards[i]);
}

}  // namespace Tavimo::RemoteConfig

namespace Tavimo::Runtime::Iap {
namespace {

using RemoteConfig::CityTreasureConfig;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

const CityTreasureConfig& Config() {
    return *VeltraConfig::Instance<CityTreasureConfig>();
}

void SetButtonInteractable(Engine::Object* object, bool on) {
    if (auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr) {
        button->SetInteractable(on);
    }
}

}  // namespace

// Positions from `maxCityTreasure` on fold back onto the last four steps. With a maximum of 22,
// position 22 gives 22 - 0 - 4 = 18, position 25 gives 21, and position 26 gives 26 - 4 - 4 = 18
// again. The maximum has to be at least 4 for the result to stay at 0 or above.
int CityTreasureLadder::StepIndex(int position) {
    const int max = Config().maxCityTreasure;
    if (position < max) {
        return position;
    }
    return position - 4 * ((position - max) / 4) - 4;
}

// An explicit table rather than a formula: steps 8 and 20, for example, fall to the default and
// are free. It takes a step, not a ladder position, so callers fold the position with `StepIndex`
// first.
std::string CityTreasureLadder::ProductIdOf(int step) {
    using Keys = VProductsKeys;
    switch (step) {
    case 2:
        return Keys::C_CITY_TREASURE_PACK_3_1;
    case 6:
        return Keys::C_CITY_TREASURE_PACK_7_2;
    case 10:
        return Keys::C_CITY_TREASURE_PACK_10_2;
    case 14:
        return Keys::C_CITY_TREASURE_PACK_13_3;
    case 18:
        return Keys::C_CITY_TREASURE_PACK_17_5;
    case 4:
    case 12:
    case 16:
        return ADS;
    default:
        return FREE;
    }
}

// Makes no check of its own: it pays whatever step is on top, so callers first make sure that the
// step may be taken. The stored position is not folded; at a maximum of 22, position 26 pays step
// 18 and stores 27.
CityTreasureLadder::Gifts CityTreasureLadder::ClaimTopStep() {
    const int position = Database::CityTreasureIndex();
    Gifts gifts = Config().GetGiftByIndex(StepIndex(position));
    Reward::RewardDisplayUtility::Claim(gifts, WHERE);
    Database::SetCityTreasureIndex(position + 1);
    return gifts;
}

// On sale only as the product of the popup's first cell, and not while a step is being taken.
// Without a popup instance there is no such cell, so the answer is false.
bool CityTreasurePack::Available() const {
    auto popup = CityTreasurePopup::Instance;
    return popup && popup->CheckPurchasePackActive(productID);
}

void CityTreasurePack::OnPurchase() {
    // The callback holds the pack itself, so it survives until the store answers even if its view
    // has been bound to another pack meanwhile.
    std::shared_ptr<IPurchasable> self = Keep();
    IAPManager::Instance().BuyProductID(
        productID, [self](const std::string& product) { self->OnReceived(product); }, where);
}

void CityTreasurePack::OnReceived(const std::string& product) {
    if (product != productID) {
        return;
    }
    // The ladder may have moved on between the purchase and its delivery. Checking the stored
    // position, rather than the popup, also works when the ladder is not on screen.
    if (CityTreasureLadder::ProductIdOf(CityTreasureLadder::StepIndex(Database::CityTreasureIndex())) != product) {
        Platform::Log::Error("CityTreasurePack: '{}' is not the top step's product; nothing granted", product);
        return;
    }
    const CityTreasureLadder::Gifts gifts = CityTreasureLadder::ClaimTopStep();
    auto popup = CityTreasurePopup::Instance;
    // The ladder's effects need a visible popup; otherwise the gifts, already granted, are just
    // shown.
    if (popup && popup->GetObject().ActiveInHierarchy()) {
        popup->ShowClaimed(gifts);
    } else {
        Reward::RewardDisplayUtility::Show(gifts);
    }
    // Sent last, so listeners find the ladder already on its next step.
    Engine::Signals::Broadcast(BuyPackSignal{.productID = product});
}

void UICityTreasurePack::InitPack(const std::string& productID) {
    std::string price;
    if (txtPrice && IapUtility::IsValidPrice(IAPManager::Instance().GetProductPrice(productID), price)) {
        txtPrice->SetText(price);
    }
}

void CityTreasureCellView::OnCreate() {
    if (lblPackIndex) {
        lblPackIndex->GetObject().SetActive(false);
    }
}

void CityTreasureCellView::OnEnable() {
    // The store may become ready after the cell was filled; binding again then lets the price
    // replace the template's text.
    storeReady = IAPManager::onInitPurchaserSuccessEvent.Subscribe(*this, [this] { BindPack(); });
}

void CityTreasureCellView::OnDisable() {
    storeReady.Unsubscribe();
}

void CityTreasureCellView::Init(int packIdx, const CityTreasureLadder::Gifts& gifts) {
    packIndex = packIdx;
    if (lblPackIndex) {
        lblPackIndex->SetText(fmt::format("{0}", packIdx + 1));
    }
    auto popup = CityTreasurePopup::Instance;
    if (cellBG && popup) {
        cellBG->SetSprite(popup->CellBackground(packIdx));
    }
    SetupGifts(gifts);
    productID = CityTreasureLadder::ProductIdOf(packIdx);
    const bool store = productID != CityTreasureLadder::FREE && productID != CityTreasureLadder::ADS;
    // One button serves both free and video steps. The icon set below tells them apart, and
    // `OnFreeClick` reads that icon to choose between claiming at once and playing a video.
    if (btnFree) {
        btnFree->SetActive(!store);
    }
    if (adsIcon) {
        adsIcon->SetActive(productID == CityTreasureLadder::ADS);
    }
    if (btnPurchase) {
        btnPurchase->SetActive(store);
    }
    BindPack();
}

void CityTreasureCellView::BindPack() {
    // The product is still empty when the store becomes ready before `Init` has run. Free and
    // video steps have nothing to bind.
    if (productID.empty() || productID == CityTreasureLadder::FREE || productID == CityTreasureLadder::ADS) {
        return;
    }
    if (auto* view = GetComponent<UICityTreasurePack>()) {
        auto pack = std::make_shared<CityTreasurePack>();
        pack->productID = productID;
        Adapter::Bind(pack, *view);
    }
}

void CityTreasureCellView::SetupGifts(const CityTreasureLadder::Gifts& gifts) {
    if (!giftsContainer) {
        return;
    }
    Engine::Object& container = giftsContainer->GetObject();
    // Backwards, so that removing a child does not shift the ones still to be visited.
    for (size_t i = container.ChildCount(); i > 0; --i) {
        Engine::Scene::Destroy(container.Child(i - 1));
    }
    PreviewPresentPool* pool = PreviewPresentPool::Instance();
    for (const auto& gift : gifts) {
        if (!pool || !gift) {
            continue;
        }
        const IGift& kind = *gift;
        IPresenter& view = pool->Get(typeid(kind));
        view.SetupInfo(gift);
        view.Present(*giftsContainer, {0, 0, 0}, true, CityTreasurePopup::GIFT_SCALE);
    }
}

// The claim effects turn the padlock and shrink it to nothing, so its scale and rotation are
// restored here; otherwise a cell locked again would show no padlock.
void CityTreasureCellView::SetLock(bool isLocking) {
    if (lockIcon) {
        lockIcon->SetActive(isLocking);
        lockIcon->GetTransform().SetLocalScale({1, 1, 1});
        lockIcon->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    SetFreeInteractable(!isLocking);
    if (btnPurchase) {
        SetButtonInteractable(btnPurchase.Get(), !isLocking);
    }
}

void CityTreasureCellView::SetFreeInteractable(bool on) {
    SetButtonInteractable(btnFree.Get(), on);
}

void CityTreasureCellView::OnFreeClick() {
    auto popup = CityTreasurePopup::Instance;
    if (!popup || popup->IsInClaimProgress() || Locked()) {
        return;
    }
    SetFreeInteractable(false);
    if (!adsIcon || !adsIcon->ActiveSelf()) {
        ProcessClaimGift();
        return;
    }
    // A failed video answers with the failure, a video closed before its end with nothing at all. Its screen covers
    // the ladder while it plays, so the button, off against a second tap of the same moment, is on again once the
    // video has been asked for, unless its reward has come and the step is being taken.
    Engine::Ref<CityTreasureCellView> self(this);
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Impl().Show(
        CityTreasureLadder::WHERE, Database::Level(),
        [self] {
            if (self) {
                self->ProcessClaimGift();
            }
        },
        [self] {
            AdNotify::Notify();
            if (self) {
                self->SetFreeInteractable(true);
            }
        });
    StartRoutine(EnableUnlessTaken());
}

Engine::Routine CityTreasureCellView::EnableUnlessTaken() {
    // The wait gives a reward that is answered at once the time to start its claim. The checks
    // after it then leave the button off while that step is being taken.
    co_await Engine::NextFrame();
    auto popup = CityTreasurePopup::Instance;
    if (popup && !popup->IsInClaimProgress() && !Locked()) {
        SetFreeInteractable(true);
    }
}

void CityTreasureCellView::ProcessClaimGift() {
    auto popup = CityTreasurePopup::Instance;
    // Asked before `ClaimTopStep`, which would otherwise pay a step for a cell that is no longer
    // on top or during another claim.
    if (!popup || !popup->BeginClaim(*this)) {
        return;
    }
    popup->ShowClaimed(CityTreasureLadder::ClaimTopStep());
}

bool CityTreasurePopup::Show() {
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<CityTreasurePopup>();
    if (!popup) {
        return false;
    }
    Brackwell::Runtime::DoShow(*popup);
    return true;
}

void CityTreasurePopup::OnEnable() {
    isInClaimProgress = false;
    InitCellViewsList();
}

// Closing in the middle of the effects loses nothing: the position moved on with the claim, and
// `OnEnable` rebuilds the cells. The sequence must be killed because its callbacks use this popup.
void CityTreasurePopup::OnDisable() {
    claimed.Unsubscribe();
    if (effects) {
        effects.Kill();
    }
    isInClaimProgress = false;
}

const std::string& CityTreasurePopup::CellBackground(int step) const {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string none;
    if (cellBGSpritesList.empty()) {
        return none;
    }
    // Backgrounds repeat down the ladder: with three of them, step 7 takes number 1. The step must
    // not be negative, since it is cast to an unsigned type.
    return cellBGSpritesList[static_cast<size_t>(step) % cellBGSpritesList.size()];
}

void CityTreasurePopup::ResetCellsViewPosition() {
    if (!cellViewsContainer) {
        return;
    }
    Engine::Object& container = cellViewsContainer->GetObject();
    for (size_t c = 0; c < container.ChildCount(); ++c) {
        Engine::Transform& cell = container.Child(c).GetTransform();
        cell.SetLocalScale({1, 1, 1});
        // With the default start and offset, the cells stand at y 480, 130, -220 and so on. The
        // scale is reset as well because the effects shrink the first cell to zero.
        cell.SetLocalPosition(cellStartPoint + cellOffset * static_cast<float>(c));
    }
}

void CityTreasurePopup::InitCellViewsList() {
    ResetCellsViewPosition();
    if (!cellViewsContainer) {
        return;
    }
    const int top = Database::CityTreasureIndex();
    for (size_t c = 0; c < cellViewsContainer->GetObject().ChildCount(); ++c) {
        if (auto* cell = GetCellViewByIndex(c)) {
            // Each cell folds its own position, so the repeat can begin in the middle of the
            // popup: with a maximum of 22 and the player on 21, the cells show steps 21, 18, 19,
            // 20.
            const int step = CityTreasureLadder::StepIndex(top + static_cast<int>(c));
            cell->Init(step, Config().GetGiftByIndex(step));
            cell->SetLock(c > 0);
        }
    }
}

CityTreasureCellView* CityTreasurePopup::GetCellViewByIndex(size_t c) const {
    if (!cellViewsContainer || c >= cellViewsContainer->GetObject().ChildCount()) {
        return nullptr;
    }
    return cellViewsContainer->GetObject().Child(c).GetComponent<CityTreasureCellView>();
}

bool CityTreasurePopup::BeginClaim(const CityTreasureCellView& cell) {
    if (isInClaimProgress || GetCellViewByIndex(0) != &cell) {
        return false;
    }
    isInClaimProgress = true;
    return true;
}

bool CityTreasurePopup::CheckPurchasePackActive(const std::string& productID) const {
    const CityTreasureCellView* top = GetCellViewByIndex(0);
    return top && top->ProductID() == productID && !isInClaimProgress;
}

void CityTreasurePopup::ShowClaimed(const CityTreasureLadder::Gifts& gifts) {
    // Set here too, because a store delivery comes without `BeginClaim`. The subscription is made
    // before the rewards are shown, so their collection cannot be missed.
    isInClaimProgress = true;
    claimed = ::GiftPackageDisplay::OnClaimReward.Subscribe(*this, [this] { PlayClaimEffects(); });
    Reward::RewardDisplayUtility::Show(gifts);
}

void CityTreasurePopup::PlayClaimEffects() {
    // One claim plays the effects once, however often rewards are collected later.
    claimed.Unsubscribe();
    CityTreasureCellView* top = GetCellViewByIndex(0);
    // Without a cell to animate, the busy flag is cleared at once; no sequence would run to clear
    // it.
    if (!top) {
        InitCellViewsList();
        isInClaimProgress = false;
        return;
    }
    Engine::Sequence sequence;
    sequence.AppendInterval(0.25f);
    Engine::Sequence pop;
    pop.Append(Engine::Tweens::Scale(top->GetTransform(), 1.1f, 0.1f).SetEase(Engine::Ease::OutQuad));
    pop.AppendInterval(0.03f);
    pop.Append(Engine::Tweens::Scale(top->GetTransform(), 0.0f, 0.2f).SetEase(Engine::Ease::InQuad));
    sequence.Join(pop);
    bool first = true;
    for (size_t c = 1; c < cellViewsContainer->GetObject().ChildCount(); ++c) {
        Engine::Transform& cell = cellViewsContainer->GetObject().Child(c).GetTransform();
        // The rise equals the distance between cells as long as `cellOffset` keeps its default;
        // with another offset, the rebuild below moves the cells the rest of the way.
        Engine::Tween rise = Engine::Tweens::LocalMoveY(cell, cell.LocalPosition().y + STEP_HEIGHT, 0.2f);
        if (first) {
            sequence.Append(rise);
            first = false;
        } else {
            sequence.Join(rise);
        }
    }
    // The cells keep their places: once the others have risen, every cell goes back to its slot and takes the step
    // of its new position, so the first cell shows the new top step, still locked until its padlock has gone. The
    // index moved on with the claim already.
    Engine::Ref<CityTreasureCellView> unlocking(top);
    sequence.AppendCallback([this, unlocking] {
        // The rebuild unlocks the first cell, so it is locked again right after to have a padlock
        // for the effects to open.
        InitCellViewsList();
        if (unlocking) {
            unlocking->SetLock(true);
        }
    });
    sequence.AppendInterval(0.02f);
    if (top->LockIcon()) {
        Engine::Transform& lock = top->LockIcon()->GetTransform();
        sequence.Append(Engine::Tweens::LocalRotate(lock, Engine::Vector3{0, 0, 10}, 0.1f));
        sequence.Append(Engine::Tweens::LocalRotate(lock, Engine::Vector3{0, 0, -10}, 0.1f));
        sequence.Append(Engine::Tweens::LocalRotate(lock, Engine::Vector3{0, 0, 0}, 0.1f));
        sequence.Append(Engine::Tweens::Scale(lock, 1.1f, 0.1f).SetEase(Engine::Ease::OutQuad));
        sequence.AppendInterval(0.03f);
        sequence.Append(Engine::Tweens::Scale(lock, 0.0f, 0.2f).SetEase(Engine::Ease::InQuad));
    }
    sequence.AppendCallback([unlocking] {
        if (unlocking) {
            unlocking->SetLock(false);
        }
    });
    sequence.AppendInterval(0.1f);
    // Cleared at the very end, so the new top step can be neither claimed nor bought while the
    // cells still move.
    sequence.AppendCallback([this] { isInClaimProgress = false; });
    // Kept so that `OnDisable` can stop it.
    effects = sequence;
}

void CityTreasureButton::OnClick() {
    CityTreasurePopup::Show();
}

namespace {

void BindCityTreasure(UICityTreasurePack& view, CityTreasurePack& pack) {
    view.InitPack(pack.productID);
}

}  // namespace

void RegisterCityTreasure() {
    using Engine::Types;
    Types::Record<CityTreasurePack>("Tavimo.Runtime.CityTreasurePack");
    Types::Component<UICityTreasurePack>("UICityTreasurePack");
    Types::Component<CityTreasureCellView>("CityTreasureCellView");
    Types::Component<CityTreasurePopup>("CityTreasurePopup");
    Types::Component<CityTreasureButton>("CityTreasureButton");
    // Has to run before a store cell is bound: this pairing is what leads `Adapter::Bind` to
    // `InitPack` and so to the price.
    Adapter::Add<CityTreasurePack, UICityTreasurePack>(&BindCityTreasure);
}

}  // namespace Tavimo::Runtime::Iap
