#pragma once

#include <memory>
#include <string_view>

/// The phone's haptics library: seven feedback presets, set up and released with the service that uses them.
namespace Providers {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

std::string_view Name(HapticPreset preset);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    /// Plays the preset where the device has it; there is no fallback to a plain vibration.
    virtual void Play(HapticPreset preset) = 0;
};

/// The desktop's stand-in: there is no motor, so it only notes each call in the log at debug level.
class StandInHaptics final : public IHaptics {
public:
    void Initialize() override;
    void Release() override;
    void Play(HapticPreset preset) override;
};

/// The installed haptics, the stand-in until a port installs its own.
IHaptics& Haptics();
/// Installs `haptics` (null: the stand-in again).
void SetHaptics(std::unique_ptr<IHaptics> haptics);

}  // namespace Providers
