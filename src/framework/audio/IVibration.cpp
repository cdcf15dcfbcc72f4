/*
 * Loads and saves the on/off setting under one key, which the implementations using these helpers
 * therefore share.
 */
#include "framework/audio/IVibration.h"

#include "framework/resources/Resource.h"

namespace Brackwell::Runtime {

bool IVibration::StoredEnable() {
    return Resource<bool>::Load(ENABLE_KEY, true);
}

void IVibration::StoreEnable(bool enable) {
    Resource<bool>::Save(ENABLE_KEY, enable);
}

}  // namespace Brackwell::Runtime
