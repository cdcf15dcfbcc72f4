/*
 * Mirrors a volume between memory and its float entry in the preference store.
 */
#include "framework/resources/Resource.h"

namespace Brackwell::Runtime {

Volume::Volume(std::string key) : key(std::move(key)) {
    // The parameter has already been moved from, so the member is read.
    value = Resource<float>::Load(this->key, DEFAULT_VOLUME);
}

void Volume::SetValue(float value) {
    this->value = value;
    Resource<float>::Save(key, value);
}

}  // namespace Brackwell::Runtime
