#pragma once

#include "net/sdk/IVInit.h"

#include <mutex>
#include <string>
#include <string_view>

namespace Veltra::VeltraCore::Scripts::Inits {

/// The start-up step that learns the device's advertising id. The id of an earlier start is at hand at once; the
/// platform's answer replaces it when there is one, and a device without the service keeps what it had.
class VeltraAdvertisingId : public IVInit {
public:
    /// The data-pool key of the id.
    static constexpr std::string_view VELTRA_ADVERTISING_ID = "veltra_analytics_advertising_id";
    /// The name under which the id travels with the player's properties.
    static constexpr std::string_view ADVERTISING_ID_PROPERTY = "advertisingId";

    Utils::Sequences::Core::Enumerator Init() override;

    /// "" until known. Any thread may read it.
    static std::string AdvertisingId();

private:
    static void SetAdvertisingId(std::string id);

    static inline std::mutex mutex;
    static inline std::string veltraAdvertisingId;
};

}  // namespace Veltra::VeltraCore::Scripts::Inits
