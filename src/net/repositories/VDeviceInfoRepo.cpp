#include "net/repositories/VDeviceInfoRepo.h"

#include "engine/ui/UI.h"
#include "framework/sdk/store/VDataPool.h"
#include "net/BuildConstant.h"
#include "net/sdk/VeltraAdvertisingId.h"
#include "platform/Codec.h"
#include "platform/Device.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Veltra::VeltraCore::Scripts::Repositories {
namespace {

// An id this short was never a real one.
constexpr size_t SHORTEST_ID = 4;
constexpr std::string_view UNKNOWN = "unknown";

/// Language names as the phones' language setting spells them, by two-letter code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> LANGUAGES = {{
    {"ar", "Arabic"},     {"cs", "Czech"},   {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"}, {"fi", "Finnish"},    {"fr", "French"},     {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},     {"nl", "Dutch"},
    {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"vi", "Vietnamese"},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

bool VDeviceInfoRepo::IsAcceptableId(std::string_view id) {
    return id.size() >= SHORTEST_ID && Lower(id) != UNKNOWN;
}

std::string VDeviceInfoRepo::ChooseDeviceId(const IdCandidates& candidates) {
    if (IsAcceptableId(candidates.androidId)) {
        return candidates.androidId;
    }
    if (IsAcceptableId(candidates.advertisingId)) {
        return candidates.advertisingId;
    }
    return Platform::Codec::Sha1Hex(candidates.hardware);
}

std::string VDeviceInfoRepo::LanguageName(std::string_view isoCode) {
    for (const auto& [iso, name] : LANGUAGES) {
        if (iso == isoCode) {
            return std::string(name);
        }
    }
    return "Unknown";
}

// Both are never destroyed: analytics records are built on worker threads, which may still run while the process
// exits.
const VDeviceInfoRepo::Facts& VDeviceInfoRepo::Get() {
    static const Facts& facts = *new Facts(Read());
    return facts;
}

const std::string& VDeviceInfoRepo::DeviceId() {
    static const std::string& id = *new std::string(
        VDataPool::Instance().ComputeIfAbsent<std::string>(std::string(DEVICE_ID_KEY), MakeDeviceId).second);
    return id;
}

std::string VDeviceInfoRepo::MakeDeviceId() {
    IdCandidates candidates;
    candidates.advertisingId = Inits::VeltraAdvertisingId::AdvertisingId();
    // A hash of the hardware's description is equal on equal machines; the platform's id is a random value stored
    // once, so it tells two such machines apart.
    candidates.hardware = Platform::Device::Id();
    return ChooseDeviceId(candidates);
}

VDeviceInfoRepo::Facts VDeviceInfoRepo::Read() {
    Facts facts;
    facts.packageName = Lower(BuildConstant::PACKAGE_NAME);
    facts.gameName = Lower(BuildConstant::PRODUCT_NAME);
    facts.platform = PLATFORM;
    facts.appVersion = Lower(BuildConstant::APP_VERSION);
    facts.sdkCoreVersion = SDK_CORE_VERSION;
    facts.deviceModel = Lower(Platform::Device::Model());
    // A desktop has no name of its own that it would be right to send; its model stands for it.
    facts.deviceName = facts.deviceModel;
    facts.deviceOs = Lower(Platform::Device::OsName() + " " + Platform::Device::OsVersion());
    const Engine::Vector2Int size = Engine::UI::WindowSize();
    facts.screenWidth = size.x;
    facts.screenHeight = size.y;
    facts.language = LanguageName(Platform::Device::Language());
    return facts;
}

}  // namespace Veltra::VeltraCore::Scripts::Repositories
