#pragma once

#include <string>
#include <string_view>

namespace Veltra::VeltraCore::Scripts::Repositories {

/// Facts of the device and the build that every analytics record and configuration request carries, texts in lower
/// case as the services compare them. They are read once, on first use, which asks the window: the SDK's start-up
/// makes that first use on the main thread (`Load`); any thread may read them afterwards.
///
/// The SDK device id is made once per install and kept in the data pool: the first acceptable of the Android id, the
/// advertising id and a digest of the hardware's description, which always qualifies. A desktop has no Android id.
class VDeviceInfoRepo {
public:
    static constexpr std::string_view PLATFORM = "android";
    static constexpr std::string_view SDK_CORE_VERSION = "2.2.4";
    /// The data-pool key of the SDK device id.
    static constexpr std::string_view DEVICE_ID_KEY = "VDeviceInfoRepo_Device_Id";

    /// The sources of the SDK device id, in the order they are tried.
    struct IdCandidates {
        std::string androidId;
        std::string advertisingId;
        /// Model, device type name, graphics device name and graphics device type name, run together.
        std::string hardware;
    };

    struct Facts {
        std::string packageName;
        std::string gameName;
        std::string platform;
        std::string appVersion;
        std::string sdkCoreVersion;
        std::string deviceName;
        std::string deviceOs;
        std::string deviceModel;
        int screenWidth = 0;
        int screenHeight = 0;
        float screenDpi = 0;
        std::string deviceGpu;
        std::string deviceCpu;
        std::string language;
    };

    /// Reads the facts unless they are read already. Main thread.
    static void Load() { Get(); }
    /// All the facts but the device id.
    static const Facts& Get();

    static const std::string& PackageName() { return Get().packageName; }
    static const std::string& GameName() { return Get().gameName; }
    static const std::string& Platform() { return Get().platform; }
    static const std::string& AppVersion() { return Get().appVersion; }
    static const std::string& SdkCoreVersion() { return Get().sdkCoreVersion; }
    static const std::string& DeviceName() { return Get().deviceName; }
    /// Made on its first use, which may be on any thread, so that the advertising id of the start-up can count.
    static const std::string& DeviceId();
    static const std::string& DeviceOs() { return Get().deviceOs; }
    static const std::string& DeviceModel() { return Get().deviceModel; }
    static int ScreenWidth() { return Get().screenWidth; }
    static int ScreenHeight() { return Get().screenHeight; }
    /// The desktop does not tell its density: 0.
    static float ScreenDpi() { return Get().screenDpi; }
    /// "" here: the graphics driver is not asked outside the renderer.
    static const std::string& DeviceGpu() { return Get().deviceGpu; }
    /// "" here: the platform does not tell the processor.
    static const std::string& DeviceCpu() { return Get().deviceCpu; }
    /// The system language's English name, as "English"; "Unknown" for a language the table lacks.
    static const std::string& Language() { return Get().language; }

    /// The first acceptable candidate: not empty, not "unknown" in any case, at least four characters. The hardware
    /// candidate is its SHA-1 digest in lower-case hexadecimal.
    static std::string ChooseDeviceId(const IdCandidates& candidates);
    /// "English" for "en"; "Unknown" for a code the table lacks.
    static std::string LanguageName(std::string_view isoCode);
    static bool IsAcceptableId(std::string_view id);

private:
    static Facts Read();
    static std::string MakeDeviceId();
};

}  // namespace Veltra::VeltraCore::Scripts::Repositories
