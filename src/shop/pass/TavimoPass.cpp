/*
 * Sells the season pass and counts the experience earned on it. A purchase goes to the store and
 * comes back through the delivery, which edits copies of the pass, heart and profile records,
 * writes them to the database and then tells the rest of the game. The win counter and the
 * season's end time work on the same pass record.
 */
#include "shop/pass/TavimoPass.h"

#include "engine/signals/Signals.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "rewards/hearts/IHeartSystem.h"
#include "session/winlose/WinLoseManager.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/pass/TavimoPassManager.h"

namespace Tavimo::Runtime::Iap {

void TavimoPass::OnPurchase() {
    // The callback holds this reference, so the pass object lives until the store answers.
    std::shared_ptr<IPurchasable> self = Keep();
    IAPManager::Instance().BuyProductID(
        PRODUCT_ID, [self](const std::string& product) { self->OnReceived(product); }, where);
}

void TavimoPass::OnReceived(const std::string& productId) {
    // Another product's id leaves every record untouched.
    if (productId != PRODUCT_ID) {
        return;
    }
    TavimoPassGameData record = Database::TavimoPass();
    record.available = true;
    HeartSystem::HeartData hearts = Database::HeartData();
    hearts.maxHeart = TavimoPassManager::MAX_HEART;
    hearts.heartCount = TavimoPassManager::MAX_HEART;
    PlayerProfile profile = Database::Profile();
    profile.fontId = 1;
    profile.UnlockFrame(frameUnlockId);
    Platform::Log::Info("Unlock frame: {}", frameUnlockId);
    // Lives and profile first: a save of the pass record then carries them all.
    Database::SetHeartData(hearts);
    Database::SetProfile(profile);
    Database::SetTavimoPass(record);
    // Called after the writes, so the new lives are already in the database when the heart system
    // updates.
    Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().OnUpdateData();
    if (auto* notice = Brackwell::Runtime::PopUp::GetDefault<TavimoPassActivatedNotice>()) {
        Brackwell::Runtime::PopUp::Show(notice->GetObject());
    }
    Engine::Signals::Broadcast(IBuyPackSignal{});
}

bool TavimoPass::Available() const {
    // The record's `available` turns true on delivery, so here it means already bought and ends
    // the offer.
    return !Database::TavimoPass().available && LevelAvailable();
}

Platform::DateTime TavimoPass::ExpireTime() const {
    return ExpiredDay(Database::TavimoPass());
}

bool TavimoPass::LevelAvailable() {
    // Strictly above: level 20 gives false, level 21 gives true.
    return Database::Level() > LevelUnlock;
}

void TavimoPassCounter::OnEnable() {
    won = WinLoseManager::OnWin.Subscribe(*this, [] {
        if (!TavimoPass::LevelAvailable()) {
            return;
        }
        TavimoPassGameData record = Database::TavimoPass();
        ++record.currentExp;
        Database::SetTavimoPass(record);
    });
}

void TavimoPassCounter::OnDisable() {
    won.Unsubscribe();
}

}  // namespace Tavimo::Runtime::Iap

namespace TimeUtility {

Platform::DateTime TavimoPassTargetTime::EndTime() const {
    return Tavimo::Runtime::Iap::ExpiredDay(Tavimo::Runtime::Database::TavimoPass());
}

}  // namespace TimeUtility
