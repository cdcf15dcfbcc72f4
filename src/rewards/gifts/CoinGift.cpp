/*
 * Credits coins through the coin service and sums two coin gifts into a new one.
 */
#include "rewards/gifts/CoinGift.h"

#include "framework/services/Service.h"
#include "rewards/coins/ICoinManager.h"

void CoinGift::Apply() {
    Brackwell::Runtime::Service<ICoinManager>::Impl().AddCoin(amount);
}

std::shared_ptr<IGift> CoinGift::Add(const IGift& other) const {
    // The cast gives null for another kind: 5 coins plus 3 hammers is 5 coins.
    const auto* coins = dynamic_cast<const CoinGift*>(&other);
    return std::make_shared<CoinGift>(coins ? amount + coins->amount : amount);
}
