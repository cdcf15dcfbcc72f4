#pragma once

#include "engine/scene/Component.h"
#include "framework/audio/IVibration.h"
#include "framework/services/ServiceManager.h"
#include "providers/haptics/Haptics.h"

namespace Brackwell::Runtime {

/// The scene's haptics, served as `IVibration` by its service manager, over the installed haptics library: it
/// initialises the library when created and releases it when disabled.
class NiceVibration : public Engine::Component, public IVibration, public IService<IVibration> {
public:
    bool Enable() const override { return enable; }
    void SetEnable(bool on) override;
    void Light() override { Play(Providers::HapticPreset::LightImpact); }
    void Medium() override { Play(Providers::HapticPreset::MediumImpact); }
    void Heavy() override { Play(Providers::HapticPreset::HeavyImpact); }
    void Selection() override { Play(Providers::HapticPreset::Selection); }
    void Success() override { Play(Providers::HapticPreset::Success); }
    void Warning() override { Play(Providers::HapticPreset::Warning); }
    void Failure() override { Play(Providers::HapticPreset::Failure); }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Play(Providers::HapticPreset preset) const;

    bool enable = true;
};

}  // namespace Brackwell::Runtime
