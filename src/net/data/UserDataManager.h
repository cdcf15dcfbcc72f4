#pragma once

#include "engine/routines/Routine.h"
#include "engine/signals/Notice.h"
#include "framework/singletons/Singleton.h"
#include "net/userdata/ClientData.h"
#include "platform/Workers.h"

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScLogin;
class ScNewAccount;
class ScBindRsp;

namespace Veltra::Mosswork::UserData::Data {

class FilePreferences;

/// Owns the one live player record. When made it loads the record from the device store, or starts a new one,
/// repairs the device and build facts in it and stores it; its saves are the only way the record reaches the device
/// and the server. It lives across scene loads.
///
/// Saving: the counter `sequence` is raised and a snapshot of the record is made on the main thread; the device
/// writes run on a worker of their own in the order they were made, so the store always ends with the newest text.
/// What is still queued is written before the game quits.
///
/// Features keep no pointer into `clientData`: a server replacement assigns its parts anew. Read through `Database`
/// or through `Instance().clientData` at the moment of use.
class UserDataManager : public SingletonDontDestroy<UserDataManager> {
public:
    static constexpr const char* keyDataAntiCheat = "keyDataAntiCheat";
    /// Data-pool key under which the account code is published.
    static constexpr const char* ServerAccountIdKey = "server_account_id";
    /// Data-pool key of the player's rating for analytics.
    static constexpr const char* F_ELO_TO_SERVER = "v_elo_to_server";
    /// A stored record that cannot be read is kept in the data folder under this name and the time, not lost.
    static constexpr const char* UNREADABLE_RECORD_PREFIX = "keyDataAntiCheat-unreadable-";
    /// Store key of the highest save number handed out; numbers are handed out ahead of the saves that take them.
    static constexpr const char* SEQUENCE_KEY = "keyDataAntiCheat-sequence";
    static constexpr const char* USER_NAME_PREFIX = "Player_";
    static constexpr int USER_NAME_LENGTH = 7;
    static constexpr const char* PLATFORM = "android";
    static constexpr std::chrono::milliseconds FLUSH_TIMEOUT{5000};
    /// Made and updated before the features that read the record.
    static constexpr int EXECUTION_ORDER = -200;

    ClientData clientData;

    bool LoginSuccess() const { return loginSuccess; }
    void SetLoginSuccess(bool value) { loginSuccess = value; }
    /// True when a social, games-platform or Apple account is bound.
    bool DataBinded() const;
    int LastVersionOfLevel() const { return clientData.apkInfo.last_version_of_level; }
    void SetLastVersionOfLevel(int version) { clientData.apkInfo.last_version_of_level = version; }
    int OriginalVersionOfLevel() const { return clientData.apkInfo.original_version_of_level; }
    void SetOriginalVersionOfLevel(int version) { clientData.apkInfo.original_version_of_level = version; }

    /// True when the store holds no record, or an empty text.
    bool IsDataEmpty() const;
    /// A new record with a new identity, `sequence` 0; not stored.
    static ClientData DataNewUser();
    /// The stored record. It is read field by field: a field that does not fit its type takes its default, and the
    /// text as it was is kept aside in the data folder. A text that does not parse, or lacks `userInfo` or
    /// `gameData`, is kept aside alike and a new record stands in.
    ClientData GetDataByLocal();
    /// Coins and lives below 0 and a level below 1 are raised to those floors.
    static void RaiseToFloors(GameData& game);

    /// Writes the record to the device before it returns (after any writes still queued), raising `sequence` first
    /// when asked. Uploads nothing.
    void SaveDataToLocal(bool IsincreaseSequence);
    /// The save of every game write: raises `sequence` when asked, queues the device write of a snapshot and uploads
    /// the record while a session is active. Returns at once.
    void SaveDataToLocalLocalAndServer(bool IsincreaseSequence);
    /// Empties the token and the account code and saves, so that the next login asks for a new account.
    void ClearToken();
    /// Waits until every queued device write and compression has run, up to `FLUSH_TIMEOUT` each, and sends the
    /// uploads that are ready. Returns whether everything ran.
    bool Flush();

    /// The record that a stored text or a server message holds, or nothing when it does not parse or lacks
    /// `userInfo` or `gameData`: such a record would pass for a new player's.
    static std::optional<ClientData> ReadRecord(const boost::json::value& json);
    static std::optional<ClientData> ReadRecord(std::string_view text);

    /// Logs in once the session is active; each new session asks for it.
    void StartSession();
    Engine::Routine IEWaitSessionActive();
    void ScLoginResponse(const ScLogin& message);
    void InitToken(const ScNewAccount& message);
    /// Binds a social-network account: stores it in the record, saves and asks the server. Nothing happens while no
    /// session is active; false then, so the caller does not count the account as linked.
    bool LoginFb(const std::string& userId, const std::string& userName, const std::string& avatar_url);
    /// Signs in to the games platform and binds that account; the record changes only with the server's answer.
    /// A failed sign-in, or no active session by the time it succeeds, is only logged.
    void BinDataWithGooglePlay();
    void BindReponse(const ScBindRsp& message);
    /// As `UpdateAllDataFromServer`, except that the answer to this device's own binding request may bring the
    /// account that owns the bound one.
    void BindDataFromServer(const ClientData& received);

    /// Uploads the record while a session is active: in full the first time, compressed afterwards. Nothing is
    /// queued while there is no session.
    void UpdateDataToServer();
    /// The server's record replaces the account and the game state, whatever its `sequence`; the device and build
    /// facts stay. Written at once, not uploaded, then the connection restarts. A record for another account than
    /// this device's is refused. What the record takes is kept in bounds: values below their floors are raised to
    /// them and the level is at most the last level there is.
    void UpdateAllDataFromServer(const ClientData& received);
    /// The same for the game state alone.
    void UpdateGameDataFromServer(int sequence, const GameData& gameData);
    /// Closes the session, so that the next one logs in with the record as it now is, and raises `OnRestartGame`.
    void RestartGameNow();
    /// Raised after the record changed under the running game: the screens rebuild from it (the curtain brings
    /// Home up again, except during boot).
    static inline Engine::Notice<> OnRestartGame;

    /// The device's identifier: the platform's stored random id, which differs between equal machines.
    static std::string DeviceUniqueIdentifier();
    static DeviceInfo GetDeviceInfo();
    static ApkInfo GetApkInfo();
    static ThirdPartyData GetThirdPartyData();
    static std::string GetAdvertisingID();
    /// Seven characters drawn from digits and letters of both cases.
    static std::string GenerateUserName();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;

private:
    /// Repairs of a loaded record; true when one changed it.
    bool RepairFacts();
    /// The stored record read field by field; nothing when it is no JSON object with both parts. `skipped` names the
    /// fields that did not fit.
    static std::optional<ClientData> ReadStoredRecord(std::string_view text, std::vector<std::string>& skipped);
    /// Raises `sequence`, handing out a block of numbers first when it passes those already handed out.
    void NextSequence();
    void HandOutUpTo(int sequence);
    int StoredHandedOut() const;
    void Replace(const ClientData& received, bool anotherAccount);
    void TakeFromServer();
    void Write(std::string text);
    Engine::Routine PushOnceLoggedIn();
    Engine::Routine PublishAccountCode();

    /// Sends the compressed uploads that are ready, in the order their saves were made.
    void SendCompressed();

    /// Compressed uploads on their way from the compressing worker to the main thread.
    struct Outbox {
        std::mutex mutex;
        std::deque<std::string> ready;
    };

    std::shared_ptr<FilePreferences> store;
    Platform::SerialWorker writer;
    Platform::SerialWorker compressor;
    std::shared_ptr<Outbox> outbox = std::make_shared<Outbox>();
    bool loginSuccess = false;
    bool hasChange = false;
    int handedOut = 0;
    /// A binding request is on its way, so its answer may move the device onto the account that owns the binding.
    bool bindingAsked = false;
};

}  // namespace Veltra::Mosswork::UserData::Data
