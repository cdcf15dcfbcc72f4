/*
 * Owns the player's record in memory and keeps the device store and the server in step with it. At
 * creation the record is read or begun anew, then repaired; a login follows once a session is
 * active. Each save turns the record into text on the calling thread, while worker queues write
 * and compress it; finished uploads come back through an outbox that is emptied in every update.
 * Saves are numbered, and a stored mark runs ahead of the numbers so that a killed game does not
 * reuse one. A replacement by the server is stored first, then announced, then followed by a
 * restart.
 */
#include "net/data/UserDataManager.h"

#include "engine/core/Random.h"
#include "engine/ui/UI.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/services/Service.h"
#include "net/BuildConstant.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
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
#include <charconv>
#include <cstdint>
#include <limits>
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

// Numbers handed out ahead of the saves that take them: one store write serves this many saves.
constexpr int SEQUENCE_BLOCK = 64;
constexpr int LOWEST_LEVEL = 1;

// Joins the parts with dots, so gameData, heartData, heartCount becomes
// "gameData.heartData.heartCount" in the log.
std::string PathText(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& part : path) {
        text += text.empty() ? part : "." + part;
    }
    return text;
}

/// Reads what fits of a stored record, field by field: a nested record is read alike, and any other field that
/// does not fit keeps the value it had and is named in `skipped`.
template <class T>
void ReadWhatFits(const boost::json::object& json, T& object, Engine::Json::Reader& reader,
                  std::vector<std::string>& skipped) {
    using Engine::Json::Detail::Custom;
    using Engine::Json::Detail::Described;
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
    // The member list below holds just the type's own fields, so inherited ones are read here,
    // from the same JSON object into the same target.
    boost::mp11::mp_for_each<Bases>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (Described<Base>) {
            ReadWhatFits<Base>(json, object, reader, skipped);
        }
    });
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        // A field missing from the JSON is no error: it keeps the default of the fresh record and
        // is not named as skipped, which is how records saved before a field existed still load
        // cleanly.
        const boost::json::value* field = json.if_contains(member.name);
        if (field == nullptr) {
            return;
        }
        auto& target = object.*member.pointer;
        using Member = std::remove_cvref_t<decltype(target)>;
        // The path is cut back to this length after each field; that also drops deeper parts which
        // a read that threw may have left on it.
        const size_t depth = reader.path.size();
        reader.path.emplace_back(member.name);
        // Going down field by field means one bad value costs itself and not its whole nested
        // record. A nested field that is not an object falls through to the plain read below.
        if constexpr (Described<Member> && !Custom<Member>) {
            if (field->is_object()) {
                ReadWhatFits(field->get_object(), target, reader, skipped);
                reader.path.resize(depth);
                return;
            }
        }
        // A read can throw after filling part of a list or map; the copy lets the catch put the
        // field back whole.
        Member before = target;
        try {
            Engine::Json::Read(*field, target, reader);
        } catch (const std::exception&) {
            target = std::move(before);
            skipped.push_back(PathText(reader.path));
        }
        reader.path.resize(depth);
    });
    // Runs after the fields are in, so the hook of a type that has one sees the values just read.
    if constexpr (requires { object.AfterLoad(); }) {
        object.AfterLoad();
    }
}

/// True when the JSON holds the record's account and game parts as objects; without them it would pass for a new
/// player's.
bool HasParts(const boost::json::value& json) {
    const auto* object = json.if_object();
    // Dereferences the object pointer, so it may run only after the null test in the return, which
    // the order of the && operands ensures.
    const auto isObject = [&](std::string_view key) { return object->contains(key) && object->at(key).is_object(); };
    return object && isObject("userInfo") && isObject("gameData");
}

int LastLevel() {
    return Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<LevelConfig>()->MaxLevel;
}

}  // namespace

// All or nothing, unlike ReadStoredRecord: a server record with one unreadable field is turned
// down whole, since taking it in part would put defaults over good values on the device.
std::optional<ClientData> UserDataManager::ReadRecord(const boost::json::value& json) {
    if (!HasParts(json)) {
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

// A missing key and an empty text count alike as a first run.
bool UserDataManager::IsDataEmpty() const {
    return !store->HasKey(keyDataAntiCheat) || store->GetString(keyDataAntiCheat).empty();
}

ClientData UserDataManager::DataNewUser() {
    return ClientData(GetDeviceInfo(),
                      UserInfo(DeviceUniqueIdentifier(), USER_NAME_PREFIX + GenerateUserName(), GetAdvertisingID()),
                      GameData(), GetApkInfo(), GetThirdPartyData());
}

// Empty when the text is not JSON or lacks its main parts. Otherwise a record is returned even if
// some fields did not fit, so the caller must also look at skipped to learn whether anything was
// lost.
std::optional<ClientData> UserDataManager::ReadStoredRecord(std::string_view text, std::vector<std::string>& skipped) {
    boost::json::value json;
    try {
        json = Engine::Json::Parse(text, keyDataAntiCheat);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!HasParts(json)) {
        return std::nullopt;
    }
    ClientData record;
    Engine::Json::Reader reader;
    ReadWhatFits(json.get_object(), record, reader, skipped);
    return record;
}

// Has three outcomes: a record read in full is returned as it is; one with unreadable fields is
// returned with those at their defaults; an unreadable one gives way to a new player's. In the
// last two cases the original text is first copied to a file of its own.
ClientData UserDataManager::GetDataByLocal() {
    const std::string text = store->GetString(keyDataAntiCheat);
    if (text.empty()) {
        return DataNewUser();
    }
    std::vector<std::string> skipped;
    std::optional<ClientData> record = ReadStoredRecord(text, skipped);
    if (record && skipped.empty()) {
        return std::move(*record);
    }
    const std::string name =
        fmt::format("{}{}.json", UNREADABLE_RECORD_PREFIX, Platform::Clock::UtcNow().ToUnixMilliseconds());
    const std::filesystem::path aside = Platform::Files::DataFolder() / name;
    // Must happen before the record is returned, because the next save overwrites the stored text
    // under the same key.
    const bool kept = FilePreferences::WriteOwnerOnly(aside, text);
    if (record) {
        Platform::Log::Warning("The stored player record has fields that cannot be read ({}): they begin anew, and the "
                               "record as it was is {} {}",
                               fmt::join(skipped, ", "), kept ? "kept in" : "could not be kept in", name);
        return std::move(*record);
    }
    if (kept) {
        Platform::Log::Warning("The stored player record cannot be read; it is kept in {} and a new one begins", name);
    } else {
        Platform::Log::Error("The stored player record cannot be read, nor kept in {}; a new one begins", name);
    }
    return DataNewUser();
}

// Lifts values to their lowest legal amount and leaves higher ones alone: coins of -5 become 0 and
// level 0 becomes 1. The upper limit on the level is applied separately, in TakeFromServer.
void UserDataManager::RaiseToFloors(GameData& game) {
    game.coin = std::max(game.coin, 0);
    game.heartData.heartCount = std::max(game.heartData.heartCount, 0);
    game.level = std::max(game.level, LOWEST_LEVEL);
}

// Numbers the coming save and moves the stored mark when the number passes it. With the mark at
// 64, saves up to 64 cost no extra store write; save 65 moves the mark to 65 + 64 - 1 = 128. The
// sum is made in 64 bits and capped, so the mark cannot wrap near the top of int.
void UserDataManager::NextSequence() {
    ++clientData.sequence;
    if (clientData.sequence > handedOut) {
        const int64_t ahead = int64_t{clientData.sequence} + SEQUENCE_BLOCK - 1;
        HandOutUpTo(static_cast<int>(std::min<int64_t>(ahead, std::numeric_limits<int>::max())));
    }
}

// Goes straight to the store and not through the writer queue, so the mark is set before the
// record that uses its numbers is queued. It can also lower the mark, as after a server
// replacement or a finished quit.
void UserDataManager::HandOutUpTo(int sequence) {
    handedOut = sequence;
    store->SetString(SEQUENCE_KEY, std::to_string(sequence));
}

// The whole text must be a number that fits an int: "128" gives 128, while "128x", an overflowing
// number or a missing key gives 0, which stands for no mark.
int UserDataManager::StoredHandedOut() const {
    const std::string text = store->GetString(SEQUENCE_KEY);
    int sequence = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), sequence);
    return error == std::errc() && end == text.data() + text.size() ? sequence : 0;
}

// The job holds its own share of the store and its own text, so later changes to the record, or
// the end of the manager, do not touch a write still waiting.
void UserDataManager::Write(std::string text) {
    writer.Post([store = store, text = std::move(text)] { store->SetString(keyDataAntiCheat, text); });
}

// Waits for the write, up to the flush timeout, which suits callers that restart or must not lose
// the change. Pass false to keep the number the record already has, as for one that came from the
// server.
void UserDataManager::SaveDataToLocal(bool IsincreaseSequence) {
    if (IsincreaseSequence) {
        NextSequence();
    }
    Write(Engine::Json::ToText(clientData));
    Flush();
}

// Queues the device write without waiting for it, and uploads if a session is active. The number
// is taken before the text is made, so both copies carry the same one.
void UserDataManager::SaveDataToLocalLocalAndServer(bool IsincreaseSequence) {
    if (IsincreaseSequence) {
        NextSequence();
    }
    Write(Engine::Json::ToText(clientData));
    UpdateDataToServer();
}

// Code 0 with an empty token makes the next login that of a first run, so the newly chosen server
// can issue an account; the game state is kept.
void UserDataManager::ClearToken() {
    clientData.userInfo.token.clear();
    clientData.userInfo.code = 0;
    SaveDataToLocal(true);
}

// Each queue gets the full timeout, so the call may block for up to twice that long. Finished
// uploads are sent even when a queue ran late, and the result is true only if both finished.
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
        // The upper end is exclusive, so the draw runs from 0 to 61 over the 62 characters.
        // Nothing here checks that the name is unused.
        name += USER_NAME_ALPHABET[Engine::Random::Range(0, static_cast<int>(USER_NAME_ALPHABET.size()))];
    }
    return name;
}

void UserDataManager::OnCreate() {
    SingletonDontDestroy<UserDataManager>::OnCreate();
    // The base class may have ended this instance; stopping here keeps it from opening the store
    // or subscribing.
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
    handedOut = StoredHandedOut();
    // Kept aside because the save of a new record just below can already move the mark.
    const int handedOutBefore = handedOut;
    if (IsDataEmpty()) {
        clientData = DataNewUser();
        SaveDataToLocal(true);
    } else {
        clientData = GetDataByLocal();
        RaiseToFloors(clientData.gameData);
    }
    // Saves that were counted, and perhaps uploaded, may not have reached the store before the game was killed: the
    // record takes a number above every one handed out, so no two records ever carry the same.
    if (handedOutBefore > clientData.sequence) {
        // For example, a stored record numbered 70 under a mark of 128 goes on as 129, and the
        // mark moves to 192.
        clientData.sequence = handedOutBefore;
        NextSequence();
    }
    // The repairs are in memory at this point; OnStart reads the flag and has them uploaded after
    // the login.
    hasChange = RepairFacts();
    const ThirdPartyData& outside = clientData.thirdPartyData;
    if (!outside.firebase_data.token.empty() && !outside.appsflyer_data.appsflyerID.empty()) {
        return;
    }
    clientData.thirdPartyData = GetThirdPartyData();
    SaveDataToLocal(true);
}

// Corrects facts about the device and the build that are missing or out of date, and returns
// whether any changed. It does not save; that is left to the caller.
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
    // The model alone decides whether stored details are renewed: a changed language or window
    // size on the same model leaves them as they were.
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

// An upload without a session is dropped, so saving at once would leave the repairs on the device
// alone.
Engine::Routine UserDataManager::PushOnceLoggedIn() {
    co_await Engine::Until([this] { return loginSuccess; });
    SaveDataToLocalLocalAndServer(true);
}

// Code 0 means no account yet. A returning player passes on the first check, while a new one waits
// until InitToken has set the code.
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
    // Read after the wait, so the login carries the account and save number as they are when the
    // session opens.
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
        // Set ahead of the save, because the send queue asks for this flag and the save may upload
        // at once.
        loginSuccess = true;
        SaveDataToLocalLocalAndServer(true);
    } else if (message.update_status == ScLogin::UPDATE_NOT_NEEDED) {
        loginSuccess = true;
    }
}

// The account goes into the record before the save, so the first upload already carries its code
// and token. This also releases PublishAccountCode.
void UserDataManager::InitToken(const ScNewAccount& message) {
    clientData.userInfo.code = message.code;
    clientData.userInfo.token = message.token;
    clientData.userInfo.avatar_id = Engine::Random::Range(0, AVATAR_COUNT);
    loginSuccess = true;
    SaveDataToLocalLocalAndServer(true);
}

bool UserDataManager::LoginFb(const std::string& userId, const std::string& userName, const std::string& avatar_url) {
    // Tested before anything is changed, so a false result leaves the record untouched.
    if (!Net::NetMonobehavior::SessionActive()) {
        return false;
    }
    clientData.userInfo.displayName = userName;
    clientData.userInfo.avatar_url = avatar_url;
    clientData.userInfo.fb_id = userId;
    SaveDataToLocalLocalAndServer(true);
    const std::string bindData = Engine::Json::ToText(BindData(userId, "", "", avatar_url));
    // Lets the next bound record from the server belong to another account; BindDataFromServer
    // uses the permission up.
    bindingAsked = true;
    CsBindData(BIND_TYPE_FACEBOOK, userId, bindData).Send();
    return true;
}

void UserDataManager::BinDataWithGooglePlay() {
    using Tavimo::Providers::IGamesSignIn;
    Brackwell::Runtime::Service<IGamesSignIn>::Impl().Authenticate([this](IGamesSignIn::SignInStatus status) {
        if (status != IGamesSignIn::SignInStatus::Success) {
            Platform::Log::Info("Login Unsuccessful");
            return;
        }
        Platform::Log::Info("Login with Google Play games successful.");
        IGamesSignIn& signIn = Brackwell::Runtime::Service<IGamesSignIn>::Impl();
        // The server never asks for the code; the request only keeps the platform's token fresh.
        signIn.RequestServerSideAccess(true, [](const std::string&) {});
        // Tested inside the callback, since the session may have ended while the player was
        // signing in. The record itself is not changed here: the account's ids are filled in from
        // the server's answer.
        if (!Net::NetMonobehavior::SessionActive()) {
            return;
        }
        const std::string bindData = Engine::Json::ToText(BindData("", signIn.UserId(), "", signIn.UserImageUrl()));
        bindingAsked = true;
        CsBindData(BIND_TYPE_GAMES, BIND_ID_GAMES, bindData).Send();
    });
}

void UserDataManager::BindReponse(const ScBindRsp& message) {
    std::string status = message.bind_status;
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char can hold.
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
            // Parsed into a local first, so a text that fails halfway changes none of the four
            // account fields.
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
        // The text is made here, on the caller's thread, so the worker does not touch the live
        // record. The worker shares the outbox and leaves its result there; sending is done by
        // SendCompressed.
        compressor.Post([outbox = outbox, text = Engine::Json::ToText(clientData)] {
            std::string packed = JsonCompressing::Compressing(text);
            std::lock_guard lock(outbox->mutex);
            outbox->ready.push_back(std::move(packed));
        });
        return;
    }
    CsUpdateData(clientData).Send();
    // The setter changes the flag before it saves, so an upload started by that save takes the
    // compressed branch instead of sending the plain object again.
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
        // Swapping empties the outbox in one short step, so messages are sent without holding the
        // lock the compressor needs, and still in the order they were finished.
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

void UserDataManager::BindDataFromServer(const ClientData& received) {
    // The one replacement that may bring another account: the one that owns what this device asked to bind.
    const bool asked = bindingAsked;
    // Cleared before the record is taken, so one request allows one change of account; a later
    // unasked record must match the current code.
    bindingAsked = false;
    Replace(received, asked);
}

void UserDataManager::UpdateAllDataFromServer(const ClientData& received) {
    Replace(received, false);
}

// Takes over the save number, game state and account, while device, build and third-party facts
// stay this device's own. Without leave to change accounts, a record with code 12 is refused on a
// device whose code is 7.
void UserDataManager::Replace(const ClientData& received, bool anotherAccount) {
    if (!anotherAccount && received.userInfo.code != clientData.userInfo.code) {
        Platform::Log::Warning("A record from the server for another account ({}, not {}) is refused",
                               received.userInfo.code, clientData.userInfo.code);
        return;
    }
    Platform::Log::Error("update from server");
    clientData.sequence = received.sequence;
    clientData.gameData = received.gameData;
    clientData.userInfo = received.userInfo;
    TakeFromServer();
}

// The message carries no account part, so userInfo stays as it is.
void UserDataManager::UpdateGameDataFromServer(int sequence, const GameData& gameData) {
    clientData.sequence = sequence;
    clientData.gameData = gameData;
    TakeFromServer();
}

void UserDataManager::TakeFromServer() {
    GameData& game = clientData.gameData;
    RaiseToFloors(game);
    // Caps the level at the last one configured: with 300 levels, 450 becomes 300. The inner max
    // keeps the cap at 1 or more, so a configuration that reports 0 levels cannot push the player
    // below the first.
    game.level = std::min(game.level, std::max(LastLevel(), LOWEST_LEVEL));
    // False keeps the server's number on the stored record. If that is 40, the mark below becomes
    // 40 too, and the next save takes 41.
    SaveDataToLocal(false);
    // The server numbers the saves from here on.
    HandOutUpTo(clientData.sequence);
    // Raised once the new values are in place and saved, and before the restart, so listeners read
    // the replacement.
    Tavimo::Runtime::Database::OnChanged(Tavimo::Runtime::Database::Group::Record);
    RestartGameNow();
}

// Callers save before coming here. The connection is closed ahead of the restart notice, and the
// null test avoids reaching for a connection object that does not exist.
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
    // If the flush did not finish, the higher mark must stay: the stored record may be behind, and
    // the next start then steps over every number that could have been used.
    if (Flush()) {
        // Everything handed out is in the store, so the next start need not step over the numbers held ahead.
        HandOutUpTo(clientData.sequence);
    }
}

}  // namespace Veltra::Mosswork::UserData::Data
