#pragma once

#include <functional>
#include <string>

/// The four ad services that features ask through `Service<T>::Impl()`, each with the offline default that serves
/// when no live service is registered: the game then runs without ads, granting rewarded videos and passing
/// interstitials at once. `where` is the placement that analytics records carry; `maxLevel` is the caller's level,
/// which the live services do not read. Main thread only.
namespace Brackwell::Runtime {

class DummyRewardedVideo;
class DummyInterstitial;
class DummyBanner;
class DummyAppOpen;

class IRewardedVideo {
public:
    using DefaultService = DummyRewardedVideo;
    virtual ~IRewardedVideo() = default;
    /// `onCompleted` once the reward is earned, `onFailed` when no ad could be shown; an ad closed before its end calls
    /// neither.
    virtual void Show(const std::string& where, int maxLevel, std::function<void()> onCompleted,
                      std::function<void()> onFailed) = 0;
};

class IInterstitial {
public:
    using DefaultService = DummyInterstitial;
    virtual ~IInterstitial() = default;
    /// `onHided` once the ad has been closed, `onFailed` when none could be shown.
    virtual void Show(const std::string& where, int maxLevel, std::function<void()> onHided,
                      std::function<void()> onFailed) = 0;
};

class IBanner {
public:
    using DefaultService = DummyBanner;
    virtual ~IBanner() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IAppOpen {
public:
    using DefaultService = DummyAppOpen;
    virtual ~IAppOpen() = default;
    virtual void Show(const std::string& where, int maxLevel) = 0;
};

/// Starts an ads SDK; the consent step calls it once the player has answered.
class IAd {
public:
    virtual ~IAd() = default;
    virtual void Initialize() = 0;
};

class DummyRewardedVideo : public IRewardedVideo {
public:
    void Show(const std::string&, int, std::function<void()> onCompleted, std::function<void()>) override {
        if (onCompleted) {
            onCompleted();
        }
    }
};

class DummyInterstitial : public IInterstitial {
public:
    void Show(const std::string&, int, std::function<void()> onHided, std::function<void()>) override {
        if (onHided) {
            onHided();
        }
    }
};

class DummyBanner : public IBanner {
public:
    void Show() override {}
    void Hide() override {}
};

class DummyAppOpen : public IAppOpen {
public:
    void Show(const std::string&, int) override {}
};

}  // namespace Brackwell::Runtime
