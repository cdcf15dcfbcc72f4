#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime {

/// Shows an id with a button that copies it. The button copies while the label is enabled.
class ShowCopyableId : public Engine::Component {
public:
    static constexpr const char* COPIED_TOAST = "Copied";

    void Copy();

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The id, and the text that shows it.
    virtual std::string Id() const = 0;
    virtual std::string Text() const = 0;

    Engine::Ref<Engine::UI::Label> label;
    Engine::Ref<Engine::UI::Button> copyButton;

    DESCRIBE(ShowCopyableId, (), (copyButton, Copy))
};

/// "Game ID: " and the player's user code.
class ShowUserId : public ShowCopyableId {
protected:
    void OnCreate() override;
    std::string Id() const override { return userId; }
    std::string Text() const override { return "Game ID: " + userId; }

private:
    Engine::Ref<Engine::UI::Label> userIdText;
    std::string userId;

    DESCRIBE(ShowUserId, (ShowCopyableId), (userIdText))
};

/// "Device ID: " and the device's id.
class ShowDeviceInfo : public ShowCopyableId {
public:
    /// "null_ID" without a player-data manager.
    static std::string GetDeviceUniqueIdentifier();

protected:
    void OnCreate() override;
    std::string Id() const override { return deviceId; }
    std::string Text() const override { return "Device ID: " + deviceId; }

private:
    Engine::Ref<Engine::UI::Label> deviceIdText;
    std::string deviceId;

    DESCRIBE(ShowDeviceInfo, (ShowCopyableId), (deviceIdText))
};

/// The platform and the app's version, as "linux-version:1.0.0". The platform is the one the game runs on: the player
/// record's own platform is what the servers are told, which a desktop shares with the phones.
class ShowVersion : public Engine::Component {
protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::UI::Label> versionText;
    std::string platform;
    std::string versionInfo;

    DESCRIBE(ShowVersion, (), (versionText))
};

}  // namespace Tavimo::Runtime
