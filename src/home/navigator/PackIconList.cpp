/*
 * Walks the icons in list order and shows or hides them by their answers; once the count passes
 * the limit, the rest are hidden unasked.
 */
#include "home/navigator/PackIconList.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <memory>

namespace Tavimo::Runtime {

void PackIconList::Initialize() {
    // Shared with the callbacks, which may run after this method has returned.
    auto shown = std::make_shared<int>(0);
    for (const auto& entry : packList) {
        IButtonAvailable* icon = entry.Value();
        if (!icon) {
            continue;
        }
        Engine::Object& object = icon->Transform().GetObject();
        if (*shown > maxIconNum) {
            object.SetActive(false);
            continue;
        }
        // An answer can come after the icon is gone, so the callbacks test this reference first.
        Engine::Ref<Engine::Object> piece(&object);
        icon->CheckAvailable(
            [piece, shown] {
                if (piece) {
                    piece->SetActive(true);
                }
                ++*shown;
            },
            [piece] {
                if (piece) {
                    piece->SetActive(false);
                }
            });
    }
}

}  // namespace Tavimo::Runtime
