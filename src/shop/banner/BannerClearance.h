#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"

namespace Tavimo::Runtime {

/// Keeps a rect along the bottom edge clear of the banner: while ads are on it stands `bannerHeight` canvas pixels
/// above the place its template gives it, and at that place once they are removed. It follows each purchase, so that
/// buying the ads removal lowers it at once.
class BannerClearance : public Engine::Component {
public:
    /// The banner strip's height in canvas pixels.
    static constexpr float BANNER_HEIGHT = 150;

    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float bannerHeight = BANNER_HEIGHT;
    Engine::Vector2 placed{0, 0};
    Engine::Subscription buyPack;

    DESCRIBE(BannerClearance, (Engine::Component), (bannerHeight))
};

}  // namespace Tavimo::Runtime
