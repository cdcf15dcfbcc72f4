#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Tavimo::Runtime {

/// The banner of the desktop ads stand-in: a strip across the bottom of the window that says it is a test banner.
/// It outlives scene loads, as a phone's banner stays over whatever screen the game shows.
class TestBannerStrip : public Engine::Component {
public:
    static constexpr const char* TEMPLATE = "test-banner-strip";

    /// Makes the desktop ads stand-in show its banner in this strip, which is built on first use.
    static void Install();
    /// The strip, when it has been built and not destroyed since.
    static TestBannerStrip* Current();

    void Present(bool shown, Engine::Color color);

protected:
    /// Keeps the lists told how far up the strip reaches while it shows, as the window's size may change.
    void OnUpdate() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Image> background;

    DESCRIBE(TestBannerStrip, (Engine::Component), (background))
};

}  // namespace Tavimo::Runtime
