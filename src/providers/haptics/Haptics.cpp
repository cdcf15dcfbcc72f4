#include "providers/haptics/Haptics.h"

#include "platform/Log.h"

#include <array>

namespace Providers {
namespace {

constexpr std::array PRESET_NAMES = {"selection",    "success",       "warning",     "failure",
                                     "light impact", "medium impact", "heavy impact"};

std::unique_ptr<IHaptics>& Installed() {
    static std::unique_ptr<IHaptics> installed = std::make_unique<StandInHaptics>();
    return installed;
}

}  // namespace

std::string_view Name(HapticPreset preset) {
    return PRESET_NAMES.at(static_cast<size_t>(preset));
}

void StandInHaptics::Initialize() {
    Platform::Log::Debug("Haptics: initialised");
}

void StandInHaptics::Release() {
    Platform::Log::Debug("Haptics: released");
}

void StandInHaptics::Play(HapticPreset preset) {
    Platform::Log::Debug("Haptics: {}", Name(preset));
}

IHaptics& Haptics() {
    return *Installed();
}

void SetHaptics(std::unique_ptr<IHaptics> haptics) {
    Installed() = haptics ? std::move(haptics) : std::make_unique<StandInHaptics>();
}

}  // namespace Providers
