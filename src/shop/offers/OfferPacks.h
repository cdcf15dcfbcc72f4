#pragma once

#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "shop/offers/IExpireTime.h"
#include "shop/packs/StorePacks.h"

#include <string>

namespace Tavimo::Runtime::Iap::WelcomePack {

/// A one-time offer for players past level 7, sold for two hours from the first home visit of each UTC day until it
/// is bought. Its text may name undo, which it neither shows nor grants.
class WelcomePack : public ConfiguredPack, public GreetingPack::IExpireTime {
public:
    static constexpr int LevelToUnlock = 7;
    static constexpr int LimitHours = 2;

    std::string ProductId() const override { return "c_welcome_pack_2"; }
    Platform::DateTime ExpireTime() const override;
    bool Available() const override;
    void OnReceived(const std::string& productId) override;

protected:
    std::string ConfigText() const override;

    DESCRIBE(WelcomePack, (ConfiguredPack), ())
};

}  // namespace Tavimo::Runtime::Iap::WelcomePack

namespace Tavimo::Runtime::Iap::GreetingPack {

/// The follow-up of the welcome pack for its buyers past level 10, sold for three hours from the first home visit of
/// each UTC day until it is bought. It grants its five kinds in every case, those at 0 as well.
class GreetingPack : public ConfiguredPack, public IExpireTime {
public:
    static constexpr int LevelToUnlock = 10;
    static constexpr int LimitHours = 3;

    std::string ProductId() const override { return "c_greeting_pack_5"; }
    Platform::DateTime ExpireTime() const override;
    bool Available() const override;
    void OnReceived(const std::string& productId) override;

protected:
    std::string ConfigText() const override;

    DESCRIBE(GreetingPack, (ConfiguredPack), ())
};

}  // namespace Tavimo::Runtime::Iap::GreetingPack

namespace Tavimo::Runtime::Iap::RescuePack {

/// The pack offered after a lost level: always on sale, any number of times; its views keep a short window each.
class RescuePack : public ConfiguredPack {
public:
    RescuePack() { where = "lose_game"; }

    std::string ProductId() const override { return "c_rescue_pack_1"; }
    void OnReceived(const std::string& productId) override;

protected:
    std::string ConfigText() const override;

    DESCRIBE(RescuePack, (ConfiguredPack), ())
};

/// Sits in the level scene: each lost level lets the next rescue view shown open a new offer window. True at start,
/// so the first view of a run opens one. Nothing of it is saved.
class RescuePackChecker : public Engine::Component {
public:
    static inline bool availableToResetTime = true;
    /// The end of the window the last loss opened; every rescue view shows it.
    static inline Platform::DateTime windowEnd = Platform::DateTime::MinValue;

protected:
    void OnCreate() override;

private:
    Engine::Subscription lost;

    DESCRIBE(RescuePackChecker, (), ())
};

}  // namespace Tavimo::Runtime::Iap::RescuePack
