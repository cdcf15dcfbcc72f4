/*
 * Passes presets to the haptics library only while a cached copy of the stored setting is on;
 * `SetEnable` changes both, so they stay equal.
 */
#include "framework/audio/NiceVibration.h"

namespace Brackwell::Runtime {

void NiceVibration::OnCreate() {
    enable = StoredEnable();
    Providers::Haptics().Initialize();
}

void NiceVibration::OnDisable() {
    Providers::Haptics().Release();
}

void NiceVibration::SetEnable(bool on) {
    enable = on;
    StoreEnable(on);
}

void NiceVibration::Play(Providers::HapticPreset preset) const {
    if (enable) {
        Providers::Haptics().Play(preset);
    }
}

}  // namespace Brackwell::Runtime
