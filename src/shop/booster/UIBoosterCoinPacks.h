#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/UIPurchasable.h"

#include <memory>
#include <vector>

namespace Tavimo::Runtime::Iap::Booster {

/// A row of coin packs beside a booster offer: each pack of `listPacks` shown in the view at the same index of
/// `listUIPacks`, bound again once the store is ready so that the prices appear.
class UIBoosterCoinPacks : public Engine::Component {
public:
    void BindPacks();

    std::vector<std::shared_ptr<IPurchasable>> listPacks;
    std::vector<Engine::Ref<UIPurchasable>> listUIPacks;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInitialize() { BindPacks(); }

    Engine::Subscription storeReady;

    DESCRIBE(UIBoosterCoinPacks, (), (listPacks, listUIPacks))
};

}  // namespace Tavimo::Runtime::Iap::Booster
