#pragma once

namespace Brackwell::Runtime {

class DummyVibration;

/// Haptic feedback in seven presets, with the player's on/off setting: while off, every preset is silent.
class IVibration {
public:
    using DefaultService = DummyVibration;

    static constexpr const char* ENABLE_KEY = "GameVibration";

    virtual ~IVibration() = default;
    virtual bool Enable() const = 0;
    /// Stored at once.
    virtual void SetEnable(bool enable) = 0;
    virtual void Light() = 0;
    virtual void Medium() = 0;
    virtual void Heavy() = 0;
    virtual void Selection() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;

protected:
    /// The stored setting, on by default.
    static bool StoredEnable();
    static void StoreEnable(bool enable);
};

/// Keeps the setting and never vibrates.
class DummyVibration final : public IVibration {
public:
    DummyVibration() : enable(StoredEnable()) {}

    bool Enable() const override { return enable; }
    void SetEnable(bool on) override {
        enable = on;
        StoreEnable(on);
    }
    void Light() override {}
    void Medium() override {}
    void Heavy() override {}
    void Selection() override {}
    void Success() override {}
    void Warning() override {}
    void Failure() override {}

private:
    bool enable = true;
};

}  // namespace Brackwell::Runtime
