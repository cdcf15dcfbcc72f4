#include "framework/popups/PopUpPrefetch.h"

#include "engine/assets/Assets.h"
#include "engine/templates/Template.h"
#include "engine/ui/Sprite.h"
#include "platform/Log.h"

namespace Brackwell::Runtime {

void PopUpPrefetch::OnStart() {
    StartRoutine(Prefetch());
}

Engine::Routine PopUpPrefetch::Prefetch() {
    co_await Engine::Seconds(delay);
    for (const std::string& popup : popups) {
        try {
            if (Engine::Assets::Find(popup, Engine::Assets::Kind::Template)) {
                Engine::UI::Sprite::PrefetchLater(Engine::Templates::TextsOf(popup));
            } else if (Engine::Assets::Find(popup, Engine::Assets::Kind::Image)) {
                Engine::UI::Sprite::PrefetchLater({popup});
            } else {
                Platform::Log::Error("PopUpPrefetch: there is no template or picture called \"{}\"", popup);
            }
        } catch (const std::exception& error) {
            Platform::Log::Exception(error);
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Brackwell::Runtime
