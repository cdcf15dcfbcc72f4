#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"
#include "net/messages/VMessage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What the first button of a server box does besides its own behaviour.
struct PopupAction {
    std::string actionType;
    std::string data;

    DESCRIBE(PopupAction, (), (actionType, data))
};

/// A box the server puts in front of the player: title, text and one or two buttons.
class SCPopupData : public Net::Message<SCPopupData, Net::SCMessage, "sc_popup_data"> {
public:
    /// "OK_CANCEL", "OK_ONLY_CAN_CLOSE" or "OK_ONLY_CANNOT_CLOSE", in any case.
    std::string type;
    std::string title;
    std::string content;
    std::optional<PopupAction> action;

    void OnData() override;

    DESCRIBE_MESSAGE(SCPopupData, (type, title, content, action))
};

/// The one server box. A new message replaces the texts, buttons and listeners of the one on screen. The box can
/// be made one that no button closes, for maintenance or a forced update; its frame's close button shows only on the
/// kinds that may be closed. It outlives scene loads.
class NotifyFromServer : public Engine::Component,
                         public Brackwell::Runtime::IPopUp,
                         public Brackwell::Runtime::IPersistentPopup {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/NotifyFromServer.prefab";
    static constexpr const char* OK_CANCEL = "OK_CANCEL";
    static constexpr const char* OK_ONLY_CAN_CLOSE = "OK_ONLY_CAN_CLOSE";
    static constexpr const char* OK_ONLY_CANNOT_CLOSE = "OK_ONLY_CANNOT_CLOSE";
    static constexpr const char* OPEN_URL = "OPEN_URL";
    static constexpr const char* QUIT_APP = "QUIT_APP";
    /// The most of a title and a text that the box shows; a longer one is cut, with an ellipsis.
    static constexpr size_t MAX_TITLE_CHARACTERS = 40;
    static constexpr size_t MAX_CONTENT_CHARACTERS = 600;

    using Listener = std::function<void()>;

    /// The box from the registry, built on first use; null when its template is missing.
    static NotifyFromServer* Instance();
    /// How the app quits, given by the app; until then a quit action does nothing.
    static void SetQuitApp(std::function<void()> quit);

    void Notify(const SCPopupData& sc);
    /// Fills and shows the box; a button without an action is hidden, and a title or text too long for the box is cut.
    void OnShowPopup(const std::string& title, const std::string& content, Listener actionBtnLeft,
                     const std::string& textBtnLeft, Listener actionBtnRight, const std::string& textBtnRight);
    void DisablePopup();

    void OnCreate() override;

private:
    void Run(const Engine::UI::Button& clicked);

    Engine::Ref<Engine::Object> popupNotify;
    Engine::Ref<Engine::UI::Label> txtTitle;
    Engine::Ref<Engine::UI::Label> txtPopup;
    Engine::Ref<Engine::UI::Button> btnLeft;
    Engine::Ref<Engine::UI::Button> btnRight;
    Engine::Ref<Engine::UI::Label> txtBtnLeft;
    Engine::Ref<Engine::UI::Label> txtBtnRight;
    Engine::Ref<Engine::Object> btnClose;
    /// Tells the box's translator that its texts changed, so that a translation of the former ones is dropped.
    Engine::Action translateGroup;

    std::vector<Listener> leftListeners;
    std::vector<Listener> rightListeners;

    DESCRIBE(NotifyFromServer, (),
             (popupNotify, txtTitle, txtPopup, btnLeft, btnRight, txtBtnLeft, txtBtnRight, btnClose, translateGroup))
};
