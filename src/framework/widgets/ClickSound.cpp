#include "framework/widgets/ClickSound.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"

namespace Tavimo::Runtime::UI {

void InstallClickSound() {
    // Never destroyed, so the subscription lasts the run.
    static auto* owner = new Engine::Tracked;
    Engine::UI::Button::Clicked.Subscribe(*owner,
                                          [](Engine::UI::Button& /*button*/) { Engine::Sounds::Play(CLICK_SOUND); });
}

}  // namespace Tavimo::Runtime::UI
