#pragma once

#include "net/userdata/GameData.h"

#include <string>

namespace Veltra::Mosswork::UserData {

/// Facts about the device, refreshed when the game starts on another model.
struct DeviceInfo {
    std::string deviceModel;
    std::string operatingSystem;
    std::string systemLanguage;
    std::string systemLanguageISO;
    /// Width, "x", height, in pixels.
    std::string resolution;
    int deviceMemory = 0;
    int graphicsMemorySize = 0;
    std::string platform;

    DESCRIBE(DeviceInfo, (),
             (deviceModel, operatingSystem, systemLanguage, systemLanguageISO, resolution, deviceMemory,
              graphicsMemorySize, platform))
};

/// The account on the game server. `code` is the player's id in every request, 0 until the server assigns one;
/// `token` proves the account at login and is never written to the log.
struct UserInfo {
    int code = 0;
    std::string token;
    int accountId = 0;
    std::string device_id;
    std::string fb_id;
    std::string google_id;
    std::string apple_id;
    /// Drawn from 0 to 17 when the server makes the account.
    int avatar_id = 0;
    std::string avatar_url;
    int team_avatar = 0;
    int team_code = 0;
    std::string userName;
    std::string password;
    std::string displayName;
    std::string advertising_id;
    /// Copied from the last first-time binding answer.
    std::string bind_type;
    std::string bind_id;
    std::string bind_data;
    std::string uuid;

    UserInfo() = default;
    UserInfo(std::string device_id, std::string displayName, std::string advertising_id)
        : device_id(std::move(device_id)),
          displayName(std::move(displayName)),
          advertising_id(std::move(advertising_id)) {}

    DESCRIBE(UserInfo, (),
             (code, token, accountId, device_id, fb_id, google_id, apple_id, avatar_id, avatar_url, team_avatar,
              team_code, userName, password, displayName, advertising_id, bind_type, bind_id, bind_data, uuid))
};

/// Facts about the installed build.
struct ApkInfo {
    std::string app_version;
    int app_version_int = 0;
    std::string install_vendor;
    std::string package_name;
    /// Versions of the level data last applied and at install.
    int last_version_of_level = 0;
    int original_version_of_level = 0;

    DESCRIBE(ApkInfo, (),
             (app_version, app_version_int, install_vendor, package_name, last_version_of_level,
              original_version_of_level))
};

/// The analytics and push SDK's token.
struct FirebaseData {
    std::string token;

    FirebaseData() = default;
    explicit FirebaseData(std::string token) : token(std::move(token)) {}

    DESCRIBE(FirebaseData, (), (token))
};

/// The attribution values, as the attribution SDK reports them.
struct AppsFlyerData {
    std::string appsflyerID;
    std::string appsflyerAdgroupID;
    std::string appsflyerOrigCost;
    std::string appsflyerAfCostCurrency;
    bool appsflyerIsFirstLaunch = false;
    std::string appsflyerCampaignID;
    std::string appsflyerAfCid;
    std::string appsflyerMediaSource;
    std::string appsflyerAdvertisingID;
    std::string appsflyerAfStatus;
    std::string appsflyerCostCentsUsd;
    std::string appsflyerAfCostValue;
    std::string appsflyerAfCostModel;
    std::string appsflyerAfAD;
    bool appsflyerIsRetargeting = false;
    std::string appsflyerAdgroup;

    DESCRIBE(AppsFlyerData, (),
             (appsflyerID, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency, appsflyerIsFirstLaunch,
              appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource, appsflyerAdvertisingID, appsflyerAfStatus,
              appsflyerCostCentsUsd, appsflyerAfCostValue, appsflyerAfCostModel, appsflyerAfAD, appsflyerIsRetargeting,
              appsflyerAdgroup))
};

/// Identifiers of the outside SDKs. A bare one has the token "None": nothing asked the SDK.
struct ThirdPartyData {
    static constexpr const char* NO_TOKEN = "None";

    FirebaseData firebase_data{NO_TOKEN};
    AppsFlyerData appsflyer_data;

    ThirdPartyData() = default;
    ThirdPartyData(FirebaseData firebase_data, AppsFlyerData appsflyer_data)
        : firebase_data(std::move(firebase_data)), appsflyer_data(std::move(appsflyer_data)) {}

    DESCRIBE(ThirdPartyData, (), (firebase_data, appsflyer_data))
};

/// The accounts bound to the game account; travels as JSON text inside the binding messages.
struct BindData {
    std::string fb_id;
    std::string google_id;
    std::string apple_id;
    std::string avatar_url;

    BindData() = default;
    BindData(std::string fb_id, std::string google_id, std::string apple_id, std::string avatar_url)
        : fb_id(std::move(fb_id)),
          google_id(std::move(google_id)),
          apple_id(std::move(apple_id)),
          avatar_url(std::move(avatar_url)) {}

    DESCRIBE(BindData, (), (fb_id, google_id, apple_id, avatar_url))
};

/// The whole player record, kept on the device and mirrored to the server. `sequence` counts the saves; the server's
/// copy replaces it as a whole, however the numbers compare.
struct ClientData {
    int sequence = 0;
    DeviceInfo deviceInfo;
    UserInfo userInfo;
    GameData gameData;
    ApkInfo apkInfo;
    ThirdPartyData thirdPartyData;

    ClientData() = default;
    ClientData(DeviceInfo deviceInfo, UserInfo userInfo, GameData gameData, ApkInfo apkInfo,
               ThirdPartyData thirdPartyData)
        : deviceInfo(std::move(deviceInfo)),
          userInfo(std::move(userInfo)),
          gameData(std::move(gameData)),
          apkInfo(std::move(apkInfo)),
          thirdPartyData(std::move(thirdPartyData)) {}

    DESCRIBE(ClientData, (), (sequence, deviceInfo, userInfo, gameData, apkInfo, thirdPartyData))
};

namespace Data {

/// Folder names of the level files the server sends, inside the data folder.
struct Constant {
    static constexpr const char* FOLDER_AB_TESTING_LEVEL = "ab_levels";
    static constexpr const char* FOLDER_SERVER_LEVEL = "server_levels";
};

}  // namespace Data

}  // namespace Veltra::Mosswork::UserData
