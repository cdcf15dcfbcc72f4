#include "net/data/UserDataManager.h"

#include "engine/core/Random.h"
#include "engine/ui/UI.h"
#include "framework/sdk/store/VDataPool.h"
#include "net/data/FilePreferences.h"
#include "platform/Codec.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Veltra::Mosswork::UserData::Data {
namespace {

constexpr std::string_view USER_NAME_ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// A device id this short was never a real one.
constexpr size_t SHORTEST_DEVICE_ID = 4;

/// Language names as the phones' language setting spells them, by two-letter code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> LANGUAGES = {{
    {"ar", "Arabic"},     {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},   {"fi", "Finnish"},    {"fr", "French"},     {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"nl", "Dutch"},
    {"no", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},    {"vi", "Vietnamese"},
}};

std::string LanguageName(std::string_view code) {
    for (const auto& [iso, name] : LANGUAGES) {
        if (iso == code) {
            return std::string(name);
        }
    }
    return "Unknown";
}

bool IsGoodDeviceId(const std::string& id) {
    std::string lower = id;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return id.size() >= SHORTEST_DEVICE_ID && lower != "unknown";
}

/// The stored text as a record, or nothing when it is not one: a record without its account or its game state
/// would pass for a new player's and be uploaded over the real one.
std::optional<ClientData> ParseRecord(const std::string& text) {
    try {
        const Engine::Json::value json = Engine::Json::Parse(text, UserDataManager::keyDataAntiCheat);
        const auto* object = json.if_object();
        if (!object || !object->contains("userInfo") || !object->at("userInfo").is_object() ||
            !object->contains("gameData") || !object->at("gameData").is_object()) {
            return std::nullopt;
        }
        return Engine::Json::FromJson<ClientData>(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool UserDataManager::DataBinded() const {
    const UserInfo& user = clientData.userInfo;
    return !user.apple_id.empty() || !user.fb_id.empty() || !user.google_id.empty();
}

bool UserDataManager::IsDataEmpty() const {
    return !store->HasKey(keyDataAntiCheat) || store->GetString(keyDataAntiCheat).empty();
}

ClientData UserDataManager::DataNewUser() {
    return ClientData(GetDeviceInfo(),
                      UserInfo(DeviceUniqueIdentifier(), USER_NAME_PREFIX + GenerateUserName(), GetAdvertisingID()),
                      GameData(), GetApkInfo(), GetThirdPartyData());
}

ClientData UserDataManager::GetDataByLocal() {
    const std::string text = store->GetString(keyDataAntiCheat);
    if (text.empty()) {
        return DataNewUser();
    }
    if (std::optional<ClientData> record = ParseRecord(text)) {
        return std::move(*record);
    }
    const std::string name =
        fmt::format("{}{}.json", UNREADABLE_RECORD_PREFIX, Platform::Clock::UtcNow().ToUnixMilliseconds());
    const std::filesystem::path aside = Platform::Files::DataFolder() / name;
    if (FilePreferences::WriteOwnerOnly(aside, text)) {
        Platform::Log::Warning("The stored player record cannot be read; it is kept in {} and a new one begins", name);
    } else {
        Platform::Log::Error("The stored player record cannot be read, nor kept in {}; a new one begins", name);
    }
    return DataNewUser();
}

void UserDataManager::Write(std::string text) {
    writer.Post([store = store, text = std::move(text)] { store->SetString(keyDataAntiCheat, text); });
}

void UserDataManager::SaveDataToLocal(bool IsincreaseSequence) {
    if (IsincreaseSequence) {
        ++clientData.sequence;
    }
    Write(Engine::Json::ToText(clientData));
    Flush();
}

void UserDataManager::SaveDataToLocalLocalAndServer(bool IsincreaseSequence) {
    if (IsincreaseSequence) {
        ++clientData.sequence;
    }
    Write(Engine::Json::ToText(clientData));
}

void UserDataManager::ClearToken() {
    clientData.userInfo.token.clear();
    clientData.userInfo.code = 0;
    SaveDataToLocal(true);
}

bool UserDataManager::Flush() {
    const bool done = writer.Flush(FLUSH_TIMEOUT);
    if (!done) {
        Platform::Log::Error("The player record's device writes did not finish in {} ms", FLUSH_TIMEOUT.count());
    }
    return done;
}

std::string UserDataManager::DeviceUniqueIdentifier() {
    // The phones' hardware setting and advertising id have no counterpart here, and a hash of the hardware would be
    // equal on equal machines: the platform keeps a random id of its own.
    std::string id = Platform::Device::Id();
    if (!IsGoodDeviceId(id)) {
        Platform::Log::Warning("The platform's device id is unusable; a new random one stands in");
        id = Platform::Codec::NewGuid();
    }
    return id;
}

DeviceInfo UserDataManager::GetDeviceInfo() {
    DeviceInfo info;
    info.deviceModel = Platform::Device::Model();
    info.operatingSystem = Platform::Device::OsName() + " " + Platform::Device::OsVersion();
    info.systemLanguageISO = Platform::Device::Language();
    info.systemLanguage = LanguageName(info.systemLanguageISO);
    const Engine::Vector2Int size = Engine::UI::WindowSize();
    info.resolution = fmt::format("{}x{}", size.x, size.y);
    info.platform = PLATFORM;
    return info;
}

ApkInfo UserDataManager::GetApkInfo() {
    ApkInfo info;
    info.app_version = APP_VERSION;
    info.package_name = PACKAGE_NAME;
    info.app_version_int = BUNDLE_VER_INT;
    info.original_version_of_level = VERSION_OF_LEVEL;
    info.last_version_of_level = VERSION_OF_LEVEL;
    return info;
}

ThirdPartyData UserDataManager::GetThirdPartyData() {
    // No outside SDK has reported a token or attribution values yet.
    return ThirdPartyData(FirebaseData(""), AppsFlyerData());
}

std::string UserDataManager::GetAdvertisingID() {
    return {};
}

std::string UserDataManager::GenerateUserName() {
    std::string name;
    for (int i = 0; i < USER_NAME_LENGTH; ++i) {
        name += USER_NAME_ALPHABET[Engine::Random::Range(0, static_cast<int>(USER_NAME_ALPHABET.size()))];
    }
    return name;
}

void UserDataManager::OnCreate() {
    SingletonDontDestroy<UserDataManager>::OnCreate();
    if (Destroyed()) {
        return;
    }
    store = std::make_shared<FilePreferences>();
    if (IsDataEmpty()) {
        clientData = DataNewUser();
        SaveDataToLocal(true);
    } else {
        clientData = GetDataByLocal();
    }
    hasChange = RepairFacts();
    const ThirdPartyData& outside = clientData.thirdPartyData;
    if (!outside.firebase_data.token.empty() && !outside.appsflyer_data.appsflyerID.empty()) {
        return;
    }
    clientData.thirdPartyData = GetThirdPartyData();
    SaveDataToLocal(true);
}

bool UserDataManager::RepairFacts() {
    bool changed = false;
    UserInfo& user = clientData.userInfo;
    if (user.device_id.size() < SHORTEST_DEVICE_ID) {
        user.device_id = DeviceUniqueIdentifier();
        changed = true;
        Platform::Log::Error("104");
    }
    if (user.advertising_id.empty()) {
        // Counted as a repair only when there is an id to put in: a machine without one would log it every start.
        if (std::string advertising = GetAdvertisingID(); !advertising.empty()) {
            user.advertising_id = std::move(advertising);
            changed = true;
            Platform::Log::Error("111");
        }
    }
    DeviceInfo fresh = GetDeviceInfo();
    if (clientData.deviceInfo.platform.empty() || clientData.deviceInfo.deviceModel != fresh.deviceModel) {
        clientData.deviceInfo = std::move(fresh);
        changed = true;
        Platform::Log::Error("130");
    }
    if (clientData.apkInfo.app_version != APP_VERSION) {
        clientData.apkInfo = GetApkInfo();
        changed = true;
    }
    return changed;
}

void UserDataManager::OnStart() {
    if (hasChange) {
        StartRoutine(PushOnceLoggedIn());
    }
    StartRoutine(PublishAccountCode());
}

Engine::Routine UserDataManager::PushOnceLoggedIn() {
    co_await Engine::Until([this] { return loginSuccess; });
    SaveDataToLocalLocalAndServer(true);
}

Engine::Routine UserDataManager::PublishAccountCode() {
    co_await Engine::Until([this] { return clientData.userInfo.code != 0; });
    VeltraCore::Scripts::Repositories::VDataPool::Instance().Save(ServerAccountIdKey,
                                                                   std::to_string(clientData.userInfo.code));
}

void UserDataManager::OnQuit() {
    Flush();
}

}  // namespace Veltra::Mosswork::UserData::Data
