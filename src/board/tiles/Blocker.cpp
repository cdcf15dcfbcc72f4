/*
 * Tells the tile's label handlers whether to finish a scale tween in the same call that starts it.
 */
#include "board/tiles/Blocker.h"

namespace Tavimo::Runtime::ShowCountBlockKeyExtensions {

bool IsShowImmediate(ShowCountBlockKey key) {
    return key == ShowCountBlockKey::PlaceStack;
}

bool IsHideImmediate(ShowCountBlockKey key) {
    (void)key;
    return true;
}

}  // namespace Tavimo::Runtime::ShowCountBlockKeyExtensions
