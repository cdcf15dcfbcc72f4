/*
 * Sells the parts of a three-part bundle and runs the timetable of its offer, all from one saved
 * player record. A delivered part is claimed, shown, marked as sold and then announced by a
 * signal. `Check` moves the record between an open window and a rest, and `BundleAvailable` reads
 * the result without changing it. Once all three sold flags are set, both stop at `BundleIsBuy`.
 */
#include "shop/bundle/SuperTavimoBundle.h"

#include "net/data/Database.h"
#include "platform/Time.h"

namespace Tavimo::Runtime::SuperTavimoBundle {
namespace {

/// Writes one sold flag of the record and saves it.
void SetSold(bool SuperTavimoBundleData::*flag, bool sold) {
    // The whole record is read and written back, so the other flags, the expiry and the unlock
    // level survive.
    SuperTavimoBundleData data = Database::SuperTavimoBundle();
    data.*flag = sold;
    Database::SetSuperTavimoBundle(data);
}

}  // namespace

void PartBundle::OnPurchase() {
    std::shared_ptr<IPurchasable> self = Keep();
    IAPManager::Instance().BuyProductID(
        ProductKey(), [self](const std::string& product) { self->OnReceived(product); }, where);
}

void PartBundle::OnReceived(const std::string& product) {
    if (product != ProductKey()) {
        return;
    }
    const PackRewards::Gifts gifts = Gifts();
    PackRewards::Claim(gifts, "PurchaseBundle_" + ClassName());
    PackRewards::Show(gifts);
    // The flag is saved before the broadcast, so a listener that asks for `Available` already
    // finds the part sold.
    SetDataPack(true);
    Engine::Signals::Broadcast(IBuyPackSignal{});
}

bool BundlePartOne::DataPack() const {
    return Database::SuperTavimoBundle().superTavimoPartOne;
}

void BundlePartOne::SetDataPack(bool sold) const {
    SetSold(&SuperTavimoBundleData::superTavimoPartOne, sold);
}

bool BundlePartTwo::DataPack() const {
    return Database::SuperTavimoBundle().superTavimoPartTwo;
}

void BundlePartTwo::SetDataPack(bool sold) const {
    SetSold(&SuperTavimoBundleData::superTavimoPartTwo, sold);
}

bool BundlePartThree::DataPack() const {
    return Database::SuperTavimoBundle().superTavimoPartThree;
}

void BundlePartThree::SetDataPack(bool sold) const {
    SetSold(&SuperTavimoBundleData::superTavimoPartThree, sold);
}

SuperTavimoBundle::SuperTavimoBundle()
    : partOne(std::make_shared<BundlePartOne>()),
      partTwo(std::make_shared<BundlePartTwo>()),
      partThree(std::make_shared<BundlePartThree>()) {}

// The factory gets the same part objects that the bundle exposes, not copies.
std::shared_ptr<SuperTavimoBundleFactory> SuperTavimoBundle::LoadBundleFactory() {
    return std::make_shared<SuperTavimoBundleFactory>(partOne, partTwo, partThree);
}

void SuperTavimoBundle::UpdateDataOnReceived() {
    // Starts from a fresh record, so the expiry and unlock level are not carried over;
    // `BundleAvailable` and `Check` return on the sold flags before reading them.
    SuperTavimoBundleData sold;
    sold.superTavimoPartOne = true;
    sold.superTavimoPartTwo = true;
    sold.superTavimoPartThree = true;
    Database::SetSuperTavimoBundle(sold);
}

Platform::DateTime SuperTavimoBundle::ExpireTime() const {
    return Database::SuperTavimoBundle().expireTime.ToDateTime();
}

bool SuperTavimoBundle::BundleIsBuy() {
    const SuperTavimoBundleData data = Database::SuperTavimoBundle();
    return data.superTavimoPartOne && data.superTavimoPartTwo && data.superTavimoPartThree;
}

bool SuperTavimoBundle::BundleAvailable() {
    if (BundleIsBuy()) {
        return false;
    }
    SuperTavimoBundleData data = Database::SuperTavimoBundle();
    // The level must be strictly above the unlock level: with 40 in the record, the offer is sold
    // from level 41, although `Check` can open the window at 40.
    if (data.levelToUnlock >= Database::Level()) {
        return false;
    }
    return data.expireTime.ToDateTime() >= Platform::Clock::UtcNow();
}

void SuperTavimoBundleReset::Check() {
    if (SuperTavimoBundle::BundleIsBuy()) {
        return;
    }
    SuperTavimoBundleData data = Database::SuperTavimoBundle();
    const Platform::DateTime now = Platform::Clock::UtcNow();
    // The expiry is left alone during a rest, so it stays in the past and this test lets both the
    // rest and a just ended window through.
    if (data.expireTime.ToDateTime() >= now) {
        return;
    }
    if (data.isInRestTime) {
        if (Database::Level() < data.levelToUnlock) {
            return;
        }
        data.isInRestTime = false;
        data.expireTime = TimeUtility::DateTimeData(now + Platform::TimeSpan::FromDays(DaysRange));
    } else {
        // A window that ended at level 15 rests until level 40. The next one opens in a later
        // call, since the level has just been set out of reach.
        data.isInRestTime = true;
        data.levelToUnlock = Database::Level() + LevelRangeToUnlock;
    }
    Database::SetSuperTavimoBundle(data);
}

}  // namespace Tavimo::Runtime::SuperTavimoBundle
