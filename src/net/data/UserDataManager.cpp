#include "net/data/UserDataManager.h"

#include "engine/core/Random.h"
#include "engine/ui/UI.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/services/Service.h"
#include "net/BuildConstant.h"
#include "net/connection/NetMonobehavior.h"
#include "net/data/Database.h"
#include "net/data/FilePreferences.h"
#include "net/data/JsonCompressing.h"
#include "net/data/LoginMessages.h"
#include "net/data/RecordMessages.h"
#include "net/repositories/VDeviceInfoRepo.h"
#include "net/sdk/VeltraMain.h"
#include "net/session/VSession.h"
#include "platform/Codec.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "providers/signin/IGamesSignIn.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Veltra::Mosswork::UserData::Data {
namespace {

constexpr std::string_view USER_NAME_ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// A new account's avatar is drawn from 0 to this, exclusive.
constexpr int AVATAR_COUNT = 18;
constexpr const char* BIND_TYPE_FACEBOOK = "facebook";
// The games-platform binding names its kind by `BindId` and its id by `BindType`; the account itself travels in the
// bind data either way.
constexpr const char* BIND_TYPE_GAMES = "gg_id";
constexpr const char* BIND_ID_GAMES = "google";
// A device id this short was never a real one.
constexpr size_t SHORTEST_DEVICE_ID = 4;

}  // namespace

std::optional<ClientData> UserDataManager::ReadRecord(const boost::json::value& json) {
    const auto* object = json.if_object();
    const auto isObject = [&](std::string_view key) { return object->contains(key) && object->at(key).is_object(); };
    if (!object || !isObject("userInfo") || !isObject("gameData")) {
        return std::nullopt;
    }
    try {
        return Engine::Json::FromJson<ClientData>(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<ClientData> UserDataManager::ReadRecord(std::string_view text) {
    try {
        return ReadRecord(Engine::Json::Parse(text, keyDataAntiCheat));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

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
    if (std::optional<ClientData> record = ReadRecord(text)) {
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
    UpdateDataToServer();
}

void UserDataManager::ClearToken() {
    clientData.userInfo.token.clear();
    clientData.userInfo.code = 0;
    SaveDataToLocal(true);
}

bool UserDataManager::Flush() {
    const bool written = writer.Flush(FLUSH_TIMEOUT);
    if (!written) {
        Platform::Log::Error("The player record's device writes did not finish in {} ms", FLUSH_TIMEOUT.count());
    }
    const bool compressed = compressor.Flush(FLUSH_TIMEOUT);
    SendCompressed();
    return written && compressed;
}

std::string UserDataManager::DeviceUniqueIdentifier() {
    // The phones' hardware setting and advertising id have no counterpart here, and a hash of the hardware would be
    // equal on equal machines: the platform keeps a random id of its own.
    std::string id = Platform::Device::Id();
    if (!VeltraCore::Scripts::Repositories::VDeviceInfoRepo::IsAcceptableId(id)) {
        Platform::Log::Warning("The platform's device id is unusable; a new random one stands in");
        id = Platform::Codec::NewGuid();
    }
    Platform::Log::Info("deviceID___{}", id);
    Platform::Log::Info("device ID___{}", id);
    return id;
}

DeviceInfo UserDataManager::GetDeviceInfo() {
    DeviceInfo info;
    info.deviceModel = Platform::Device::Model();
    info.operatingSystem = Platform::Device::OsName() + " " + Platform::Device::OsVersion();
    info.systemLanguageISO = Platform::Device::Language();
    info.systemLanguage = VeltraCore::Scripts::Repositories::VDeviceInfoRepo::LanguageName(info.systemLanguageISO);
    const Engine::Vector2Int size = Engine::UI::WindowSize();
    info.resolution = fmt::format("{}x{}", size.x, size.y);
    info.deviceMemory = Platform::Device::MemoryMegabytes();
    // The desktop's graphics drivers do not tell their memory; it stays 0.
    info.platform = PLATFORM;
    return info;
}

ApkInfo UserDataManager::GetApkInfo() {
    ApkInfo info;
    info.app_version = BuildConstant::APP_VERSION;
    info.package_name = BuildConstant::PACKAGE_NAME;
    info.app_version_int = BuildConstant::BUNDLE_VER_INT;
    info.original_version_of_level = BuildConstant::versionOfLevel;
    info.last_version_of_level = BuildConstant::versionOfLevel;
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
    Net::NetMonobehavior::ServerChangeOrdered.Subscribe(*this, [this](const Net::ServerInfo& server) {
        // Kept for whoever reads it; the next connection still goes to the configured address.
        store->SetString(Net::NetMonobehavior::KEY_SERVER, Engine::Json::ToText(server));
        ClearToken();
    });
    Net::VSession::LoginWaitRequested.Subscribe(*this, [this] { StartSession(); });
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
    if (clientData.apkInfo.app_version != BuildConstant::APP_VERSION) {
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
    // Reruns the SDK's start-up when the first run, before the first scene, failed.
    Veltra::VeltraCore::Scripts::Inits::VeltraMain::Init();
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

void UserDataManager::StartSession() {
    StartRoutine(IEWaitSessionActive());
}

Engine::Routine UserDataManager::IEWaitSessionActive() {
    co_await Engine::Until([] { return Net::NetMonobehavior::SessionActive(); });
    const UserInfo& user = clientData.userInfo;
    CsLogin(user.code, user.token, user.device_id, clientData.sequence).Send();
}

void UserDataManager::ScLoginResponse(const ScLogin& message) {
    if (message.login_status == ScLogin::LOGIN_REFUSED) {
        Platform::Log::Error("ERROR____{}", message.error_message);
        return;
    }
    if (message.login_status != ScLogin::LOGIN_ACCEPTED) {
        return;
    }
    if (message.update_status == ScLogin::UPDATE_WANTED) {
        loginSuccess = true;
        SaveDataToLocalLocalAndServer(true);
    } else if (message.update_status == ScLogin::UPDATE_NOT_NEEDED) {
        loginSuccess = true;
    }
}

void UserDataManager::InitToken(const ScNewAccount& message) {
    clientData.userInfo.code = message.code;
    clientData.userInfo.token = message.token;
    clientData.userInfo.avatar_id = Engine::Random::Range(0, AVATAR_COUNT);
    loginSuccess = true;
    SaveDataToLocalLocalAndServer(true);
}

void UserDataManager::LoginFb(const std::string& userId, const std::string& userName, const std::string& avatar_url) {
    if (!Net::NetMonobehavior::SessionActive()) {
        return;
    }
    clientData.userInfo.displayName = userName;
    clientData.userInfo.avatar_url = avatar_url;
    clientData.userInfo.fb_id = userId;
    SaveDataToLocalLocalAndServer(true);
    const std::string bindData = Engine::Json::ToText(BindData(userId, "", "", avatar_url));
    CsBindData(BIND_TYPE_FACEBOOK, userId, bindData).Send();
}

void UserDataManager::BinDataWithGooglePlay() {
    using Tavimo::Providers::IGamesSignIn;
    Brackwell::Runtime::Service<IGamesSignIn>::Impl().Authenticate([](IGamesSignIn::SignInStatus status) {
        if (status != IGamesSignIn::SignInStatus::Success) {
            Platform::Log::Info("Login Unsuccessful");
            return;
        }
        Platform::Log::Info("Login with Google Play games successful.");
        IGamesSignIn& signIn = Brackwell::Runtime::Service<IGamesSignIn>::Impl();
        // The server never asks for the code; the request only keeps the platform's token fresh.
        signIn.RequestServerSideAccess(true, [](const std::string&) {});
        if (!Net::NetMonobehavior::SessionActive()) {
            return;
        }
        const std::string bindData = Engine::Json::ToText(BindData("", signIn.UserId(), "", signIn.UserImageUrl()));
        CsBindData(BIND_TYPE_GAMES, BIND_ID_GAMES, bindData).Send();
    });
}

void UserDataManager::BindReponse(const ScBindRsp& message) {
    std::string status = message.bind_status;
    std::transform(status.begin(), status.end(), status.begin(), [](unsigned char c) { return std::toupper(c); });
    if (status != ScBindRsp::FIRST_TIME) {
        return;
    }
    UserInfo& user = clientData.userInfo;
    user.bind_type = message.bind_type;
    user.bind_id = message.bind_id;
    user.bind_data = message.bind_data;
    if (!message.bind_data.empty()) {
        try {
            const auto bound = Engine::Json::FromText<BindData>(message.bind_data);
            user.fb_id = bound.fb_id;
            user.google_id = bound.google_id;
            user.apple_id = bound.apple_id;
            user.avatar_url = bound.avatar_url;
        } catch (const std::exception&) {
            // The bind fields are kept all the same; the accounts come with the server's record.
        }
    }
    SaveDataToLocal(true);
    Platform::Log::Info("Bind______succes");
    RestartGameNow();
}

void UserDataManager::UpdateDataToServer() {
    if (!Net::NetMonobehavior::SessionActive()) {
        return;
    }
    if (clientData.gameData.hasEncodedData) {
        compressor.Post([outbox = outbox, text = Engine::Json::ToText(clientData)] {
            std::string packed = JsonCompressing::Compressing(text);
            std::lock_guard lock(outbox->mutex);
            outbox->ready.push_back(std::move(packed));
        });
        return;
    }
    CsUpdateData(clientData).Send();
    Tavimo::Runtime::Database::SetHasEncodedData(true);
}

void UserDataManager::SendCompressed() {
    {
        // Most frames find nothing, and even an empty deque takes memory.
        std::lock_guard lock(outbox->mutex);
        if (outbox->ready.empty()) {
            return;
        }
    }
    std::deque<std::string> ready;
    {
        std::lock_guard lock(outbox->mutex);
        ready.swap(outbox->ready);
    }
    for (std::string& packed : ready) {
        if (packed.empty()) {
            Platform::Log::Error("The player record could not be compressed; this save is not uploaded");
            continue;
        }
        CsUpdateDataEncode(std::move(packed)).Send();
    }
}

void UserDataManager::UpdateAllDataFromServer(const ClientData& received) {
    Platform::Log::Error("update from server");
    clientData.sequence = received.sequence;
    clientData.gameData = received.gameData;
    clientData.userInfo = received.userInfo;
    SaveDataToLocal(false);
    Tavimo::Runtime::Database::OnChanged(Tavimo::Runtime::Database::Group::Record);
    RestartGameNow();
}

void UserDataManager::UpdateGameDataFromServer(int sequence, const GameData& gameData) {
    clientData.sequence = sequence;
    clientData.gameData = gameData;
    SaveDataToLocal(false);
    Tavimo::Runtime::Database::OnChanged(Tavimo::Runtime::Database::Group::Record);
    RestartGameNow();
}

void UserDataManager::RestartGameNow() {
    if (!Net::NetMonobehavior::IsNull()) {
        Net::NetMonobehavior::Instance().DisconnectServer();
    }
    OnRestartGame();
}

void UserDataManager::OnUpdate() {
    SendCompressed();
}

void UserDataManager::OnQuit() {
    Flush();
}

}  // namespace Veltra::Mosswork::UserData::Data
