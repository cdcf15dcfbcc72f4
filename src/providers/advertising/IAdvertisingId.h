#pragma once

#include <optional>
#include <string>

namespace Tavimo::Providers {

class DesktopAdvertisingId;

/// The device's advertising id, as the phone's advertising service reports it.
class IAdvertisingId {
public:
    using DefaultService = DesktopAdvertisingId;

    virtual ~IAdvertisingId() = default;

    /// Asks the platform at once, blocking the caller briefly. None when the device has no advertising service or
    /// the player has withheld the id.
    virtual std::optional<std::string> GetId() = 0;
};

/// A desktop has no advertising service: there is never an id.
class DesktopAdvertisingId : public IAdvertisingId {
public:
    std::optional<std::string> GetId() override { return std::nullopt; }
};

}  // namespace Tavimo::Providers
