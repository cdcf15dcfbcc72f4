#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "shop/iap/IBuyPackSignal.h"

namespace Tavimo::Runtime {

/// Shows every banner that loads, or hides it again at once while the player's ads removal is in force.
class BannerShow : public Engine::Component {
public:
    /// The banner hidden with ads removed, else shown.
    static void ShowBanner();

protected:
    void OnCreate() override;

    DESCRIBE(BannerShow, (Engine::Component), ())
};

/// The home scene's banner: matched to the ads state each time the scene opens and after every purchase, so that
/// buying the ads removal hides it at once.
class HomeScene : public Engine::Component {
public:
    /// Does not read the signal; returns true.
    bool OnBuyPack(const IBuyPackSignal& signal);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription buyPack;

    DESCRIBE(HomeScene, (Engine::Component), ())
};

}  // namespace Tavimo::Runtime
