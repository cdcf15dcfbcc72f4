#pragma once

#include "framework/services/ServiceManager.h"
#include "framework/services/ads/AdServices.h"
#include "shop/ads/MaxAdUnit.h"

#include <functional>

namespace Brackwell::Runtime {

/// The live rewarded video. It keeps the callbacks of the last ad it showed until the next one replaces them: the
/// reward calls the first, a failed display the second, and an ad closed before its reward neither. A failed load is
/// tried again 5 s of real time later.
class MaxRewardedVideo : public MaxAdUnit, public IRewardedVideo, public IService<IRewardedVideo> {
public:
    static constexpr float RETRY_SECONDS = 5;

    void Show(const std::string& where, int maxLevel, std::function<void()> onCompleted,
              std::function<void()> onFailed) override;
    bool IsRewardedVideoReady() const;

protected:
    void OnCreate() override;
    void Load() override;

private:
    std::function<void()> onRewardedSuccess;
    std::function<void()> onRewardedFail;

    DESCRIBE(MaxRewardedVideo, (MaxAdUnit), ())
};

}  // namespace Brackwell::Runtime
